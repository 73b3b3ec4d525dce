/*
 * Follows CG_MediationHandler through its life against the simulated ads SDK. Being added sets the
 * first-run volumes and the static Instance; the first frame then initialises the SDK and requests
 * a rewarded video and an interstitial, while banners are requested by callers. SDK answers and
 * events arrive as frames run, so the tests alternate calls with Run or Settle before they check.
 * Results are read from the SDK's request list, what it is showing, and the log lines written by
 * the handler's event methods.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/AdsTestScene.h"
#include "game/ads/CG_MediationHandler.h"
#include "platform/store/Prefs.h"

using platform::Prefs;
using platform::ads::AdFormat;
using platform::ads::AdPosition;
using platform::ads::FullScreenAd;

namespace {
constexpr double kFrame = 1.0 / 60;

// A started handler whose first rewarded video and interstitial have loaded.
CG_MediationHandler& StartedHandler(AdsTestScene& scene) {
    CG_MediationHandler& handler = scene.AddMediationHandler();
    // The first frame runs the handler's start, which sends both requests; Settle then waits 0.6
    // seconds, longer than the 0.5 a load takes.
    scene.Run(kFrame);
    scene.Settle();
    return handler;
}
}  // namespace

TEST(CG_MediationHandler, FirstRunSetsTheVolumesOnceOnly) {
    struct Case {
        const char* name;
        std::optional<int> setVolume;
        bool written;
    };
    for (const Case& c :
         {Case{"fresh install", std::nullopt, true}, Case{"marker 0", 0, true}, Case{"marker 1", 1, false}}) {
        SCOPED_TRACE(c.name);
        AdsTestScene scene;
        // The preferences are in place before the handler is added and are checked without running
        // a frame, so the volumes are set while it is being added.
        if (c.setVolume) Prefs::SetInt("SetVolume", *c.setVolume);
        Prefs::SetFloat("BGMVolume", 0.25f);
        scene.AddMediationHandler();
        // With marker 0 all three values are written: the marker becomes 1 and both volumes 1.0.
        // With marker 1 the music volume stays 0.25, and the sound volume, never stored, falls
        // back to -1. The optional is read only in that last case, where it has a value.
        EXPECT_EQ(Prefs::GetInt("SetVolume", -1), c.written ? 1 : *c.setVolume);
        EXPECT_EQ(Prefs::GetFloat("BGMVolume", -1), c.written ? 1.0f : 0.25f);
        EXPECT_EQ(Prefs::GetFloat("SoundVolume", -1), c.written ? 1.0f : -1.0f);
    }
}

TEST(CG_MediationHandler, LaterHandlerBecomesTheInstanceAndBothSurviveSceneLoads) {
    AdsTestScene scene;
    CG_MediationHandler& first = scene.AddMediationHandler();
    EXPECT_EQ(CG_MediationHandler::Instance.get(), &first);
    // The newer handler takes over Instance but does not remove the older one; both are moved to
    // the persistent scene and live on side by side.
    CG_MediationHandler& second = scene.AddMediationHandler();
    scene.Run(kFrame);
    EXPECT_EQ(CG_MediationHandler::Instance.get(), &second);
    for (const CG_MediationHandler* handler : {&first, &second})
        EXPECT_EQ(handler->gameObject().sceneHandle(), platform::World::kPersistentScene);
}

TEST(CG_MediationHandler, StartInitialisesAndRequestsOneVideoAndOneInterstitialWithEmptyRequests) {
    AdsTestScene scene;
    CG_MediationHandler& handler = scene.AddMediationHandler();
    // Adding the handler requests nothing yet; the requests belong to its start in the first
    // frame.
    EXPECT_TRUE(scene.engine.ads.Requests().empty());
    scene.Run(kFrame);

    EXPECT_EQ(scene.engine.ads.AppId(), handler.Android_App_id);
    EXPECT_FALSE(handler.Android_App_id.empty());
    // The order is part of the check: the video is requested before the interstitial, and the two
    // indexes below rely on it.
    ASSERT_EQ(scene.engine.ads.Requests().size(), 2u);
    const auto& video = scene.engine.ads.Requests()[0];
    const auto& interstitial = scene.engine.ads.Requests()[1];
    EXPECT_EQ(video.format, AdFormat::RewardedVideo);
    EXPECT_EQ(video.unitId, handler.Android_RewardVideo_id);
    EXPECT_EQ(interstitial.format, AdFormat::Interstitial);
    EXPECT_EQ(interstitial.unitId, handler.Android_Interstitial_id);
    EXPECT_EQ(handler.rewardBasedVideo, scene.engine.ads.RewardedVideo());

    // Start asks for no banner, so this is the third request and the last entry in the list.
    handler.RequestBanner("BOTTOM");
    scene.Settle();
    EXPECT_EQ(scene.Requests(AdFormat::Banner), 1);
    for (const auto& request : scene.engine.ads.Requests()) EXPECT_TRUE(request.request.IsEmpty());
    EXPECT_EQ(scene.engine.ads.Requests().back().unitId, handler.Android_Banner_id);
    EXPECT_TRUE(scene.log.Contains("HandleRewardBasedVideoLoaded event received"));
    EXPECT_TRUE(scene.log.Contains("HandleInterstitialLoaded event received"));
    EXPECT_TRUE(scene.log.Contains("HandleAdLoaded event received"));
}

TEST(CG_MediationHandler, OnlyTheExactTextBottomPutsTheBannerAtTheBottom) {
    struct Case {
        std::string position;
        AdPosition expected;
    };
    // The comparison respects case, and each other text tried, even the empty one, means the top.
    for (const Case& c : {Case{"BOTTOM", AdPosition::Bottom}, Case{"Bottom", AdPosition::Top},
                          Case{"", AdPosition::Top}, Case{"TOP", AdPosition::Top}}) {
        SCOPED_TRACE("\"" + c.position + "\"");
        AdsTestScene scene;
        CG_MediationHandler& handler = StartedHandler(scene);
        // Starts at the bottom, so a result at the top proves that the second call took effect,
        // and a list of one proves that the first banner is gone.
        handler.RequestBanner("BOTTOM");
        handler.RequestBanner(c.position);  // replaces the first
        scene.Settle();
        EXPECT_EQ(scene.engine.ads.VisibleBanners(), std::vector<AdPosition>{c.expected});
    }
}

TEST(CG_MediationHandler, ShowingAFullScreenAdvertRemovesTheBannerOnlyWhenOneIsLoaded) {
    struct Case {
        const char* name;
        // A pointer to the show method lets both advert formats go through exactly the same steps.
        void (CG_MediationHandler::*show)();
        FullScreenAd shown;
        const char* notReady;
    };
    for (const Case& c : {Case{"interstitial", &CG_MediationHandler::ShowInterstitial,
                               FullScreenAd::Interstitial, "Interstitial is not ready yet"},
                          Case{"rewarded video", &CG_MediationHandler::ShowRewardBasedVideo,
                               FullScreenAd::RewardedVideo, "Reward based video ad is not ready yet"}}) {
        SCOPED_TRACE(c.name);
        AdsTestScene scene;
        CG_MediationHandler& handler = scene.AddMediationHandler();
        scene.Run(kFrame);
        // The banner is requested before the early show attempt, which must leave it alone: once
        // everything has loaded, it is still the one visible banner.
        handler.RequestBanner("BOTTOM");
        (handler.*c.show)();  // still loading
        EXPECT_EQ(scene.log.Count(c.notReady), 1);
        scene.Settle();
        EXPECT_EQ(scene.engine.ads.VisibleBanners().size(), 1u);
        EXPECT_EQ(scene.engine.ads.Showing(), FullScreenAd::None);

        (handler.*c.show)();
        // With an advert loaded, the handler destroys the banner as part of showing it. The "not
        // ready" count stays at 1 because this second call took the other path.
        EXPECT_TRUE(handler.bannerView->IsDestroyed());
        EXPECT_TRUE(scene.engine.ads.VisibleBanners().empty());
        EXPECT_EQ(scene.engine.ads.Showing(), c.shown);
        EXPECT_EQ(scene.log.Count(c.notReady), 1);
    }
}

TEST(CG_MediationHandler, InterstitialThatCannotOpenStillTakesTheBannerAway) {
    AdsTestScene scene;
    CG_MediationHandler& handler = StartedHandler(scene);
    handler.ShowRewardBasedVideo();
    // Showing the video takes away any banner that is up, so this one is requested afterwards to
    // have something on screen for the next step.
    handler.RequestBanner("TOP");
    scene.Settle();
    ASSERT_EQ(scene.engine.ads.VisibleBanners().size(), 1u);

    // The interstitial has loaded, and that alone decides the fate of the banner: it is destroyed
    // although the SDK keeps the video on screen.
    handler.ShowInterstitial();  // the video covers the screen
    scene.Run(kFrame);
    EXPECT_EQ(scene.engine.ads.Showing(), FullScreenAd::RewardedVideo);
    EXPECT_TRUE(scene.engine.ads.VisibleBanners().empty());
}

TEST(CG_MediationHandler, ClosedInterstitialIsReplacedByOneNewRequest) {
    AdsTestScene scene;
    CG_MediationHandler& handler = StartedHandler(scene);
    handler.ShowInterstitial();
    scene.Run(kFrame);
    // Holding the old advert allows both checks below: that the handler now has a different
    // object, and that the old one was destroyed and not merely dropped.
    const auto shown = handler.interstitial;
    ASSERT_TRUE(scene.engine.ads.CloseShowing());
    // The closed event is delivered with this frame, and the handler answers it with its second
    // interstitial request, the first being the one from start.
    scene.Run(kFrame);

    EXPECT_EQ(scene.log.Count("HandleInterstitialClosed event received"), 1);
    EXPECT_EQ(scene.Requests(AdFormat::Interstitial), 2);
    EXPECT_NE(handler.interstitial, shown);
    EXPECT_TRUE(shown->IsDestroyed());
    scene.Settle();
    // The replacement can be shown once it has loaded, with no further call from outside.
    handler.ShowInterstitial();
    EXPECT_EQ(scene.engine.ads.Showing(), FullScreenAd::Interstitial);
}

TEST(CG_MediationHandler, OnlyTwoInterstitialLoadFailuresAreEverRetried) {
    AdsTestScene scene(/*fill=*/0.0);
    CG_MediationHandler& handler = scene.AddMediationHandler();
    // A failure comes back after about half a second, so five seconds would leave room for some
    // ten attempts if the retries had no limit.
    scene.Run(5.0);
    EXPECT_EQ(scene.log.Count("HandleInterstitialFailedToLoad event received with message: No fill"), 3);
    EXPECT_EQ(scene.Requests(AdFormat::Interstitial), 3);  // the first and two retries

    // The count is never reset: a later failure of a fresh request is not retried either.
    handler.RequestInterstitial();
    scene.Run(5.0);
    EXPECT_EQ(scene.log.Count("HandleInterstitialFailedToLoad event received with message: No fill"), 4);
    EXPECT_EQ(scene.Requests(AdFormat::Interstitial), 4);
    // Failed videos are not retried at all: ten seconds have passed and there is still the single
    // request from start.
    EXPECT_EQ(scene.log.Count("HandleRewardBasedVideoFailedToLoad event received with message: No fill"), 1);
    EXPECT_EQ(scene.Requests(AdFormat::RewardedVideo), 1);
}

