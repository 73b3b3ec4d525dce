/*
 * Plays the plating step in a headless engine with a simulated finger. Parts are offered one by
 * one; a drop near the plate raises the count, changes the plate picture and brings the next part,
 * and the last drop shows the Next button. The usual order is Load, which runs the first frame,
 * then a wait through UntilDraggable, since a part cannot be dragged the moment it appears.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/steps/PlateItemSetup.h"
#include "game/steps/RunUntil.h"
#include "game/steps/StepScene.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

const std::string kScene = "PlateStep.json";

class PlateItemSetupTest : public steptest::StepScene {
protected:
    // No frame runs here, so Start has not yet read the scene data and a test can still change it.
    void LoadUnstarted() { LoadScene(steptest::StepFixture("plate") / kScene); }
    void Load() {
        LoadUnstarted();
        driver.Frame();  // Start: the empty plate, the first part popping up
    }

    PlateItemSetup& Plating() const { return Get<PlateItemSetup>("Plating"); }
    static std::string Part(int i) { return "Canvas/Table/" + std::to_string(i); }
    std::string PlateSprite() const { return Get<Image>("Canvas/Plate").sprite->name; }
    double Now() const { return engine.world.time.time; }

    // Runs frames until part i may be picked up; false when it never could be.
    bool UntilDraggable(int i) {
        // Active is asked as well because Draggable looks only at the CanvasGroup and could say
        // yes for a hidden part.
        return steptest::RunUntil(driver, 3, [&] { return Active(Part(i)) && Draggable(Part(i)); });
    }
    void Place(int i) {
        // A failed ASSERT leaves only this helper; the calling test runs on to its own checks.
        ASSERT_TRUE(UntilDraggable(i)) << "part " << i << " was never offered";
        Drag(Part(i), "Canvas/Plate");
    }
};

TEST_F(PlateItemSetupTest, PartsAreOfferedOneAtATimeEachDraggablePointEightSecondsAfterItPopsUp) {
    Load();
    EXPECT_EQ(PlateSprite(), "bowl");
    EXPECT_NEAR(At("Canvas/Plate").transform().sizeDelta().x, 120, 1e-3f);  // the sprite's own size
    EXPECT_TRUE(Active(Part(0)));
    EXPECT_TRUE(Tweening(Part(0)));
    EXPECT_FALSE(Active(Part(1)));
    EXPECT_FALSE(Active(Part(2)));
    const double offered = Now();

    ASSERT_TRUE(UntilDraggable(0));
    // RunUntil looks once per step, so the time may be off by one and a half frames at 60 a
    // second, 0.025 s.
    EXPECT_NEAR(Now() - offered, 0.8, 1.5 / 60);
    EXPECT_TRUE(Active("Canvas/Hand"));
    EXPECT_TRUE(Tweening("Canvas/Hand"));

    // The next part pops up to its own scale with the drop that places this one.
    Drag(Part(0), "Canvas/Plate");
    EXPECT_TRUE(Active(Part(1)));
    EXPECT_FALSE(Draggable(Part(1)));
    EXPECT_FALSE(Active(Part(2)));
    // Just past the 0.75 s shrink, so the placed part must be at 0; the 0.8 below is the next
    // part's own scale, not a time.
    driver.Advance(0.76f);
    EXPECT_FLOAT_EQ(At(Part(1)).transform().localScale.x, 0.8f);
    EXPECT_EQ(At(Part(0)).transform().localScale.x, 0);
}

TEST_F(PlateItemSetupTest, ThePlatePictureCountsThePartsAndNextShowsWithTheLastDrop) {
    Load();
    const char* pictures[] = {"item", "gear", "next"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("part " + std::to_string(i));
        EXPECT_FALSE(Active("Canvas/NextBtn"));
        Place(i);
        EXPECT_EQ(Plating().curCount, i + 1);
        EXPECT_EQ(PlateSprite(), pictures[i]);
        EXPECT_EQ(Started("revealSrc", "reveal"), i + 1);
        EXPECT_EQ(WorldOf("Canvas/Reward Particle"), WorldOf("Canvas/Plate"));
    }
    EXPECT_TRUE(Active("Canvas/NextBtn"));  // in the frame of the last drop, with no delay
    EXPECT_FALSE(Active("Canvas/Hand"));
    // Longer than the 0.8 s a part waits before it can be dragged, so a late hint would have shown
    // by now.
    driver.Advance(1);
    EXPECT_FALSE(Active("Canvas/Hand"));
    EXPECT_FALSE(Plating().IsInvoking("DelayedEnableNextItem"));
}

TEST_F(PlateItemSetupTest, APartLetGoThreeUnitsOrMoreFromThePlateComesBackStillDraggable) {
    Load();
    ASSERT_TRUE(UntilDraggable(0));
    const Vector3 home = WorldOf(Part(0));
    const Vector2 plate = ScreenOf("Canvas/Plate");
    Drag(Part(0), Vector2{plate.x + 216.5f, plate.y});  // just over 3 units
    EXPECT_EQ(WorldOf(Part(0)), home);
    EXPECT_TRUE(Draggable(Part(0)));
    EXPECT_EQ(Plating().curCount, 0);
    EXPECT_EQ(PlateSprite(), "bowl");
    EXPECT_FALSE(Active(Part(1)));
    EXPECT_EQ(Started("revealSrc"), 0);
    driver.Advance(1);
    EXPECT_FALSE(Active("Canvas/Hand"));  // the hint comes back only with the next part

    // At 72 pixels to a unit this is 2.99 units, inside the limit, while the 216.5 above is 3.01.
    Drag(Part(0), Vector2{plate.x + 215.5f, plate.y});
    EXPECT_EQ(Plating().curCount, 1);
}

// The placed part shrinks for 0.75 s where it stood; a finger on it then must not place it again.
TEST_F(PlateItemSetupTest, APlacedPartCannotBePlacedAgainWhileItShrinks) {
    Load();
    Place(0);
    ASSERT_TRUE(Active(Part(0)));
    // Two frames keep the second drag well inside the shrink, while the part is still active.
    driver.Frames(2);
    Drag(Part(0), "Canvas/Plate");
    EXPECT_EQ(Plating().curCount, 1);
    EXPECT_EQ(PlateSprite(), "item");
    EXPECT_EQ(Started("revealSrc"), 1);
}

TEST_F(PlateItemSetupTest, TheScoopIsCarriedForItsPartAndHiddenWhenItLands) {
    Load();
    Place(0);
    ASSERT_TRUE(UntilDraggable(1));
    const Vector3 partHome = WorldOf(Part(1));
    const Vector3 scoopHome = WorldOf("Canvas/Scoop");
    driver.Press(ScreenOf(Part(1)));
    // The finger stays down for the checks below, because the release hides the scoop and sends it
    // home.
    driver.MoveTo(ScreenOf("Canvas/Plate"));
    EXPECT_TRUE(Active("Canvas/Scoop"));
    EXPECT_EQ(At("Canvas/Scoop").transform().GetSiblingIndex(), At("Canvas").transform().childCount() - 1);
    EXPECT_NEAR(WorldOf("Canvas/Scoop").y, WorldOf("Canvas/Plate").y, 1e-3f);
    EXPECT_EQ(WorldOf(Part(1)), partHome);
    driver.Release();
    EXPECT_FALSE(Active("Canvas/Scoop"));
    EXPECT_EQ(WorldOf("Canvas/Scoop"), scoopHome);
    EXPECT_TRUE(Tweening(Part(1)));
    EXPECT_EQ(Plating().curCount, 2);
}

TEST_F(PlateItemSetupTest, AMisnamedPartIsReportedAndNeverPlaced) {
    Load();
    // From here on the path Part(0) no longer finds the object, so a plain wait past 0.8 s
    // replaces UntilDraggable and the finger is aimed at the object itself.
    At(Part(0)).name = "Cheese";
    driver.Advance(0.9f);
    const SceneObject& cheese = At("Canvas/Table/Cheese");
    const Vector3 home = cheese.transform().position();
    LogCapture log;
    driver.Drag(*driver.ScreenPointOf(cheese), ScreenOf("Canvas/Plate"));
    EXPECT_TRUE(log.Contains("the item 'Canvas/Table/Cheese' is not named by a whole number"));
    EXPECT_EQ(Plating().curCount, 0);
    EXPECT_EQ(cheese.transform().position(), home);
    EXPECT_EQ(PlateSprite(), "bowl");
}

TEST_F(PlateItemSetupTest, TooFewPlatePicturesAreNamedAtStart) {
    LoadUnstarted();
    // Three parts need four pictures, one for the empty plate and one after each part.
    Plating().plateItemSpr.pop_back();
    LogCapture log;
    driver.Frame();
    EXPECT_TRUE(log.Contains("PlateItemSetup on 'Plating': 3 table items need 4 plateItemSpr"));
}

TEST_F(PlateItemSetupTest, PlaysThroughUnderTheScenarioRunner) {
    steptest::ExpectEveryScriptPasses(steptest::StepFixture("plate"), steptest::StepFixture("plate") / kScene);
}

}  // namespace
