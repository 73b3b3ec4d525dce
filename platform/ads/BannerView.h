#pragma once

#include <memory>
#include <string>

#include "platform/ads/Ad.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"

namespace platform::ads {

// A banner strip at the top or bottom of the screen. It shows itself once loaded and stays until
// destroyed; it sends opening, leaving application and closed when tapped.
class BannerView : public Ad {
public:
    BannerView(std::shared_ptr<AdNetwork> network, std::string unitId, AdSize size, AdPosition position);

    AdEvents& Events() override { return events_; }
    void LoadAd(const AdRequest& request);
    using Ad::Destroy;

    bool IsVisible() const { return IsLoaded(); }
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }

private:
    AdEvents events_;
    AdSize size_;
    AdPosition position_;
};

}  // namespace platform::ads
