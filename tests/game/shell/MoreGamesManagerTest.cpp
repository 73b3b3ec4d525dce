#include <gtest/gtest.h>

#include "game/shell/MoreGamesManager.h"
#include "game/shell/ScreensScene.h"
#include "platform/engine/Application.h"

using platform::Application;

namespace {

class MoreGamesManagerTest : public testing::Test, protected shelltest::ScreensScene {
protected:
    MoreGamesManager& More() const { return Get<MoreGamesManager>("MoreGames"); }
};

TEST_F(MoreGamesManagerTest, TheButtonOpensTheLinkThatTheSceneSets) {
    LoadScreen("Home");
    driver.Frame();
    Click("Canvas/MoreBtn");
    EXPECT_EQ(Application::lastURL(), "https://store.pelbury-kitchen.example/developer/pelbury-games");

    More().developerPageURL = "https://games.example/pelbury";
    Click("Canvas/MoreBtn");
    EXPECT_EQ(Application::lastURL(), "https://games.example/pelbury");

    // Only web links leave the game.
    More().developerPageURL = "file:///etc/passwd";
    Click("Canvas/MoreBtn");
    EXPECT_EQ(Application::lastURL(), "https://games.example/pelbury");
    EXPECT_TRUE(log.Contains("OpenURL: refused 'file:///etc/passwd'"));
}

}  // namespace
