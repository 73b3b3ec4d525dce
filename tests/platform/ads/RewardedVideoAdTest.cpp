/*
 * Plays the rewarded video against a simulated clock and checks when it grants its reward and when
 * it may be closed. The fixture loads and shows the video and consumes the "opening" and "started"
 * events, so each of its tests starts at second zero of playback. From there time moves through
 * RunFor and Update, while FinishVideo and AbandonVideo cut playback short. A derived fixture
 * repeats the set-up with a shorter video and another reward.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AdEventRecorder.h"
#include "platform/ads/AdService.h"
#include "platform/ads/RewardedVideoAd.h"

namespace platform::ads {
namespace {

class RewardedVideoShow : public ::testing::Test {
protected:
    // Takes the config as an argument because the service receives it at construction; a derived
    // fixture has no later chance to pass its own.
    explicit RewardedVideoShow(AdsConfig config = {}) : ads(config) {}

    void SetUp() override {
        video.LoadAd(AdRequest(), "video-unit");
        RunFor(ads, 0.5);
        recorder.Watch(video.Events());
        video.Show();
        ads.Update(0.0);
        ASSERT_EQ(recorder.Take(), (Events{"opening", "started"}));
    }

    AdService ads;
    // Refers to the object the service hands out, so ads has to be declared before it.
    RewardedVideoAd& video = *ads.RewardedVideo();
    AdEventRecorder recorder;
};

TEST_F(RewardedVideoShow, WatchedToItsEndRewardsThenStaysUpUntilClosed) {
    RunFor(ads, 14.9);
    // The tolerance absorbs rounding in the accumulated time.
    EXPECT_NEAR(ads.VideoElapsed(), 14.9, 1e-6);
    EXPECT_FALSE(ads.VideoFinished());
    EXPECT_TRUE(recorder.Take().empty());

    ads.Update(0.1);
    EXPECT_EQ(recorder.Take(), Events{"rewarded:10 coins"});
    EXPECT_EQ(ads.Showing(), FullScreenAd::RewardedVideo);
    EXPECT_TRUE(ads.VideoFinished());
    // Compared exactly, unlike the reading at 14.9: once finished, the elapsed time is the video's
    // length itself, and it does not run on past it.
    EXPECT_EQ(ads.VideoElapsed(), 15.0);

    RunFor(ads, 3.0);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_TRUE(ads.CloseShowing());
    ads.Update(0.1);
    EXPECT_EQ(recorder.Take(), Events{"closed"});
    EXPECT_EQ(ads.Showing(), FullScreenAd::None);
}

TEST_F(RewardedVideoShow, HoldsStillWhileTheGateAsksAboutATapAndGoesOnAfterACancel) {
    std::function<void(bool)> answer;
    ads.SetClickThroughGate([&](std::function<void(bool)> done) { answer = std::move(done); });
    RunFor(ads, 3.0);
    ASSERT_TRUE(ads.ClickShowing());
    // Twice the video's length goes by, yet the playback time stays at 3.0 while the gate is
    // asking.
    RunFor(ads, 30.0);
    EXPECT_NEAR(ads.VideoElapsed(), 3.0, 1e-6);
    EXPECT_TRUE(recorder.Take().empty());
    answer(false);
    // 3.0 s before the tap and 12.0 s after the cancel make up the full 15 s, so the reward falls
    // due here.
    RunFor(ads, 12.0);
    EXPECT_EQ(recorder.Take(), Events{"rewarded:10 coins"});
}

TEST_F(RewardedVideoShow, CannotBeClosedInItsFirstFiveSecondsAndThenGrantsNothing) {
    RunFor(ads, 4.9);
    EXPECT_FALSE(ads.CloseAvailable());
    EXPECT_FALSE(ads.CloseShowing());
    EXPECT_EQ(ads.Showing(), FullScreenAd::RewardedVideo);

    // 4.9 + 0.1 reaches the five seconds from which closing is allowed.
    ads.Update(0.1);
    EXPECT_TRUE(ads.CloseAvailable());
    EXPECT_TRUE(ads.CloseShowing());
    // Runs well beyond the 15 s mark to show that a closed video does not pay out later.
    RunFor(ads, 20.0);
    EXPECT_EQ(recorder.Take(), Events{"closed"});
}

TEST_F(RewardedVideoShow, AbandonedLeavesAtOnceWithoutAReward) {
    ads.Update(1.0);
    // Works after one second, when CloseShowing would still be refused.
    EXPECT_TRUE(ads.AbandonVideo());
    EXPECT_EQ(ads.Showing(), FullScreenAd::None);
    EXPECT_EQ(ads.VideoElapsed(), 0.0);
    EXPECT_FALSE(ads.AbandonVideo());
    RunFor(ads, 20.0);
    EXPECT_EQ(recorder.Take(), Events{"closed"});
    EXPECT_FALSE(video.IsLoaded());
}

TEST_F(RewardedVideoShow, FinishingJumpsToTheEndOnce) {
    EXPECT_TRUE(ads.FinishVideo());
    EXPECT_FALSE(ads.FinishVideo());
    EXPECT_TRUE(ads.CloseAvailable());
    ads.Update(0.0);
    EXPECT_EQ(recorder.Take(), Events{"rewarded:10 coins"});
    // After the end, abandoning still takes the video down, and the reward already granted is not
    // sent again.
    EXPECT_TRUE(ads.AbandonVideo());
    ads.Update(0.0);
    EXPECT_EQ(recorder.Take(), Events{"closed"});
}

class ShortRewardedVideo : public RewardedVideoShow {
protected:
    // Static because it runs as an argument to the base constructor, before this object's own part
    // exists.
    static AdsConfig Config() {
        AdsConfig config;
        config.videoLength = 3.0;
        config.rewardType = "stars";
        config.rewardAmount = 2.5;
        return config;
    }
    ShortRewardedVideo() : RewardedVideoShow(Config()) {}
};

TEST_F(ShortRewardedVideo, CanBeClosedAsSoonAsItEndsAndGrantsTheConfiguredReward) {
    std::string type;
    double amount = 0.0;
    // The subscription is kept in a variable because dropping it would disconnect the handler.
    auto reward = video.Events().Rewarded.Connect([&](const std::string& t, double a) {
        type = t;
        amount = a;
    });
    RunFor(ads, 2.9);
    EXPECT_FALSE(ads.CloseAvailable());
    // The video ends at 3.0 s, short of the five-second wait, so here it is the end that makes
    // closing possible.
    ads.Update(0.1);
    EXPECT_TRUE(ads.CloseAvailable());
    EXPECT_EQ(type, "stars");
    EXPECT_EQ(amount, 2.5);
}

TEST(RewardedVideo, IsTheSingleObjectAndLoadsAgainAfterItWasShown) {
    AdService ads;
    auto& video = *ads.RewardedVideo();
    EXPECT_EQ(ads.RewardedVideo().get(), &video);
    for (const char* unit : {"first-unit", "second-unit"}) {
        video.LoadAd(AdRequest(), unit);
        RunFor(ads, 0.5);
        ASSERT_TRUE(video.IsLoaded()) << unit;
        EXPECT_EQ(video.UnitId(), unit);
        video.Show();
        EXPECT_FALSE(video.IsLoaded());
        // Finishing first makes the close button available, so CloseShowing succeeds without
        // waiting five seconds.
        ads.FinishVideo();
        ads.CloseShowing();
        ads.Update(0.0);
    }
    EXPECT_EQ(ads.Showing(), FullScreenAd::None);
}

}  // namespace
}  // namespace platform::ads
