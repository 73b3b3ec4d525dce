#pragma once

#include <memory>
#include <string>

#include "platform/ads/Ad.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/RewardedVideoEvents.h"

namespace platform::ads {

// The SDK's single rewarded-video object: loaded again and again, never replaced or destroyed.
//
// Shown, it sends Opening then Started. Watched to its end it sends Rewarded and stays up, now with
// its close button, until closed: Closed comes after Rewarded, as on real networks. Closed before the
// end (possible from five seconds on, or abandoned) it sends Closed alone and grants nothing.
class RewardedVideoAd : public Ad {
public:
    explicit RewardedVideoAd(std::shared_ptr<AdNetwork> network);

    RewardedVideoEvents& Events() override { return events_; }
    void LoadAd(const AdRequest& request, std::string unitId);
    // Without a loaded video this only logs, as the real SDK does.
    void Show();

private:
    friend class AdService;

    void PostReward();

    RewardedVideoEvents events_;
};

}  // namespace platform::ads
