/*
 * Drives the grown-up gate of the Home screen with simulated touches and time. A request from the
 * More Games link, an advert tap or a test puts up a sum, and the digit of its answer has to be
 * held until the row of sums is complete. The outcome is read from the last opened URL, from
 * counters raised by the callbacks, or from the state of the advert service. A solved sum gives
 * way to another one, so the answer is read from the gate again before the next hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/ExitPanel.h"
#include "game/shell/GrownUpGate.h"
#include "game/shell/MoreGamesManager.h"
#include "game/shell/ScreensScene.h"
#include "platform/ads/AdService.h"
#include "platform/engine/Application.h"
#include "platform/ui/Image.h"

using platform::Application;

namespace {

class GrownUpGateTest : public testing::Test, protected shelltest::ScreensScene {
protected:
    void SetUp() override {
        LoadScreen("Home");
        driver.Frame();
    }
    GrownUpGate& Gate() const { return Get<GrownUpGate>("GrownUpGate"); }
    // The keys are children of the gate named by their digit, so 7 gives "GrownUpGate/Gate/7". The
    // tests use 1 to 9.
    std::string Key(int digit) const { return "GrownUpGate/Gate/" + std::to_string(digit); }
    // A grown-up presses the answer's key and keeps the finger on it.
    void Hold(int digit, float seconds) {
        // Press and release are separate steps, so that the time advanced between them is the
        // length of the hold: 3.1 seconds counts as an answer, 2.5 does not.
        driver.Press(*driver.ScreenPointOf(At(Key(digit))));
        driver.Advance(seconds);
        driver.Release();
    }
    // A grown-up answers every sum of the row.
    void AnswerAll() {
        // The row length comes from the gate and the answer is read inside the loop, since the sum
        // changes after a hold that counts.
        for (int i = 0; i < Gate().sumsInARow; ++i) Hold(Gate().Answer(), 3.1f);
    }
};

TEST_F(GrownUpGateTest, TheMoreGamesLinkOpensOnlyOnceAGrownUpHeldTheAnswer) {
    EXPECT_FALSE(Shown("GrownUpGate/Gate"));
    Click("Canvas/MoreBtn");
    ASSERT_TRUE(Gate().IsAsking());
    EXPECT_TRUE(Shown("GrownUpGate/Gate"));
    EXPECT_EQ(Application::lastURL(), "");

    const int answer = Gate().Answer();
    // Let go a little early: nothing, and the ring empties again.
    Hold(answer, 2.5f);
    EXPECT_EQ(Application::lastURL(), "");
    EXPECT_FLOAT_EQ(Get<platform::Image>("GrownUpGate/Gate/Hold").fillAmount(), 0);
    // A short hold of the right key is no mistake: the same sum stays, which lets the next hold
    // reuse the answer.
    ASSERT_EQ(Gate().Answer(), answer);

    Hold(answer, 3.1f);
    // One sum is not enough: a child keeping a finger on a key hits the answer one time in seven.
    EXPECT_EQ(Application::lastURL(), "");
    ASSERT_TRUE(Gate().IsAsking());
    // Two sums in a row have different answers, so a finger left on the same key cannot finish the
    // row.
    EXPECT_NE(Gate().Answer(), answer);
    const int second = Gate().Answer();
    // Picks 9, or 8 when 9 is the answer. The sum already solved is lost with it, so one right
    // hold below still opens nothing and the second one does.
    Hold(second == 9 ? 8 : 9, 3.1f);  // a wrong key starts the row again
    Hold(Gate().Answer(), 3.1f);
    EXPECT_EQ(Application::lastURL(), "");
    Hold(Gate().Answer(), 3.1f);
    EXPECT_EQ(Application::lastURL(), "https://store.pelbury-kitchen.example/developer/pelbury-games");
    EXPECT_FALSE(Gate().IsAsking());
    EXPECT_FALSE(Shown("GrownUpGate/Gate"));
}

TEST_F(GrownUpGateTest, QuickTapsOnEveryKeyNeverPassAndAWrongKeyAsksANewSum) {
    Click("Canvas/MoreBtn");
    for (int round = 0; round < 40; ++round) {
        for (int digit = 1; digit <= 9; ++digit) {
            const int before = Gate().Answer();
            Click(Key(digit));
            // A tap on the right key is too short to count and is not compared; a wrong key has to
            // bring a sum with another answer, even when only tapped.
            if (digit != before) {
                EXPECT_NE(Gate().Answer(), before);
            }
        }
    }
    EXPECT_TRUE(Gate().IsAsking());
    EXPECT_EQ(Application::lastURL(), "");
    // A held wrong key does not pass either.
    Hold(Gate().Answer() == 9 ? 8 : 9, 4);
    EXPECT_EQ(Application::lastURL(), "");
}

TEST_F(GrownUpGateTest, CancelGoesBackWhereTheChildWasAndTheNextAskStartsAfresh) {
    int cancelled = 0, passed = 0;
    ASSERT_TRUE(Gate().Ask([&] { ++passed; }, [&] { ++cancelled; }));
    // The refused request must not replace the callbacks of the first one, which still gets the
    // cancel below.
    EXPECT_FALSE(Gate().Ask([&] { ++passed; })) << "one question at a time";
    Click("GrownUpGate/Gate/Cancel");
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(Shown("GrownUpGate/Gate"));
    // The scene behind takes touches again.
    Click("Canvas/MoreBtn");
    EXPECT_TRUE(Gate().IsAsking());
    AnswerAll();
    // This row was answered for the link. The callbacks of the cancelled request are gone by then,
    // so neither counter moves again.
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_NE(Application::lastURL(), "");
}

TEST_F(GrownUpGateTest, TheBackKeyCancelsTheGateAndOnlyTheNextOneOpensTheExitPanel) {
    int cancelled = 0;
    ASSERT_TRUE(Gate().Ask([] {}, [&] { ++cancelled; }));
    driver.Key(platform::Key::Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(Gate().IsAsking());
    EXPECT_FALSE(Shown("GrownUpGate/Gate"));
    // One press of the key serves one purpose: the gate takes it while asking, and the exit panel
    // must not react to it as well.
    EXPECT_FALSE(Get<ExitPanel>("ExitPanel").isPanelIn);
    driver.Key(platform::Key::Escape);
    EXPECT_TRUE(Get<ExitPanel>("ExitPanel").isPanelIn);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(GrownUpGateTest, AnAdvertTapLeavesTheGameOnlyThroughTheGate) {
    auto& ads = engine.ads;
    auto interstitial = ads.CreateInterstitial("unit");
    int left = 0;
    auto subscription = interstitial->Events().LeavingApplication.Connect([&] { ++left; });
    interstitial->LoadAd(platform::ads::AdRequest());
    driver.Advance(1);
    interstitial->Show();
    driver.Frame();

    // A true result means that the tap was taken, not that the game was left: that waits for the
    // gate.
    ASSERT_TRUE(ads.ClickShowing());
    EXPECT_TRUE(ads.GateAsking());
    EXPECT_TRUE(Gate().IsAsking());
    Click("GrownUpGate/Gate/Cancel");
    driver.Frame();
    EXPECT_FALSE(ads.GateAsking());
    EXPECT_EQ(left, 0);
    // Cancelling returns to the same advert, still showing, so it can be tapped a second time.
    EXPECT_EQ(ads.Showing(), platform::ads::FullScreenAd::Interstitial);

    ASSERT_TRUE(ads.ClickShowing());
    AnswerAll();
    driver.Frame();
    EXPECT_EQ(left, 1);
}

TEST_F(GrownUpGateTest, WithoutAGateTheLinkAndTheAdvertStayShut) {
    engine.world.Destroy(At("GrownUpGate"));
    driver.Frame();
    Click("Canvas/MoreBtn");
    // With no gate to ask, the link is refused instead of being let through, and the log gives the
    // reason.
    EXPECT_EQ(Application::lastURL(), "");
    EXPECT_TRUE(log.Contains("there is no grown-up gate"));
}

}  // namespace