TEST(CG_MediationHandler, RewardedVideoEventsAreLoggedAndItsClosingRequestsNothing) {
    struct Case {
        double amount;
        const char* line;
    };
    // The amount is printed without trailing zeros, so 10.0 becomes "10" while 2.5 keeps its
    // fraction.
    for (const Case& c : {Case{10.0, "HandleRewardBasedVideoRewarded event received for 10 coins"},
                          Case{2.5, "HandleRewardBasedVideoRewarded event received for 2.5 coins"}}) {
        SCOPED_TRACE(c.line);
        AdsTestScene scene(/*fill=*/1.0, c.amount);
        CG_MediationHandler& handler = StartedHandler(scene);
        handler.ShowRewardBasedVideo();
        scene.Run(kFrame);
        // Watching to the end earns the reward, and closing is a separate step. The frames in
        // between deliver the events of each step before the next begins.
        ASSERT_TRUE(scene.engine.ads.FinishVideo());
        scene.Run(kFrame);
        ASSERT_TRUE(scene.engine.ads.CloseShowing());
        scene.Run(kFrame);

        const std::vector<std::string> expected = {"HandleRewardBasedVideoOpened event received",
                                                   "HandleRewardBasedVideoStarted event received", c.line,
                                                   "HandleRewardBasedVideoClosed event received"};
        std::vector<std::string> video;
        // Keeps the video's own lines and leaves out the one for loading, which was logged while
        // the handler was being set up.
        for (const auto& line : scene.log.Lines())
            if (line.starts_with("HandleRewardBasedVideo") && !line.ends_with("Loaded event received"))
                video.push_back(line);
        EXPECT_EQ(video, expected);
        // Unlike a closed interstitial, a closed video is not replaced, so the next one has to be
        // requested explicitly.
        EXPECT_EQ(scene.Requests(AdFormat::RewardedVideo), 1);
    }
}
