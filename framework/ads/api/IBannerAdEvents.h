/*
 * Hands out the two banner events for subscribing; raising them stays with the implementing class.
 */
#pragma once

#include "framework/ads/api/IEvent.h"

namespace Tovarix::Ads::Api {

class IBannerAdEvents {
public:
    virtual ~IBannerAdEvents() = default;
    virtual IStringEvent& OnBannerAdLoaded() = 0;
    virtual IStringEvent& OnBannerAdError() = 0;
};

}  // namespace Tovarix::Ads::Api
