#include <gtest/gtest.h>

#include "game/shell/Final_Popup.h"
#include "game/shell/ScreensScene.h"

namespace {

class Final_PopupTest : public testing::Test, protected shelltest::ScreensScene {};

// The settings panel reaches the audio player 0.3 s into the scene and drops sounds asked for before;
// the popup starts at once, and its finish sound must not be lost to that.
TEST_F(Final_PopupTest, TheDishSpringsUpWithTheFinishSoundOnce) {
    LoadScreen("Final");
    driver.Frame();
    EXPECT_LT(ScaleOf("Canvas/Dish"), 0.1f);
    EXPECT_TRUE(engine.tweens.IsTweening(At("Canvas/Dish")));
    EXPECT_EQ(Started("levelFinishSrc"), 0);
    driver.Advance(0.5f);
    EXPECT_EQ(Started("levelFinishSrc"), 1);
    driver.Advance(0.6f);
    EXPECT_FLOAT_EQ(ScaleOf("Canvas/Dish"), 1);
    driver.Advance(2);
    EXPECT_EQ(Started("levelFinishSrc"), 1);
}

}  // namespace
