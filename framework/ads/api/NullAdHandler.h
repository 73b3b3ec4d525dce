/*
 * Fills the ad handler role where no adverts are to be shown, so that callers need no special case
 * for it. The untagged show methods forward to the tagged ones with an empty tag, which leaves one
 * place per advert kind that gives the answer. The events are real objects that accept
 * subscribers, and banner and preload calls do nothing.
 */
#pragma once

#include <string>

#include "framework/ads/api/Event.h"
#include "framework/ads/api/IAdHandler.h"

namespace Tovarix::Ads::Api {

// Answers every show request at once with "closed, then failed", never with success,
// and never raises its events.
class NullAdHandler final : public IAdHandler {
public:
    // The same text as NullAdNetwork's identifier, so the value alone does not tell the two apart.
    std::string Identifier() const override { return "Null"; }

    // Both callbacks run before this returns, so a caller must have its own state ready before it
    // asks.
    void ShowInterstitialAd(Callback<> onClosed, Callback<> onFailed) override;
    void ShowInterstitialAd(const std::string& tag, Callback<> onClosed, Callback<> onFailed) override;
    // onSucces is accepted but dropped, so a reward granted there is not given.
    void ShowRewardedVideoAd(Callback<> onSucces, Callback<> onClosed, Callback<> onFailed) override;
    void ShowRewardedVideoAd(const std::string& tag, Callback<> onSucces, Callback<> onClosed,
                             Callback<> onFailed) override;
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    // Silent, unlike NullAdNetwork, whose preload raises a fetch-failed event.
    void PreloadInterstitialAd() override {}
    void PreloadRewardedVideoAd() override {}

    // The getters return references to members, which are valid only as long as this handler
    // lives.
    IStringEvent& OnBannerAdLoaded() override { return _onBannerAdLoaded; }
    IStringEvent& OnBannerAdError() override { return _onBannerAdError; }
    IStringEvent& OnInterstitialAdAvailable() override { return _onInterstitialAdAvailable; }
    IStringEvent& OnInterstitialAdShow() override { return _onInterstitialAdShow; }
    IStringEvent& OnInterstitialAdHide() override { return _onInterstitialAdHide; }
    IStringEvent& OnInterstitialAdShowFailed() override { return _onInterstitialAdShowFailed; }
    IStringEvent& OnInterstitialAdFetchFailed() override { return _onInterstitialAdFetchFailed; }
    IStringEvent& OnRewardedVideoAdAvailable() override { return _onRewardedVideoAdAvailable; }
    IStringEvent& OnRewardedVideoAdShow() override { return _onRewardedVideoAdShow; }
    IStringEvent& OnRewardedVideoAdHide() override { return _onRewardedVideoAdHide; }
    IStringEvent& OnRewardedVideoAdShowFailed() override { return _onRewardedVideoAdShowFailed; }
    IStringEvent& OnRewardedVideoAdFetchFailed() override { return _onRewardedVideoAdFetchFailed; }
    IStringEvent& OnRewardedVideoAdResultComplete() override { return _onRewardedVideoAdResultComplete; }

private:
    // Each event starts with an empty list rather than a null one, so subscribing works from
    // construction on.
    StringEvent _onBannerAdLoaded;
    StringEvent _onBannerAdError;
    StringEvent _onInterstitialAdAvailable;
    StringEvent _onInterstitialAdShow;
    StringEvent _onInterstitialAdHide;
    StringEvent _onInterstitialAdShowFailed;
    StringEvent _onInterstitialAdFetchFailed;
    StringEvent _onRewardedVideoAdAvailable;
    StringEvent _onRewardedVideoAdShow;
    StringEvent _onRewardedVideoAdHide;
    StringEvent _onRewardedVideoAdShowFailed;
    StringEvent _onRewardedVideoAdFetchFailed;
    StringEvent _onRewardedVideoAdResultComplete;
};

}  // namespace Tovarix::Ads::Api
