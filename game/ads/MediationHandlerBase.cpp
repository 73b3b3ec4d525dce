/*
 * Drives the SDK's adverts from request to closing. Start initializes the SDK, connects the
 * video's events and asks for the first video and interstitial; banners wait until a subclass
 * calls LoadBanner. Each banner or interstitial request destroys the former object, creates
 * another, connects its events and then loads it, whereas the video object is reused. Events come
 * back to the Handle methods, which log them and, for a closed interstitial, start the next load.
 * Showing needs a loaded advert, and subclasses step in through BuildRequest, BeforeFullScreen and
 * the virtual handlers.
 */
#include "game/ads/MediationHandlerBase.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/StdCompat.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Screen.h"

using platform::Log;
using platform::ads::AdEvents;
using platform::ads::Subscription;

namespace {
// Looked up on each call instead of being kept, so the service is the one that belongs to the
// current engine.
platform::ads::AdService& Sdk() { return platform::Engine::Current().ads; }

// The shortest text that reads back as the same double: 10 is "10", 2.5 is "2.5".
std::string ShortestDecimal(double value) {
    char text[32];
    const auto end = platform::ToChars(text, text + sizeof text, value).ptr;
    // The end pointer marks the length, so the buffer needs no terminating zero.
    return std::string(text, end);
}

// The five events banners and interstitials share, connected in this order. Calls through member
// pointers dispatch virtually, so a handler's own reaction to an event is the one that runs.
using Handler = void (MediationHandlerBase::*)();
// The lambdas hold a bare pointer to the owner, so the returned subscriptions must not outlive it;
// both callers store them in the owner's own members.
std::vector<Subscription> ConnectAdEvents(AdEvents& events, MediationHandlerBase* owner, Handler loaded,
                                          void (MediationHandlerBase::*failed)(const std::string&),
                                          Handler opened, Handler closed, Handler left) {
    std::vector<Subscription> connected;
    connected.push_back(events.Loaded.Connect([owner, loaded] { (owner->*loaded)(); }));
    connected.push_back(events.FailedToLoad.Connect(
        [owner, failed](const std::string& message) { (owner->*failed)(message); }));
    connected.push_back(events.Opening.Connect([owner, opened] { (owner->*opened)(); }));
    connected.push_back(events.Closed.Connect([owner, closed] { (owner->*closed)(); }));
    connected.push_back(events.LeavingApplication.Connect([owner, left] { (owner->*left)(); }));
    return connected;
}
}  // namespace

MediationHandlerBase::MediationHandlerBase(std::string appId, std::string bannerId,
                                           std::string interstitialId, std::string rewardVideoId)
    : Android_App_id(std::move(appId)),
      Android_Interstitial_id(std::move(interstitialId)),
      Android_RewardVideo_id(std::move(rewardVideoId)),
      Android_Banner_id(std::move(bannerId)) {}

void MediationHandlerBase::Start() {
    Sdk().Initialize(Android_App_id);

    rewardBasedVideo = Sdk().RewardedVideo();
    auto& events = rewardBasedVideo->Events();
    // The video's events are connected once, here, because the same object serves every later
    // load. Banner and interstitial lists are instead rebuilt with each new object. Calling Start
    // twice would append a second set and log each event twice.
    videoEvents_.push_back(events.Loaded.Connect([this] { HandleRewardBasedVideoLoaded(); }));
    videoEvents_.push_back(events.FailedToLoad.Connect(
        [this](const std::string& message) { HandleRewardBasedVideoFailedToLoad(message); }));
    videoEvents_.push_back(events.Opening.Connect([this] { HandleRewardBasedVideoOpened(); }));
    videoEvents_.push_back(events.Started.Connect([this] { HandleRewardBasedVideoStarted(); }));
    videoEvents_.push_back(events.Rewarded.Connect(
        [this](const std::string& type, double amount) { HandleRewardBasedVideoRewarded(type, amount); }));
    videoEvents_.push_back(events.Closed.Connect([this] { HandleRewardBasedVideoClosed(); }));
    videoEvents_.push_back(
        events.LeavingApplication.Connect([this] { HandleRewardBasedVideoLeftApplication(); }));

    // Asked for last, so that the video's handlers are already connected when a result arrives.
    // The interstitial connects its own handlers within the request.
    RequestRewardBasedVideo();
    RequestInterstitial();
}

// Moves a tenth of the way towards the latest frame time, which keeps the panel's reading from
// jumping. From 0, steady frames of 0.02 s give 0.002, then 0.0038, and so on up towards 0.02.
void MediationHandlerBase::Update() { deltaTime += (world().time.deltaTime - deltaTime) * 0.1f; }

void MediationHandlerBase::LoadBanner(platform::ads::AdPosition position) {
    // The old banner goes first, so a second request moves or refreshes the banner instead of
    // stacking another on top.
    DestroyBanner();
    bannerView = Sdk().CreateBanner(Android_Banner_id, platform::ads::AdSize::FullWidth, position);
    // Assigning the new list drops the connections to the previous banner. It is done before
    // LoadAd so that no result arrives unheard.
    bannerEvents_ = ConnectAdEvents(
        bannerView->Events(), this, &MediationHandlerBase::HandleAdLoaded,
        &MediationHandlerBase::HandleAdFailedToLoad, &MediationHandlerBase::HandleAdOpened,
        &MediationHandlerBase::HandleAdClosed, &MediationHandlerBase::HandleAdLeftApplication);
    bannerView->LoadAd(BuildRequest());
}

void MediationHandlerBase::DestroyBanner() {
    if (bannerView) bannerView->Destroy();
}

