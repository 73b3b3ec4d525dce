/*
 * Drives an interstitial from loaded to shown to closed and checks what AdService reports as being
 * on screen. The fixture loads the advert first; tests then call Show, act through the service
 * with CloseShowing or ClickShowing, and step Update before reading the recorded events. Taps pass
 * through a gate callback which may answer later, so several tests look at the state between
 * question and answer.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AdEventRecorder.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/AdService.h"
#include "platform/core/Log.h"

namespace platform::ads {
namespace {

class InterstitialShow : public ::testing::Test {
protected:
    void SetUp() override {
        interstitial->LoadAd(AdRequest());
        RunFor(ads, 0.5);
        // Watching starts after the load, so "loaded" is not recorded and a test begins with an
        // empty recorder.
        recorder.Watch(interstitial->Events());
    }

    // Must stay ahead of the interstitial, whose initialiser calls it; members are built in the
    // order they are declared.
    AdService ads;
    std::shared_ptr<InterstitialAd> interstitial = ads.CreateInterstitial("interstitial-unit");
    AdEventRecorder recorder;
};

TEST_F(InterstitialShow, OpensAtOnceWithItsCloseButtonAndClosesOnRequest) {
    interstitial->Show();
    EXPECT_EQ(ads.Showing(), FullScreenAd::Interstitial);
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_TRUE(ads.CloseAvailable());
    ads.Update(0.1);
    EXPECT_EQ(recorder.Take(), Events{"opening"});

    EXPECT_TRUE(ads.CloseShowing());
    EXPECT_EQ(ads.Showing(), FullScreenAd::None);
    // With nothing left on screen a second close is refused, and no second "closed" follows.
    EXPECT_FALSE(ads.CloseShowing());
    ads.Update(0.1);
    EXPECT_EQ(recorder.Take(), Events{"closed"});
}

TEST_F(InterstitialShow, ShowingUsesTheAdvertUpSoASecondShowOnlyLogs) {
    interstitial->Show();
    ads.CloseShowing();
    ads.Update(0.1);
    recorder.Take();

    LogCapture log;
    interstitial->Show();
    ads.Update(0.1);
    EXPECT_EQ(ads.Showing(), FullScreenAd::None);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_TRUE(log.Contains("interstitial \"interstitial-unit\" was shown before it loaded"));
}

TEST_F(InterstitialShow, OnlyOneAdvertCoversTheScreen) {
    auto& video = *ads.RewardedVideo();
    video.LoadAd(AdRequest(), "video-unit");
    RunFor(ads, 0.5);
    interstitial->Show();

    LogCapture log;
    video.Show();
    EXPECT_EQ(ads.Showing(), FullScreenAd::Interstitial);
    // A refused Show does not use up the loaded video.
    EXPECT_TRUE(video.IsLoaded());
    EXPECT_TRUE(log.Contains("while another advert is showing"));
}

TEST_F(InterstitialShow, ATapLeavesTheApplicationOnlyThroughTheGameGateAndTheAdvertStaysUp) {
    interstitial->Show();
    ads.Update(0.1);
    recorder.Take();

    // Without a gate the tap stays in the game.
    EXPECT_TRUE(ads.ClickShowing());
    ads.Update(0.1);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_FALSE(ads.GateAsking());

    // With one, the advert steps aside while the gate asks; a cancel leaves nothing behind, a pass leaves.
    std::function<void(bool)> answer;
    // The reply is stored instead of called, which lets the test choose when the gate answers.
    ads.SetClickThroughGate([&](std::function<void(bool)> done) { answer = std::move(done); });
    // The refusal comes first, so the second round also proves that a cancelled question does not
    // block the next tap.
    for (const bool passed : {false, true}) {
        ASSERT_TRUE(ads.ClickShowing());
        EXPECT_TRUE(ads.GateAsking());
        EXPECT_FALSE(ads.ClickShowing()) << "one question at a time";
        ads.Update(0.1);
        EXPECT_TRUE(recorder.Take().empty());
        answer(passed);
        EXPECT_FALSE(ads.GateAsking());
        ads.Update(0.1);
        EXPECT_EQ(recorder.Take(), passed ? Events{"left"} : Events{}) << passed;
        EXPECT_EQ(ads.Showing(), FullScreenAd::Interstitial);
    }

    // An advert that went away while the gate asked sends nothing when the grown-up passes it.
    ASSERT_TRUE(ads.ClickShowing());
    // Closing works while the question is open; the late answer must then add no "left" after
    // "closed".
    ASSERT_TRUE(ads.CloseShowing());
    answer(true);
    ads.Update(0.1);
    EXPECT_EQ(recorder.Take(), Events{"closed"});
}

TEST_F(InterstitialShow, DestroyingOrDroppingTheShownAdvertClearsTheScreenSilently) {
    interstitial->Show();
    interstitial->Destroy();
    // Destroy takes the advert off the screen at once, and unlike CloseShowing it sends no
    // "closed".
    EXPECT_EQ(ads.Showing(), FullScreenAd::None);
    ads.Update(0.1);
    EXPECT_TRUE(recorder.Take().empty());

    auto other = ads.CreateInterstitial("other");
    other->LoadAd(AdRequest());
    RunFor(ads, 0.5);
    other->Show();
    // Drops the test's only handle. The screen clears, so being shown does not keep an advert
    // alive.
    other.reset();
    EXPECT_EQ(ads.Showing(), FullScreenAd::None);
    EXPECT_FALSE(ads.CloseShowing());
}

}  // namespace
}  // namespace platform::ads
