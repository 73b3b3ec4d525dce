/*
 * Fills the network role without a provider behind it. Requests enter through the preload and show
 * methods, and the answer leaves through the matching failure event, whose subscribers run before
 * the request returns. The events for success, hiding and banners can be subscribed to but are not
 * raised. Nothing is stored besides the subscriber lists, so a repeated request gets the same
 * answer as the first.
 */
#pragma once

#include <string>

#include "framework/ads/api/Event.h"
#include "framework/ads/api/IAdNetwork.h"

namespace Tovarix::Ads::Api {

// Shows nothing: every preload and show fails at once, inside the call, with "NullAdNetwork".
class NullAdNetwork final : public IAdNetwork {
public:
    std::string Identifier() const override { return "Null"; }
    void Init(const Common::Api::ConstructionArguments& parameters) override;

    // A subscriber that preloads again from its fetch-failed reaction re-enters this method before
    // the first call has returned. Nothing here ends such a chain, so the subscriber must limit
    // its retries.
    void PreloadInterstitialAd() override;
    void PreloadInterstitialAd(const std::string& tag) override;
    // Raises show-failed and no hide event, so a ShowRequest attached beforehand ends in its
    // ShowFailed reaction: it detaches and calls onFailed, not onClosed.
    void ShowInterstitialAd() override;
    void ShowInterstitialAd(const std::string& tag) override;
    // Stays false after a preload too, which agrees with the fetch-failed event that the preload
    // raises.
    bool IsInterstitialAdAvailable() const override { return false; }
    bool IsInterstitialAdAvailable(const std::string&) const override { return false; }

    void PreloadRewardedVideoAd() override;
    void PreloadRewardedVideoAd(const std::string& tag) override;
    void ShowRewardedVideoAds() override;
    void ShowRewardedVideoAds(const std::string& tag) override;
    bool IsRewardedVideoAvailable() const override { return false; }
    bool IsRewardedVideoAvailable(const std::string&) const override { return false; }

    // Unlike preloads and shows, banner calls report nothing: OnBannerAdError is not raised, so a
    // listener does not learn from it that no banner appeared.
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    void DestroyBannerAd() override {}
    bool IsBannerAdAvailable() const override { return false; }

    IStringEvent& OnBannerAdError() override { return _onBannerAdError; }
    IStringEvent& OnBannerAdLoaded() override { return _onBannerAdLoaded; }
    IStringEvent& OnInterstitialAdAvailable() override { return _onInterstitialAdAvailable; }
    IStringEvent& OnInterstitialAdFetchFailed() override { return _onInterstitialAdFetchFailed; }
    IStringEvent& OnInterstitialAdHide() override { return _onInterstitialAdHide; }
    IStringEvent& OnInterstitialAdShow() override { return _onInterstitialAdShow; }
    IStringEvent& OnInterstitialAdShowFailed() override { return _onInterstitialAdShowFailed; }
    IStringEvent& OnRewardedVideoAdAvailable() override { return _onRewardedVideoAdAvailable; }
    IStringEvent& OnRewardedVideoAdFetchFailed() override { return _onRewardedVideoAdFetchFailed; }
    IStringEvent& OnRewardedVideoAdHide() override { return _onRewardedVideoAdHide; }
    IStringEvent& OnRewardedVideoAdResultComplete() override { return _onRewardedVideoAdResultComplete; }
    IStringEvent& OnRewardedVideoAdShow() override { return _onRewardedVideoAdShow; }
    IStringEvent& OnRewardedVideoAdShowFailed() override { return _onRewardedVideoAdShowFailed; }

private:
    // Held as the concrete type because Raise is missing from IStringEvent, the type the getters
    // return; outside code can subscribe but not raise.
    StringEvent _onBannerAdError;
    StringEvent _onBannerAdLoaded;
    StringEvent _onInterstitialAdAvailable;
    StringEvent _onInterstitialAdFetchFailed;
    StringEvent _onInterstitialAdHide;
    StringEvent _onInterstitialAdShow;
    StringEvent _onInterstitialAdShowFailed;
    StringEvent _onRewardedVideoAdAvailable;
    StringEvent _onRewardedVideoAdFetchFailed;
    StringEvent _onRewardedVideoAdHide;
    StringEvent _onRewardedVideoAdResultComplete;
    StringEvent _onRewardedVideoAdShow;
    StringEvent _onRewardedVideoAdShowFailed;
};

}  // namespace Tovarix::Ads::Api
