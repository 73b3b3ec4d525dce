#pragma once

#include <memory>
#include <string>

#include "platform/ads/Ad.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/AdRequest.h"

namespace platform::ads {

// A full-screen advert whose close button is there from the start. Showing uses the loaded advert up:
// the next show needs a new load.
class InterstitialAd : public Ad {
public:
    InterstitialAd(std::shared_ptr<AdNetwork> network, std::string unitId);

    AdEvents& Events() override { return events_; }
    void LoadAd(const AdRequest& request);
    // Without a loaded advert this only logs, as the real SDK does.
    void Show();
    using Ad::Destroy;

private:
    AdEvents events_;
};

}  // namespace platform::ads
