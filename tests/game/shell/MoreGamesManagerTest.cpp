/*
 * Follows a tap on the More Games button through the grown-up gate to the URL that is opened. The
 * address is read from the manager at the time of the tap, so changing it between taps takes
 * effect at once.
 */
#include <gtest/gtest.h>

#include "game/shell/GrownUpGate.h"
#include "game/shell/MoreGamesManager.h"
#include "game/shell/ScreensScene.h"
#include "platform/engine/Application.h"

using platform::Application;

namespace {

class MoreGamesManagerTest : public testing::Test, protected shelltest::ScreensScene {
protected:
    MoreGamesManager& More() const { return Get<MoreGamesManager>("MoreGames"); }
};

TEST_F(MoreGamesManagerTest, TheButtonOpensTheLinkThatTheSceneSetsOnceAGrownUpPassedTheGate) {
    LoadScreen("Home");
    driver.Frame();
    // The gate answers at once here; its own tests hold its keys.
    GrownUpGate& gate = Get<GrownUpGate>("GrownUpGate");
    // Hides the fixture's Click, adding the answers of the whole row. A failed ASSERT leaves just
    // this lambda, not the test.
    const auto Click = [&](const std::string& path) {
        ScreensScene::Click(path);
        ASSERT_TRUE(gate.IsAsking());
        for (int sum = 0; sum < gate.sumsInARow; ++sum) {
            gate.KeyDown(gate.Answer());
            // Holding for exactly holdSeconds is already enough.
            driver.Advance(gate.holdSeconds);
            gate.KeyUp();
        }
    };
    Click("Canvas/MoreBtn");
    EXPECT_EQ(Application::lastURL(), "https://store.pelbury-kitchen.example/developer/pelbury-games");

    More().developerPageURL = "https://games.example/pelbury";
    Click("Canvas/MoreBtn");
    EXPECT_EQ(Application::lastURL(), "https://games.example/pelbury");

    // Only web links leave the game.
    More().developerPageURL = "file:///etc/passwd";
    Click("Canvas/MoreBtn");
    // The gate was passed here as well; the refusal happens on opening, so the earlier link is
    // still the last one.
    EXPECT_EQ(Application::lastURL(), "https://games.example/pelbury");
    EXPECT_TRUE(log.Contains("OpenURL: refused 'file:///etc/passwd'"));
}

}  // namespace
