/*
 * Checks the exit dialog that the back key opens, from sliding in to staying or quitting. Its
 * progress is read from the animator states movein, Shown and moveout, while the Block object and
 * isPanelIn have to change along with them. The panel outlives the scene it was loaded with, so
 * the tests also change scenes and count the objects tagged GameController to catch a second one.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/ExitPanel.h"
#include "game/shell/ScreensScene.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Application.h"

namespace {

class ExitPanelTest : public testing::Test, protected shelltest::ScreensScene {
protected:
    std::string PanelState() const {
        return std::string(At("ExitPanel/Panel").GetComponent<platform::Animator>()->GetCurrentState());
    }
    float PanelTime() const {
        return At("ExitPanel/Panel").GetComponent<platform::Animator>()->normalizedTime();
    }
    void Back() { driver.Key(platform::Key::Escape); }
    int Panels() const { return static_cast<int>(engine.world.FindAllWithTag("GameController").size()); }
};

TEST_F(ExitPanelTest, TheBackKeyOpensThePanelOncePerPressCycle) {
    LoadScreen("Home");
    driver.Frame();
    EXPECT_FALSE(Shown("ExitPanel/Panel"));

    Back();
    EXPECT_EQ(PanelState(), "movein");
    EXPECT_TRUE(Shown("ExitPanel/Block"));
    EXPECT_TRUE(Get<ExitPanel>("ExitPanel").isPanelIn);
    driver.Advance(0.2f);
    // Had the second press restarted the slide, the time read afterwards would have dropped below
    // this value.
    const float into = PanelTime();
    // A second press while it shows is ignored: the slide goes on undisturbed.
    Back();
    EXPECT_EQ(PanelState(), "movein");
    EXPECT_GT(PanelTime(), into);
    driver.Advance(0.5f);
    EXPECT_EQ(PanelState(), "Shown");

    Click("ExitPanel/Panel/Stay");
    EXPECT_EQ(PanelState(), "moveout");
    EXPECT_FALSE(Shown("ExitPanel/Block"));
    EXPECT_FALSE(Get<ExitPanel>("ExitPanel").isPanelIn);
    driver.Advance(0.6f);
    EXPECT_FALSE(platform::Application::quitRequested());

    Back();
    EXPECT_EQ(PanelState(), "movein");
    EXPECT_TRUE(Shown("ExitPanel/Block"));
}

TEST_F(ExitPanelTest, OnePanelServesEveryLaterSceneAndComingHomeAgainAddsNoSecond) {
    LoadScreen("Home");
    driver.Frame();
    // The address is kept to show later that the panel found in Home is this very object and not a
    // replacement.
    const ExitPanel* first = &Get<ExitPanel>("ExitPanel");
    engine.scenes.LoadScene("Pancake_Mix");
    driver.Frames(2);
    ASSERT_EQ(ActiveScene(), "Pancake_Mix");
    Back();
    EXPECT_EQ(PanelState(), "movein");
    // The stand-in scene has no camera to click through.
    Get<ExitPanel>("ExitPanel").ClosePanel();

    engine.scenes.LoadScene("Home");
    driver.Frames(2);
    ASSERT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(Panels(), 1);
    EXPECT_EQ(engine.world.FindWithTag("GameController")->GetComponent<ExitPanel>(), first);
    // Gives the slide out begun by ClosePanel time to end before the next press.
    driver.Advance(0.6f);
    Back();
    EXPECT_EQ(PanelState(), "movein");
}

TEST_F(ExitPanelTest, TheExitButtonAsksTheApplicationToQuit) {
    LoadScreen("Home");
    driver.Frame();
    Back();
    driver.Advance(0.6f);
    Click("ExitPanel/Panel/Exit");
    // The request is just recorded, so the test can go on and read it.
    EXPECT_TRUE(platform::Application::quitRequested());
}

}  // namespace
