#include <gtest/gtest.h>

#include "game/steps/PrawnClean.h"
#include "game/steps/RunUntil.h"
#include "game/steps/StepScene.h"
#include "platform/core/Log.h"

namespace {

class PrawnCleanTest : public steptest::StepScene {
protected:
    void SetUp() override { LoadScene(steptest::StepFixture("prawn_clean") / "PrawnClean.json"); }
    PrawnClean& Prawns() const { return Get<PrawnClean>("Prawns"); }
    // Waits for the handle and drags it a little along the line.
    void Clean() {
        ASSERT_TRUE(steptest::RunUntil(driver, 3, [&] { return At("Canvas/Handle").activeInHierarchy(); }));
        const platform::Vector2 from = ScreenOf("Canvas/Handle");
        driver.Drag(from, {from.x + 200, from.y});
    }
};

TEST_F(PrawnCleanTest, FivePrawnsThenTheFifthNextCompletesOnceWithoutAClick) {
    platform::LogCapture log;
    int completed = 0;
    Prawns().OnComplete.AddListener([&] { ++completed; });
    driver.Advance(0.4f);  // the settings panel has found the player
    for (int prawn = 1; prawn <= 5; ++prawn) {
        Clean();
        EXPECT_EQ(Started("dropSrc"), prawn);
        driver.Tap(ScreenOf("Canvas/NextBtn"));
        EXPECT_EQ(Prawns().CounterVal, prawn);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Started("btnClickSrc"), 4);  // the Next presses that brought prawns 2 to 5
    EXPECT_EQ(log.Count("--------------------------------NextBtn Finish--------------------"), 1);
    EXPECT_FALSE(At("Canvas/Prawn").activeSelf());
    EXPECT_FALSE(engine.tweens.IsTweening(At("Canvas/Prawn")));
}

TEST_F(PrawnCleanTest, TheHandleAndNextAreOutOfReachWhileAPrawnSlidesIn) {
    driver.Advance(0.4f);
    Clean();
    driver.Tap(ScreenOf("Canvas/NextBtn"));
    const double slideStart = engine.world.time.time;
    // Taps where the handle and the Next button show: neither is there to take them.
    for (int i = 0; i < 3; ++i) {
        driver.Drag(ScreenOf("Canvas/Handle"), ScreenOf("Canvas/EndPos"));
        driver.Tap(ScreenOf("Canvas/NextBtn"));
    }
    EXPECT_LT(engine.world.time.time - slideStart, 2);
    EXPECT_EQ(Prawns().CounterVal, 1);
    EXPECT_EQ(Started("dropSrc"), 1);
    EXPECT_TRUE(At("Canvas/Prawn").activeSelf());
    EXPECT_FALSE(At("Canvas/CleanPrawn").activeSelf());
}

}  // namespace
