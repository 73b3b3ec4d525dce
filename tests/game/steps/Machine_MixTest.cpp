/*
 * Plays the mixer machine's scene through the test driver and checks two rules: how near the bowl
 * must be dropped, and how long the mixer runs before its knob works again. A good drop hides the
 * bowl, swaps the machine's picture and unlocks the knob; the first tap then turns the mixer on
 * and a later one turns it off. SetUp loads the scene and runs it for 0.9 s before each test.
 */
#include <gtest/gtest.h>

#include "game/steps/Machine_Mix.h"
#include "game/steps/RunUntil.h"
#include "game/steps/StepScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

class Machine_MixTest : public steptest::StepScene {
protected:
    void SetUp() override {
        LoadScene(steptest::StepFixture("mixer_machine") / "MixerMachine.json");
        driver.Advance(0.9f);
    }
    Machine_Mix& Mixer() const { return Get<Machine_Mix>("Mixer"); }
    void TapKnob() { driver.Tap(ScreenOf("Canvas/Knob")); }
    bool KnobWorks() const { return Get<platform::Button>("Canvas/Knob").IsInteractable(); }
};

TEST_F(Machine_MixTest, TheBowlGoesOnTheMixerOnlyWithinFourUnits) {
    const platform::Vector3 home = WorldOf("Canvas/Bowl");
    // The two misses come first because the hit hides the bowl; -4.05 and 4.01 lie just beyond the
    // limit on either side.
    for (float dx : {-4.05f, 4.01f, 0.0f}) {
        Mixer().beginDrag(&At("Canvas/Bowl"));
        At("Canvas/Bowl").transform().SetPosition(WorldOf("Canvas/Machine") + platform::Vector3{dx, 0, 0});
        Mixer().endDrag();
        EXPECT_EQ(WorldOf("Canvas/Bowl"), home) << dx;
    }
    EXPECT_FALSE(At("Canvas/Bowl").activeSelf());
    EXPECT_EQ(Get<platform::Image>("Canvas/Machine").sprite->name, "music_on");
    EXPECT_EQ(Started("dropSrc"), 1);
    EXPECT_TRUE(KnobWorks());
}

TEST_F(Machine_MixTest, TheKnobTurnsTheMixerOffNoEarlierThanFourSecondsAfterItWentOn) {
    driver.Drag(ScreenOf("Canvas/Bowl"), ScreenOf("Canvas/Machine"));
    ASSERT_TRUE(KnobWorks());
    TapKnob();
    ASSERT_TRUE(Mixer().isStove);
    const double on = engine.world.time.time;
    // Taps go on while the knob is locked, so this also shows that early taps change nothing.
    ASSERT_TRUE(steptest::RunUntil(driver, 5, [&] { return KnobWorks(); }, [&] { TapKnob(); }));
    EXPECT_NEAR(engine.world.time.time - on, 4, 2.5 / 60);
    EXPECT_TRUE(Mixer().isStove);
    EXPECT_EQ(Started("particleSrc1"), 1);

    TapKnob();
    EXPECT_FALSE(Mixer().isStove);
    EXPECT_TRUE(At("Canvas/NextBtn").activeSelf());
    EXPECT_EQ(Stopped("btnClickSrc"), 1);
    TapKnob();
    EXPECT_FALSE(Mixer().isStove);
    EXPECT_EQ(Started("particleSrc1"), 1);
}

}  // namespace
