/*
 * Joins the banner commands and an availability query to the banner events, so that one class
 * implements both.
 */
#pragma once

#include "framework/ads/api/IBannerAdEvents.h"

namespace Tovarix::Ads::Api {

class IBannerAd : public IBannerAdEvents {
public:
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    virtual bool IsBannerAdAvailable() const = 0;
};

}  // namespace Tovarix::Ads::Api
