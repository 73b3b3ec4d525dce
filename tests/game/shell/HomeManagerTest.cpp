/*
 * Checks the entrance of the Home screen by stepping time and sampling scale, position and running
 * tweens. The title waits, grows from nothing and then bobs, while the buttons leave for their
 * spots one after another. The checks sit on both sides of each start time, so a delay that grows
 * or shrinks noticeably fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/shell/HomeManager.h"
#include "game/shell/ScreensScene.h"

using platform::Vector3;

namespace {

class HomeManagerTest : public testing::Test, protected shelltest::ScreensScene {
protected:
    HomeManager& Home() const { return Get<HomeManager>("Home"); }
    Vector3 WorldOf(const std::string& path) const { return At(path).transform().position(); }
    bool Moving(const std::string& path) const { return engine.tweens.IsTweening(At(path)); }
};

TEST_F(HomeManagerTest, TheTitleGrowsInAfterAPauseThenBobsHalfAUnitAroundWhereItStood) {
    LoadScreen("Home");
    const Vector3 start = WorldOf("Canvas/Title");
    driver.Frame();
    EXPECT_EQ(ScaleOf("Canvas/Title"), 0);
    // posY keeps the height the title was placed at, the middle of the later bobbing.
    EXPECT_FLOAT_EQ(Home().posY, start.y);
    driver.Advance(0.25f);
    EXPECT_EQ(ScaleOf("Canvas/Title"), 0);
    EXPECT_FALSE(Moving("Canvas/Title"));
    // The pause ends between 0.25 and 0.35 seconds after the first frame.
    driver.Advance(0.1f);
    EXPECT_TRUE(Moving("Canvas/Title"));
    driver.Advance(1.6f);
    EXPECT_FLOAT_EQ(ScaleOf("Canvas/Title"), 1);

    for (int i = 0; i < 4; ++i) {
        driver.Advance(0.37f);
        const double t = engine.world.time.time;
        const Vector3 p = WorldOf("Canvas/Title");
        // The phase follows the world clock, not the time since the bobbing began. At t = 2 the
        // offset is 0.5 * sin(4), about -0.378.
        EXPECT_NEAR(p.y, start.y + 0.5 * std::sin(2 * t), 1e-4) << t;
        EXPECT_FLOAT_EQ(p.x, start.x);
    }
}

TEST_F(HomeManagerTest, WithoutTheTitleAnimationTheTitleKeepsItsScaleAndPlace) {
    LoadScreen("Home");
    // Cleared between the load and the first frame, before the title is shrunk to 0 for its
    // entrance.
    Home().isTitleAnim = false;
    const Vector3 start = WorldOf("Canvas/Title");
    for (int i = 0; i < 4; ++i) {
        driver.Advance(0.6f);
        EXPECT_EQ(ScaleOf("Canvas/Title"), 1);
        EXPECT_EQ(WorldOf("Canvas/Title").y, start.y);
        EXPECT_FALSE(Moving("Canvas/Title"));
    }
}

TEST_F(HomeManagerTest, TheButtonsFlyInOneAfterAnotherAFifthOfASecondApart) {
    LoadScreen("Home");
    driver.Frame();
    EXPECT_TRUE(Moving("Canvas/Fly0"));
    EXPECT_FALSE(Moving("Canvas/Fly1"));
    // The starts lie at about 0, 0.2 and 0.4 seconds: at 0.22 the second button is off, at 0.35
    // the third still waits, and at 0.40 it moves.
    driver.Advance(0.22f);
    EXPECT_TRUE(Moving("Canvas/Fly1"));
    EXPECT_FALSE(Moving("Canvas/Fly2"));
    driver.Advance(0.13f);
    EXPECT_FALSE(Moving("Canvas/Fly2"));
    driver.Advance(0.05f);
    EXPECT_TRUE(Moving("Canvas/Fly2"));

    driver.Advance(1.5f);
    for (int i = 0; i < 3; ++i) {
        const std::string fly = "Canvas/Fly" + std::to_string(i);
        const Vector3 p = WorldOf(fly), spot = WorldOf("Canvas/Spot" + std::to_string(i));
        EXPECT_FALSE(Moving(fly));
        EXPECT_NEAR(p.x, spot.x, 1e-4f) << fly;
        EXPECT_NEAR(p.y, spot.y, 1e-4f) << fly;
    }
}

}  // namespace
