#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ads/api/Callback.h"
#include "framework/ads/api/Event.h"
#include "framework/ads/api/IAdHandler.h"
#include "framework/ads/api/IAdNetwork.h"
#include "framework/ads/api/IAdNetworkFactory.h"
#include "framework/ads/impl/ShowRequest.h"

namespace Tovarix::Ads::Impl {

// Turns one network's requests and events into per-request callbacks: preloads after a close, retries
// failed fetches while a show request waits (at most RetryTimes in a row per kind of advert, until the
// next tagged show), and raises the network's events again to its own subscribers for its whole life.
class SingleAdvertisementHandler final : public Api::IAdHandler {
public:
    static constexpr int RetryTimes = 5;

    explicit SingleAdvertisementHandler(const std::shared_ptr<Api::IAdNetworkFactory>& factory);
    ~SingleAdvertisementHandler() override;
    SingleAdvertisementHandler(const SingleAdvertisementHandler&) = delete;
    SingleAdvertisementHandler& operator=(const SingleAdvertisementHandler&) = delete;

    std::string Identifier() const override { return "Single"; }

    void ShowInterstitialAd(Api::Callback<> onClosed, Api::Callback<> onFailed) override;
    void ShowInterstitialAd(const std::string& tag, Api::Callback<> onClosed,
                            Api::Callback<> onFailed) override;
    void ShowRewardedVideoAd(Api::Callback<> onSucces, Api::Callback<> onClosed,
                             Api::Callback<> onFailed) override;
    void ShowRewardedVideoAd(const std::string& tag, Api::Callback<> onSucces, Api::Callback<> onClosed,
                             Api::Callback<> onFailed) override;
    void ShowBannerAd() override;
    void HideBannerAd() override;
    void PreloadInterstitialAd() override;
    void PreloadRewardedVideoAd() override;
    // An empty tag asks the network for no placement in particular.
    void PreloadInterstitialAd(const std::string& tag);
    void PreloadRewardedVideoAd(const std::string& tag);

    Api::IStringEvent& OnBannerAdLoaded() override { return _onBannerAdLoaded; }
    Api::IStringEvent& OnBannerAdError() override { return _onBannerAdError; }
    Api::IStringEvent& OnInterstitialAdAvailable() override { return _onInterstitialAdAvailable; }
    Api::IStringEvent& OnInterstitialAdShow() override { return _onInterstitialAdShow; }
    Api::IStringEvent& OnInterstitialAdHide() override { return _onInterstitialAdHide; }
    Api::IStringEvent& OnInterstitialAdShowFailed() override { return _onInterstitialAdShowFailed; }
    Api::IStringEvent& OnInterstitialAdFetchFailed() override { return _onInterstitialAdFetchFailed; }
    Api::IStringEvent& OnRewardedVideoAdAvailable() override { return _onRewardedVideoAdAvailable; }
    Api::IStringEvent& OnRewardedVideoAdShow() override { return _onRewardedVideoAdShow; }
    Api::IStringEvent& OnRewardedVideoAdHide() override { return _onRewardedVideoAdHide; }
    Api::IStringEvent& OnRewardedVideoAdShowFailed() override { return _onRewardedVideoAdShowFailed; }
    Api::IStringEvent& OnRewardedVideoAdFetchFailed() override { return _onRewardedVideoAdFetchFailed; }
    Api::IStringEvent& OnRewardedVideoAdResultComplete() override { return _onRewardedVideoAdResultComplete; }

private:
    void Forward(Api::IStringEvent& from, Api::StringEvent& to);
    void Track(const std::shared_ptr<ShowRequest>& request);
    void RetryInterstitialFetch(const std::string& tag);
    void RetryRewardedVideoFetch(const std::string& tag);

    Api::StringEvent _onBannerAdLoaded;
    Api::StringEvent _onBannerAdError;
    Api::StringEvent _onInterstitialAdAvailable;
    Api::StringEvent _onInterstitialAdShow;
    Api::StringEvent _onInterstitialAdHide;
    Api::StringEvent _onInterstitialAdShowFailed;
    Api::StringEvent _onInterstitialAdFetchFailed;
    Api::StringEvent _onRewardedVideoAdAvailable;
    Api::StringEvent _onRewardedVideoAdShow;
    Api::StringEvent _onRewardedVideoAdHide;
    Api::StringEvent _onRewardedVideoAdShowFailed;
    Api::StringEvent _onRewardedVideoAdFetchFailed;
    Api::StringEvent _onRewardedVideoAdResultComplete;
    std::shared_ptr<Api::IAdNetwork> _network;
    Api::IBannerAd& _bannerAd;
    Api::IInterstitialAd& _interstitialAd;
    Api::IRewardedVideoAd& _rewardedVideoAd;
    int _interstitialFetchRetryCounter = 0;
    int _rewardedVideoFetchRetryCounter = 0;
    // What the handler has attached to the network, so that it can let go of all of it when it goes.
    std::vector<std::pair<Api::IStringEvent*, Api::StringCallback>> _forwarding;
    std::vector<std::weak_ptr<ShowRequest>> _requests;
};

}  // namespace Tovarix::Ads::Impl
