#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdTestPanel.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedVideoAd.h"
#include "platform/ads/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// What the game's two mediation handlers share: starting the SDK, one banner, one interstitial and the
// SDK's single rewarded video, a log line for every SDK event, and the on-screen test panel. They
// differ in the request they send and in how they answer a few of the events.
class MediationHandlerBase : public platform::Component {
public:
    // One handler drives the SDK for the whole run; a copy would share its adverts.
    MediationHandlerBase(const MediationHandlerBase&) = delete;
    MediationHandlerBase& operator=(const MediationHandlerBase&) = delete;

    void Start() override;
    void Update() override;

    void DestroyBanner();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void ShowInterstitial();
    void ShowRewardBasedVideo();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();

    void HandleInterstitialLoaded();
    virtual void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    virtual void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
    void HandleRewardBasedVideoLeftApplication();

    std::shared_ptr<platform::ads::RewardedVideoAd> rewardBasedVideo;

    std::string Android_App_id;
    std::string Android_Interstitial_id;
    std::string Android_RewardVideo_id;

protected:
    MediationHandlerBase(std::string appId, std::string bannerId, std::string interstitialId,
                         std::string rewardVideoId);

    // The scene data and calls by name both handlers answer to.
    template <class T>
    static void DescribeShared(platform::TypeBuilder<T>& t) {
        t.Field("Android_App_id", &MediationHandlerBase::Android_App_id)
            .Field("Android_Interstitial_id", &MediationHandlerBase::Android_Interstitial_id)
            .Field("Android_RewardVideo_id", &MediationHandlerBase::Android_RewardVideo_id)
            .Method("DestroyBanner", &MediationHandlerBase::DestroyBanner)
            .Method("RequestInterstitial", &MediationHandlerBase::RequestInterstitial)
            .Method("RequestRewardBasedVideo", &MediationHandlerBase::RequestRewardBasedVideo)
            .Method("ShowInterstitial", &MediationHandlerBase::ShowInterstitial)
            .Method("ShowRewardBasedVideo", &MediationHandlerBase::ShowRewardBasedVideo);
    }

    // Every load of this handler goes out with this request.
    virtual platform::ads::AdRequest BuildRequest() const = 0;
    // Runs just before a loaded interstitial or video is shown.
    virtual void BeforeFullScreen() {}
    void LoadBanner(platform::ads::AdPosition position);

    // The test panel. A handler decides what its "Request\nBanner" button asks for, and may add buttons
    // to the right column above the two rewarded-video ones.
    void DrawTestPanel(const std::string& outputMessage);
    virtual void PanelRequestBanner() = 0;
    virtual void DrawPanelExtras(const AdTestPanel&) {}

    std::shared_ptr<platform::ads::BannerView> bannerView;
    std::shared_ptr<platform::ads::InterstitialAd> interstitial;
    std::string Android_Banner_id;

private:
    void DestroyInterstitial();

    float deltaTime = 0;
    // Connections of this component's handlers to the current SDK objects; they go with the component.
    std::vector<platform::ads::Subscription> bannerEvents_;
    std::vector<platform::ads::Subscription> interstitialEvents_;
    std::vector<platform::ads::Subscription> videoEvents_;
};
