/*
 * Takes fetch and show commands for rewarded videos, tagged or not, that return nothing; the
 * outcome arrives through the inherited events, among them the one for a video watched to the end.
 */
#pragma once

#include <string>

#include "framework/ads/api/IRewardedVideoAdEvents.h"

namespace Tovarix::Ads::Api {

// An empty tag stands for no placement in particular.
class IRewardedVideoAd : public IRewardedVideoAdEvents {
public:
    virtual void PreloadRewardedVideoAd() = 0;
    virtual void PreloadRewardedVideoAd(const std::string& tag) = 0;
    virtual void ShowRewardedVideoAds() = 0;
    virtual void ShowRewardedVideoAds(const std::string& tag) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsRewardedVideoAvailable(const std::string& tag) const = 0;
};

}  // namespace Tovarix::Ads::Api
