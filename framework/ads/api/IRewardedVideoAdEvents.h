#pragma once

#include "framework/ads/api/IEvent.h"

namespace Tovarix::Ads::Api {

class IRewardedVideoAdEvents {
public:
    virtual ~IRewardedVideoAdEvents() = default;
    virtual IStringEvent& OnRewardedVideoAdAvailable() = 0;
    virtual IStringEvent& OnRewardedVideoAdShow() = 0;
    virtual IStringEvent& OnRewardedVideoAdHide() = 0;
    virtual IStringEvent& OnRewardedVideoAdShowFailed() = 0;
    virtual IStringEvent& OnRewardedVideoAdFetchFailed() = 0;
    // The video was watched to the end: the reward is earned.
    virtual IStringEvent& OnRewardedVideoAdResultComplete() = 0;
};

}  // namespace Tovarix::Ads::Api
