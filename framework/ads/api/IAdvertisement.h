/*
 * Separates asking for adverts from listening to them: show requests carry their own callbacks,
 * while banner and preload calls return nothing and take no callback.
 */
#pragma once

#include <string>

#include "framework/ads/api/Callback.h"
#include "framework/ads/api/IAdHandler.h"

namespace Tovarix::Ads::Api {

// What game code calls. It does not raise events; subscribe to AdHandler() for those.
class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;
    // Returned by reference, so the caller gets no share in the handler's ownership and there is
    // no null to stand for a missing one.
    virtual IAdHandler& AdHandler() const = 0;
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
