/*
 * Hands out the interstitial events by reference; the protected destructor of IEvent keeps a
 * caller from deleting an event through what it gets here.
 */
#pragma once

#include "framework/ads/api/IEvent.h"

namespace Tovarix::Ads::Api {

class IInterstitialAdEvents {
public:
    virtual ~IInterstitialAdEvents() = default;
    virtual IStringEvent& OnInterstitialAdAvailable() = 0;
    virtual IStringEvent& OnInterstitialAdShow() = 0;
    virtual IStringEvent& OnInterstitialAdHide() = 0;
    virtual IStringEvent& OnInterstitialAdShowFailed() = 0;
    virtual IStringEvent& OnInterstitialAdFetchFailed() = 0;
};

}  // namespace Tovarix::Ads::Api
