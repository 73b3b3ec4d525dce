#pragma once

#include <string>

#include "framework/ads/api/Callback.h"
#include "framework/ads/api/IBannerAdEvents.h"
#include "framework/ads/api/IInterstitialAdEvents.h"
#include "framework/ads/api/IRewardedVideoAdEvents.h"

namespace Tovarix::Ads::Api {

// The policy over a network: results come back through the per-request callbacks (each may be absent)
// and through the network's events, which the handler raises again to its own subscribers.
class IAdHandler : public IBannerAdEvents, public IInterstitialAdEvents, public IRewardedVideoAdEvents {
public:
    virtual std::string Identifier() const = 0;
    virtual void ShowInterstitialAd(Callback<> onClosed, Callback<> onFailed) = 0;
    virtual void ShowInterstitialAd(const std::string& tag, Callback<> onClosed, Callback<> onFailed) = 0;
    virtual void ShowRewardedVideoAd(Callback<> onSucces, Callback<> onClosed, Callback<> onFailed) = 0;
    virtual void ShowRewardedVideoAd(const std::string& tag, Callback<> onSucces, Callback<> onClosed,
                                     Callback<> onFailed) = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual void PreloadInterstitialAd() = 0;
    virtual void PreloadRewardedVideoAd() = 0;
};

}  // namespace Tovarix::Ads::Api