void MediationHandlerBase::RequestInterstitial() {
    // Each load uses a new object, so a request made while an interstitial is ready throws the
    // ready one away and there is nothing to show until the new one has loaded.
    DestroyInterstitial();
    interstitial = Sdk().CreateInterstitial(Android_Interstitial_id);
    interstitialEvents_ = ConnectAdEvents(
        interstitial->Events(), this, &MediationHandlerBase::HandleInterstitialLoaded,
        &MediationHandlerBase::HandleInterstitialFailedToLoad,
        &MediationHandlerBase::HandleInterstitialOpened, &MediationHandlerBase::HandleInterstitialClosed,
        &MediationHandlerBase::HandleInterstitialLeftApplication);
    interstitial->LoadAd(BuildRequest());
}

void MediationHandlerBase::DestroyInterstitial() {
    if (interstitial) interstitial->Destroy();
}

// The SDK has one rewarded-video object, so a load before Start (from the bridge) goes to the same one.
void MediationHandlerBase::RequestRewardBasedVideo() {
    Sdk().RewardedVideo()->LoadAd(BuildRequest(), Android_RewardVideo_id);
}

void MediationHandlerBase::ShowInterstitial() {
    // The null check covers a show before the first request. A refused show does not start a load;
    // it only logs.
    if (!interstitial || !interstitial->IsLoaded()) {
        Log::Info("Interstitial is not ready yet");
        return;
    }
    // Runs after the readiness check, so a refused show leaves the banner alone. The
    // CG_MediationHandler destroys its banner here, and a new RequestBanner is needed to bring it
    // back.
    BeforeFullScreen();
    interstitial->Show();
}

void MediationHandlerBase::ShowRewardBasedVideo() {
    // The pointer is set in Start, so a show before then is refused even if a load was already
    // requested.
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) {
        Log::Info("Reward based video ad is not ready yet");
        return;
    }
    BeforeFullScreen();
    rewardBasedVideo->Show();
}

void MediationHandlerBase::DrawTestPanel(const std::string& outputMessage) {
    const auto& screen = platform::Screen::Current();
    // Built anew on each draw from the current screen size, so the layout follows a resize or
    // rotation.
    const AdTestPanel panel(screen.width(), screen.height());
    panel.FrameRate(deltaTime);
    // The buttons call the same methods the game uses, so a click has its real effect: requesting
    // an interstitial here also discards a loaded one.
    if (panel.Button(0, 0, "Request\nBanner")) PanelRequestBanner();
    if (panel.Button(0, 1, "Destroy\nBanner")) DestroyBanner();
    if (panel.Button(0, 2, "Request\nInterstitial")) RequestInterstitial();
    if (panel.Button(0, 3, "Show\nInterstitial")) ShowInterstitial();
    if (panel.Button(0, 4, "Destroy\nInterstitial")) DestroyInterstitial();
    DrawPanelExtras(panel);
    if (panel.Button(1, 2, "Request\nRewarded Video")) RequestRewardBasedVideo();
    if (panel.Button(1, 3, "Show\nRewarded Video")) ShowRewardBasedVideo();
    panel.Output(outputMessage);
}

void MediationHandlerBase::HandleAdLoaded() { Log::Info("HandleAdLoaded event received"); }

void MediationHandlerBase::HandleAdFailedToLoad(const std::string& message) {
    // A failed banner is only logged; another attempt needs a new banner request.
    Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void MediationHandlerBase::HandleAdOpened() { Log::Info("HandleAdOpened event received"); }

void MediationHandlerBase::HandleAdClosed() { Log::Info("HandleAdClosed event received"); }

void MediationHandlerBase::HandleAdLeftApplication() { Log::Info("HandleAdLeftApplication event received"); }

void MediationHandlerBase::HandleInterstitialLoaded() {
    Log::Info("HandleInterstitialLoaded event received");
}

void MediationHandlerBase::HandleInterstitialFailedToLoad(const std::string& message) {
    // Logging is all the shared part does. CG_MediationHandler overrides this, calls it first and
    // then adds its limited retries.
    Log::Info("HandleInterstitialFailedToLoad event received with message: " + message);
}

void MediationHandlerBase::HandleInterstitialOpened() {
    Log::Info("HandleInterstitialOpened event received");
}

void MediationHandlerBase::HandleInterstitialClosed() {
    Log::Info("HandleInterstitialClosed event received");
    // Fetches the next interstitial as soon as this one closes, to have it ready for the next
    // show.
    RequestInterstitial();
}

void MediationHandlerBase::HandleInterstitialLeftApplication() {
    Log::Info("HandleInterstitialLeftApplication event received");
}

void MediationHandlerBase::HandleRewardBasedVideoLoaded() {
    Log::Info("HandleRewardBasedVideoLoaded event received");
}

void MediationHandlerBase::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void MediationHandlerBase::HandleRewardBasedVideoOpened() {
    Log::Info("HandleRewardBasedVideoOpened event received");
}

void MediationHandlerBase::HandleRewardBasedVideoStarted() {
    Log::Info("HandleRewardBasedVideoStarted event received");
}

void MediationHandlerBase::HandleRewardBasedVideoClosed() {
    Log::Info("HandleRewardBasedVideoClosed event received");
}

void MediationHandlerBase::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
    // The reward is logged here, not granted; the screen's callback runs through VideoAdHandler's
    // own connection. An amount of 10 with type "coins" ends the line with "for 10 coins".
    Log::Info("HandleRewardBasedVideoRewarded event received for " + ShortestDecimal(amount) + " " + type);
}

void MediationHandlerBase::HandleRewardBasedVideoLeftApplication() {
    Log::Info("HandleRewardBasedVideoLeftApplication event received");
}
