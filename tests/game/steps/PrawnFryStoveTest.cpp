/*
 * Follows the stove knob through a whole frying: switch it on, put three prawns in the pan, wait
 * for the frying to end, switch it off. The knob is tapped all through the waits, and the count of
 * click sounds shows whether any tap got through.
 */
#include <gtest/gtest.h>

#include "game/steps/MixingManager.h"
#include "game/steps/PrawnFryStove.h"
#include "game/steps/RunUntil.h"
#include "game/steps/StepScene.h"
#include "platform/ui/Button.h"

namespace {

class PrawnFryStoveTest : public steptest::StepScene {
protected:
    void SetUp() override { LoadScene(steptest::StepFixture("prawn_fry") / "PrawnFry.json"); }
    void TapKnob() { driver.Tap(ScreenOf("Canvas/Knob")); }
    int Clicks() const { return Started("btnClickSrc"); }
    bool KnobWorks() const { return Get<platform::Button>("Canvas/Knob").IsInteractable(); }
};

// The knob answers exactly twice: at switch-on, and once the frying is done; every tap in between is lost.
TEST_F(PrawnFryStoveTest, TheKnobIsLockedFromSwitchOnUntilTheFryingEndsSixSecondsAfterItStarted) {
    driver.Advance(0.4f);
    TapKnob();
    ASSERT_EQ(Clicks(), 1);
    ASSERT_TRUE(Get<PrawnFryStove>("Stove").IsStove);

    MixingManager& mixing = Get<MixingManager>("Mixer");
    for (int prawn = 0; prawn < 3; ++prawn) {
        // The tap is the step of the wait, so time passes only through taps and the lock is tried
        // again and again.
        ASSERT_TRUE(steptest::RunUntil(
            driver, 3, [&] { return Draggable("Canvas/Table/" + std::to_string(prawn)); }, [&] { TapKnob(); }));
        driver.Drag(ScreenOf("Canvas/Table/" + std::to_string(prawn)), ScreenOf("Canvas/Pan"));
    }
    ASSERT_EQ(mixing.curCount, 3);
    ASSERT_TRUE(steptest::RunUntil(driver, 2, [&] { return At("Canvas/Loader").activeSelf(); }));
    const double fryStart = engine.world.time.time;
    ASSERT_TRUE(steptest::RunUntil(driver, 7, [&] { return KnobWorks(); }, [&] { TapKnob(); }));
    // Each wait step is a whole tap, not a single frame, hence the wider margin of 0.05 s.
    EXPECT_NEAR(engine.world.time.time - fryStart, 6, 3.0 / 60);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(Get<PrawnFryStove>("Stove").IsStove);
    // The end of the frying only unlocks the knob; switching off is what shows Next.
    EXPECT_FALSE(At("Canvas/NextBtn").activeSelf());

    TapKnob();
    EXPECT_EQ(Clicks(), 2);
    EXPECT_FALSE(Get<PrawnFryStove>("Stove").IsStove);
    EXPECT_TRUE(At("Canvas/NextBtn").activeSelf());
    TapKnob();
    EXPECT_EQ(Clicks(), 2);
}

}  // namespace
