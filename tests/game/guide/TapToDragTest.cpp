#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/guide/RegisterGuideTypes.h"
#include "game/guide/TapToDrag.h"
#include "game/steps/RunUntil.h"
#include "game/steps/StepScene.h"
#include "platform/ui/Button.h"

using namespace platform;

namespace {

class TapToDragTest : public steptest::StepScene {
protected:
    TapToDragTest() { RegisterGuideTypes(); }

    TapToDrag& Give(const std::string& item, std::vector<std::string> targets, const std::string& marker = {}) {
        auto& tap = At(item).AddComponent<TapToDrag>();
        for (const auto& t : targets) tap.targets.push_back(&At(t));
        if (!marker.empty()) tap.marker = &At(marker);
        return tap;
    }
    template <class Done>
    bool Until(Done done, float seconds = 12) {
        return steptest::RunUntil(driver, seconds, done);
    }
    bool Guided() const { return engine.input.pointerGuided(); }
};

// The mixing step asks for its items one by one: a tap on the asked one carries it into the bowl and the
// step takes it as a drop (its bowl look and its sound), while a tap on one not asked yet moves nothing.
TEST_F(TapToDragTest, ATapOnTheAskedItemIsTheStepsOwnDropAndOtherItemsStayPut) {
    LoadScene(steptest::MixingContent() / "scenes/MixingStep.json");
    driver.Frame();  // the step names its items by their places: Egg is 0, Milk 1
    for (const char* item : {"Canvas/Table/0", "Canvas/Table/1"}) Give(item, {"Canvas/Bowl"});
    ASSERT_TRUE(Until([&] { return Draggable("Canvas/Table/0") && Tweening("Canvas/Hand"); }));
    const int pours = Started("particleSrc1", "pour1");
    const Vector3 milkAt = WorldOf("Canvas/Table/1");

    driver.Tap(ScreenOf("Canvas/Table/1"));
    EXPECT_FALSE(Guided());
    EXPECT_EQ(WorldOf("Canvas/Table/1").x, milkAt.x);

    driver.Tap(ScreenOf("Canvas/Table/0"));
    EXPECT_TRUE(Guided());
    EXPECT_FALSE(Tweening("Canvas/Hand")) << "the step's drag begin hides the hand";
    ASSERT_TRUE(Until([&] { return !Guided(); }, 3));
    EXPECT_TRUE(Active("Canvas/Bowl/In0"));
    EXPECT_FALSE(Draggable("Canvas/Table/0"));
    EXPECT_EQ(Started("particleSrc1", "pour1"), pours + 1);
    // The next item is asked as after a drag, and a tap brings it in too.
    ASSERT_TRUE(Until([&] { return Draggable("Canvas/Table/1"); }));
    driver.Tap(ScreenOf("Canvas/Table/1"));
    ASSERT_TRUE(Until([&] { return !Guided(); }, 3));
    EXPECT_FALSE(Draggable("Canvas/Table/1"));  // taken (its bowl look is one the step shows later)
}

// The spoon catches the food by the food lying on it, well off the finger: the tap's path is shifted so
// that the food, not the finger, reaches the pan and then the plate, and the step serves it.
TEST_F(TapToDragTest, WithAMarkerTheMarkerArrivesOnEachTargetInTurn) {
    LoadScene(steptest::StepFixture("stove_omlet") / "StoveOmlet.json");
    Give("Canvas/Spoon", {"Canvas/Pan/Cooked", "Canvas/ServingPlate"}, "Canvas/Spoon/Food");
    driver.Advance(0.5f);
    driver.Tap(ScreenOf("Canvas/Knob"));
    for (const char* item : {"Canvas/Table/0", "Canvas/Table/1"}) {
        ASSERT_TRUE(Until([&] { return At(item).transform().localScale.x == 1 && Tweening("Canvas/Hand"); }));
        Drag(item, "Canvas/Pan/Raw");
    }
    ASSERT_TRUE(Until([&] { return Get<Button>("Canvas/Knob").IsInteractable(); }));
    driver.Tap(ScreenOf("Canvas/Knob"));
    ASSERT_TRUE(Until([&] { return At("Canvas/Spoon").transform().localScale.x == 1; }));

    driver.Tap(ScreenOf("Canvas/Spoon"));
    ASSERT_TRUE(Until([&] { return !Active("Canvas/Pan/Cooked"); }, 3)) << "the food was never caught";
    EXPECT_TRUE(Guided()) << "caught on the way: the move goes on to the plate";
    ASSERT_TRUE(Until([&] { return !Guided(); }, 3));
    EXPECT_TRUE(Active("Canvas/ServingPlate/Food"));
    EXPECT_TRUE(Active("Canvas/NextBtn"));
}

// While the tap's move runs a finger starts nothing else; an item switched off on the way ends the move
// without a drop.
TEST_F(TapToDragTest, AFingerDuringTheMoveIsIgnoredAndASwitchedOffItemEndsIt) {
    LoadScene(steptest::MixingContent() / "scenes/MixingStep.json");
    driver.Frame();  // the step names its items by their places: Egg is 0, Milk 1
    Give("Canvas/Table/0", {"Canvas/Bowl"});
    ASSERT_TRUE(Until([&] { return Draggable("Canvas/Table/0"); }));
    driver.Tap(ScreenOf("Canvas/Table/0"));
    driver.Drag(ScreenOf("Canvas/Table/1"), ScreenOf("Canvas/Bowl"));
    EXPECT_FALSE(Active("Canvas/Bowl/In1"));
    EXPECT_TRUE(Guided());

    At("Canvas/Table/0").SetActive(false);
    driver.Frame();
    EXPECT_FALSE(Guided());
    EXPECT_FALSE(Active("Canvas/Bowl/In0"));
    At("Canvas/Table/0").SetActive(true);
    driver.Advance(1);
    EXPECT_FALSE(Active("Canvas/Bowl/In0")) << "no drop comes after the move ended";
}

}  // namespace
