/*
 * Checks the baking step: the raw dish is dropped on the oven door, bakes for about five seconds,
 * and the baked dish is then dropped on its serving place. Drops are made by calling the drag
 * handlers directly, with the object moved by hand between them. A drop counts within two units of
 * its target, and a refused one changes nothing and makes no sound.
 */
#include <gtest/gtest.h>

#include "game/steps/BeefMushRoomOwen.h"
#include "game/steps/RunUntil.h"
#include "game/steps/StepScene.h"

using platform::Vector3;

namespace {

class BeefMushRoomOwenTest : public steptest::StepScene {
protected:
    void SetUp() override {
        LoadScene(steptest::StepFixture("beef_oven") / "BeefOven.json");
        driver.Advance(0.4f);
    }
    BeefMushRoomOwen& Oven() const { return Get<BeefMushRoomOwen>("Oven"); }
    // Picks up `item` and lets it go at `offset` from the target's world position, without the pointer.
    void DropAt(const std::string& item, const std::string& target, Vector3 offset) {
        Oven().OnBeginDrag(&At(item));
        At(item).transform().SetPosition(At(target).transform().position() + offset);
        Oven().OnEndDrag();
    }
};

TEST_F(BeefMushRoomOwenTest, OnlyTheRawDishGoesIntoTheOvenAndOnlyWithinTwoUnitsInTheScreenPlane) {
    Oven().OwenStartFun();
    // Read before the first drop, because the dish has to be back at this spot even after the oven
    // has taken it.
    const Vector3 home = At("Canvas/0").transform().position();
    struct Case {
        const char* item;
        Vector3 offset;
        bool bakes;
    };
    // The accepted drop comes last: it hides the raw dish and starts the baking, which would spoil
    // any refusal tested after it.
    const Case cases[] = {
        {"Canvas/1", {0, 0, 0}, false},         // the baked look is not the raw dish
        {"Canvas/0", {1.42f, 1.42f, 0}, false},  // 2.008 units
        {"Canvas/0", {0, -2.01f, 0}, false},
        {"Canvas/0", {1.4f, 1.4f, 30}, true},    // 1.98 units; depth does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " at " + std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        DropAt(c.item, "Canvas/CloseDoor", c.offset);
        EXPECT_EQ(At("Canvas/InOven").activeSelf(), c.bakes);
        EXPECT_EQ(At("Canvas/Loader").activeSelf(), c.bakes);
        EXPECT_EQ(Started("dropSrc"), c.bakes ? 1 : 0);
    }
    EXPECT_EQ(At("Canvas/0").transform().position(), home);
    EXPECT_FALSE(At("Canvas/0").activeSelf());
}

TEST_F(BeefMushRoomOwenTest, TheBakedDishIsServedOnlyOnItsPlaceAfterFiveSecondsOfBaking) {
    Oven().OwenStartFun();
    DropAt("Canvas/0", "Canvas/CloseDoor", {});
    const double baking = engine.world.time.time;
    // The limit of 6 seconds only keeps a stuck oven from hanging the test; the exact duration is
    // checked next.
    ASSERT_TRUE(steptest::RunUntil(driver, 6, [&] { return !At("Canvas/Loader").activeSelf(); }));
    // Allows one and a half frames, 0.025 seconds, for baking that ends on a frame boundary.
    EXPECT_NEAR(engine.world.time.time - baking, 5, 1.5 / 60);
    EXPECT_TRUE(At("Canvas/OpenDoor").activeSelf());

    // Two refusals: 2.05 units is just too far from the right place, and the oven door is the
    // wrong place even at distance 0.
    DropAt("Canvas/1", "Canvas/Served", {0, 2.05f, 0});
    DropAt("Canvas/1", "Canvas/CloseDoor", {});
    EXPECT_FALSE(At("Canvas/Served").activeSelf());
    EXPECT_TRUE(At("Canvas/1").activeSelf());
    EXPECT_FALSE(At("Canvas/NextBtn").activeSelf());
    DropAt("Canvas/1", "Canvas/Served", {1.9f, 0, 0});
    EXPECT_TRUE(At("Canvas/Served").activeSelf());
    EXPECT_FALSE(At("Canvas/1").activeSelf());
    EXPECT_TRUE(At("Canvas/NextBtn").activeSelf());
    // One sound for the raw dish going in and one for the baked dish being served.
    EXPECT_EQ(Started("dropSrc"), 2);
}

}  // namespace
