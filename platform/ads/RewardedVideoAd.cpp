/*
 * Runs the rewarded video on the shared Ad base; its unit id comes with each load.
 */
#include "platform/ads/RewardedVideoAd.h"

#include <utility>

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

RewardedVideoAd::RewardedVideoAd(std::shared_ptr<AdNetwork> network)
    : Ad(std::move(network), AdFormat::RewardedVideo, "") {}

void RewardedVideoAd::LoadAd(const AdRequest& request, std::string unitId) {
    Load(std::move(unitId), request);
}

void RewardedVideoAd::Show() {
    // Started is posted only after the show succeeded.
    if (ShowFullScreen(FullScreenAd::RewardedVideo)) Post("Started", [this] { events_.Started.Emit(); });
}

void RewardedVideoAd::PostReward() {
    const AdsConfig& config = Network().Config();
    // Type and amount are copied now, so a config change before delivery does not alter a reward
    // already earned.
    Post("Rewarded", [this, type = config.rewardType, amount = config.rewardAmount] {
        events_.Rewarded.Emit(type, amount);
    });
}

}  // namespace platform::ads
