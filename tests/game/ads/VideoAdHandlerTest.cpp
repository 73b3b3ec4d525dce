/*
 * Checks the bridge between game code and the mediation handler: whether a rewarded video is
 * available, when a caller's reward callback runs and how often a new video is requested. Most
 * tests use the Bridge fixture, show a video with a callback, let Play end it and then compare
 * call counts, requests and log lines. The reward belongs to one showing, so a callback must not
 * survive into the next video.
 */
#include <gtest/gtest.h>

#include "game/ads/AdsTestScene.h"
#include "game/ads/VideoAdHandler.h"

using platform::ads::AdFormat;
using platform::ads::FullScreenAd;

namespace {
constexpr double kFrame = 1.0 / 60;

// A scene with both handlers, run until the first video has loaded. With a fill of 0 that load
// fails instead, leaving one request and no video.
struct Bridge {
    explicit Bridge(double fill = 1.0) : scene(fill) {
        scene.AddMediationHandler();
        scene.Run(kFrame);
        scene.Settle();
    }
    AdsTestScene scene;
    // Must stay below scene, because members are initialised in declaration order and this one
    // adds its component to the scene. It also runs before the constructor body, so the bridge
    // exists before the mediation handler.
    VideoAdHandler& bridge = scene.Add<VideoAdHandler>("VideoAdHandler");
};

enum class Ending { WatchedToTheEnd, Abandoned };

// Plays the loaded video to its end or leaves it at once, then lets the next one load.
void Play(Bridge& b, Ending ending) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(b.scene.engine.ads.Showing(), FullScreenAd::RewardedVideo);
    b.scene.Run(kFrame);
    if (ending == Ending::WatchedToTheEnd) {
        ASSERT_TRUE(b.scene.engine.ads.FinishVideo());
        // The frame between finishing and closing keeps the reward and the close apart.
        b.scene.Run(kFrame);
        ASSERT_TRUE(b.scene.engine.ads.CloseShowing());
    } else {
        ASSERT_TRUE(b.scene.engine.ads.AbandonVideo());
    }
    b.scene.Run(kFrame);
}
}  // namespace

TEST(VideoAdHandler, WithoutAMediationHandlerNothingIsAvailableOrRequested) {
    AdsTestScene scene;
    VideoAdHandler& bridge = scene.Add<VideoAdHandler>("VideoAdHandler");
    scene.Run(1.0);
    ASSERT_FALSE(CG_MediationHandler::Instance);
    EXPECT_EQ(VideoAdHandler::Instance.get(), &bridge);
    EXPECT_EQ(bridge.gameObject().sceneHandle(), platform::World::kPersistentScene);

    int calls = 0;
    EXPECT_FALSE(bridge.IsRewardedVideoAvailable());
    bridge.ShowRewardVideo([&] { ++calls; });
    scene.Run(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(scene.engine.ads.Requests().empty());
}

TEST(VideoAdHandler, WatchedVideoGrantsOnceAfterTheSdkLogAndRequestsOneNewVideo) {
    Bridge b;
    ASSERT_TRUE(b.bridge.IsRewardedVideoAvailable());
    int calls = 0;
    bool loggedFirst = false;
    b.bridge.ShowRewardVideo([&] {
        ++calls;
        // Read inside the callback, because checking the log afterwards could not tell which came
        // first.
        loggedFirst = b.scene.log.Contains("HandleRewardBasedVideoRewarded event received for 10 coins");
    });
    EXPECT_FALSE(b.bridge.IsRewardedVideoAvailable());  // the shown video is used up
    Play(b, Ending::WatchedToTheEnd);

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(loggedFirst);
    // The request from the start and the one after the close; the reward itself adds none.
    EXPECT_EQ(b.scene.Requests(AdFormat::RewardedVideo), 2);
    EXPECT_EQ(b.scene.log.Count("VideAdhandler: -OnVideoCompleted"), 1);
    b.scene.Settle();
    EXPECT_TRUE(b.bridge.IsRewardedVideoAvailable());
    EXPECT_EQ(calls, 1);
}

TEST(VideoAdHandler, AbandonedVideoCallsNothingAndTheNextVideoGrantsOnlyItsOwnCallback) {
    Bridge b;
    int first = 0, failed = 0, started = 0;
    b.bridge.ShowRewardVideo([&] { ++first; }, [&] { ++failed; }, [&] { ++started; });
    Play(b, Ending::Abandoned);
    EXPECT_EQ(first + failed + started, 0);
    EXPECT_EQ(b.scene.Requests(AdFormat::RewardedVideo), 2);
    // This line is logged for an abandoned video too, so it marks the end of a video and not a
    // reward.
    EXPECT_EQ(b.scene.log.Count("VideAdhandler: -OnVideoCompleted"), 1);

    b.scene.Settle();
    int second = 0;
    b.bridge.ShowRewardVideo([&] { ++second; });
    Play(b, Ending::WatchedToTheEnd);
    // The abandoned video's callback was replaced and not kept for the next reward.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(b.scene.Requests(AdFormat::RewardedVideo), 3);
}

TEST(VideoAdHandler, TwoWatchedVideosEachGrantTheirOwnCallbackOnce) {
    Bridge b;
    int first = 0, second = 0;
    b.bridge.ShowRewardVideo([&] { ++first; });
    Play(b, Ending::WatchedToTheEnd);
    b.scene.Settle();
    b.bridge.ShowRewardVideo([&] { ++second; });
    Play(b, Ending::WatchedToTheEnd);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(b.scene.log.Count("VideAdhandler: -OnVideoCompleted"), 2);
}

TEST(VideoAdHandler, AskingBeforeAVideoHasLoadedOnlyStartsALoad) {
    AdsTestScene scene;
    scene.AddMediationHandler();
    VideoAdHandler& bridge = scene.Add<VideoAdHandler>("VideoAdHandler");
    scene.Run(kFrame);  // the first video is still loading
    int calls = 0;
    bridge.ShowRewardVideo([&] { ++calls; });
    scene.Settle();
    EXPECT_TRUE(bridge.IsRewardedVideoAvailable());
    // The finished load does not open the video by itself; the player would have to ask again.
    EXPECT_EQ(scene.engine.ads.Showing(), FullScreenAd::None);
    EXPECT_EQ(calls, 0);
}

TEST(VideoAdHandler, WithNoFillNoVideoIsEverAvailableAndEveryAskLoadsAgain) {
    Bridge b(/*fill=*/0.0);
    int calls = 0;
    for (int ask = 1; ask <= 3; ++ask) {
        EXPECT_FALSE(b.bridge.IsRewardedVideoAvailable());
        b.bridge.ShowRewardVideo([&] { ++calls; });
        b.scene.Run(2.0);
        // The start made one request and each ask adds one, so the third ask brings the count to
        // 4.
        EXPECT_EQ(b.scene.Requests(AdFormat::RewardedVideo), 1 + ask);
    }
    EXPECT_FALSE(b.bridge.IsRewardedVideoAvailable());
    EXPECT_EQ(calls, 0);
}

// The reward is cleared as it is paid: a second rewarded event of the same video pays nothing more.
TEST(VideoAdHandler, ADoubledRewardEventPaysOnce) {
    Bridge b;
    int calls = 0;
    b.bridge.ShowRewardVideo([&] { ++calls; });
    // Raises the event directly, so that it can arrive twice for a single showing.
    auto& rewarded = CG_MediationHandler::Instance->rewardBasedVideo->Events().Rewarded;
    rewarded.Emit("coins", 10);
    rewarded.Emit("coins", 10);
    EXPECT_EQ(calls, 1);
}
