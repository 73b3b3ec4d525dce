#pragma once

#include <functional>
#include <vector>

#include "platform/ads/AdLoader.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdsConfig.h"

namespace platform::ads {

// What the SDK object and the adverts it made share: the simulated network, the screen, and the events
// waiting for the main loop. Adverts hold it, so it stays valid for an advert that outlives its SDK.
class AdNetwork {
public:
    explicit AdNetwork(AdsConfig config);

    const AdsConfig& Config() const { return config_; }
    void Reconfigure(AdsConfig config);
    AdLoader& Loader() { return loader_; }
    AdScreen& Screen() { return screen_; }

    void Post(std::function<void()> event);
    // Delivers the events posted before the call; those that handlers post meanwhile wait for the next.
    void DeliverQueued();

private:
    AdsConfig config_;
    AdLoader loader_;
    AdScreen screen_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace platform::ads
