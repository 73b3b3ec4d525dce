/*
 * Checks on the Home screen that the bot ends in the state asked for last, even when several
 * opposite requests arrive between two frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/BotAnimationControl.h"
#include "game/shell/ScreensScene.h"
#include "platform/anim/Animator.h"

namespace {

class BotAnimationControlTest : public testing::Test, protected shelltest::ScreensScene {
protected:
    BotAnimationControl& Bot() const { return Get<BotAnimationControl>("Canvas/Bot"); }
    std::string State() const { return std::string(Get<platform::Animator>("Canvas/Bot").GetCurrentState()); }
};

TEST_F(BotAnimationControlTest, AQuickRunOfRequestsEndsInTheLastOne) {
    LoadScreen("Home");
    driver.Frame();
    EXPECT_EQ(Bot().anim.get(), &Get<platform::Animator>("Canvas/Bot"));
    EXPECT_EQ(State(), "Closed");

    Bot().Open();
    driver.Frames(3);
    EXPECT_EQ(State(), "Opened");

    // No frame runs between the three calls, so they meet before the animator can move. Three
    // frames later only the last one may count.
    Bot().Close();
    Bot().Open();
    Bot().Close();
    driver.Frames(3);
    EXPECT_EQ(State(), "Closed");

    // The same from the closed side, ending in an open request.
    Bot().Open();
    Bot().Close();
    Bot().Open();
    driver.Frames(3);
    EXPECT_EQ(State(), "Opened");
}

}  // namespace
