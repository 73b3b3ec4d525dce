/*
 * Plays the potato ball step through its three stages: rubbing scoops into balls on the table,
 * taking balls through two bowls to the tray, and frying. The shaping tests go through
 * ScoopOntoTable and Rub, while the coating and frying tests enter their stage directly by calling
 * the step's own method. Results are read from the scene, from the step's public counters and from
 * the recorded sounds, whose counts run on from the start of the test.
 */
#include <gtest/gtest.h>

#include "game/steps/PotatoBall.h"
#include "game/steps/StepScene.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

class PotatoBallTest : public steptest::StepScene {
protected:
    void SetUp() override {
        LoadScene(steptest::StepFixture("potato") / "PotatoBall.json");
        driver.Advance(0.5f);  // the settings panel has found the audio player
    }
    PotatoBall& Step() const { return Get<PotatoBall>("PotatoBall"); }

    void ScoopOntoTable() { Drag("Canvas/Mixture/2", "Canvas/Table"); }
    // One finger on the lump, then `strokes` moves of 20 pixels to and fro, each a drag event.
    void Rub(int strokes, bool lift = true) {
        const Vector2 at = ScreenOf("Canvas/Table/0");
        driver.Press(at);
        // Even strokes go to +20 and odd ones back to 0, so each move really changes the position
        // and an even number ends where the press was.
        for (int i = 0; i < strokes; ++i) driver.MoveTo({at.x + (i % 2 == 0 ? 20.0f : 0.0f), at.y}, 1);
        if (lift) driver.Release();
    }
    void FormBall() {
        ScoopOntoTable();
        // A ball needs about 95 strokes; the few left over find no lump and change nothing.
        Rub(100);
    }
    // Each bowl shows the ball as an object of its own, so every drag starts from a different one:
    // the ball itself, then 1 in the first bowl, then 2 in the second.
    void Coat(const std::string& ball) {
        Drag(ball, "Canvas/MixBowl1");
        Drag("Canvas/MixBowl1/1", "Canvas/MixBowl2");
        Drag("Canvas/MixBowl2/2", "Canvas/Tray");
    }
    std::string TraySprite() const { return Get<Image>("Canvas/Tray/Coated").sprite->name; }
};

TEST_F(PotatoBallTest, AScoopOnTheTableBecomesABallAfterAboutNinetyFiveStrokes) {
    ScoopOntoTable();
    ASSERT_TRUE(Step().StartShape);
    EXPECT_FALSE(Draggable("Canvas/Mixture/2"));

    // Each stroke moves both alphas by 0.01, so 94 strokes give 0.94 for the ball and 0.06 for the
    // lump, just short of done. The finger stays down so that the next two moves continue the same
    // rub.
    Rub(94, false);
    EXPECT_NEAR(GroupAlpha("Canvas/Table/Ball"), 0.94f, 1e-4f);
    EXPECT_NEAR(GroupAlpha("Canvas/Table/0"), 0.06f, 1e-4f);
    EXPECT_FALSE(Active("Canvas/Shaped/Ball0"));
    driver.MoveTo(ScreenOf("Canvas/Table/0", 30, 0), 1);
    driver.MoveTo(ScreenOf("Canvas/Table/0"), 1);
    driver.Release();

    EXPECT_TRUE(Active("Canvas/Shaped/Ball0"));
    EXPECT_FALSE(Step().StartShape);
    EXPECT_EQ(Step().ShapeCount, 1);
    EXPECT_EQ(GroupAlpha("Canvas/Table/Ball"), 0);
    EXPECT_TRUE(Draggable("Canvas/Mixture/2"));
    EXPECT_TRUE(Active("Canvas/Hand"));
    EXPECT_TRUE(Tweening("Canvas/Hand"));
    EXPECT_EQ(Step().CurrObj.get(), &At("Canvas/Table/0"));
    EXPECT_EQ(WorldOf("Canvas/Table/0"), WorldOf("Canvas/Table"));  // rubbing moves nothing
}

TEST_F(PotatoBallTest, RubbingWithoutALumpOnlyStartsAndStopsTheRubbingSound) {
    FormBall();
    // Forming the ball has already started and stopped the sound, so only the difference from
    // these counts matters.
    const int rubSounds = Started("particleSrc1", "pour4");
    const int stops = Stopped("btnClickSrc");
    const float lump = GroupAlpha("Canvas/Table/0");
    // More strokes than a ball needs, so a second one would form here if rubbing counted without a
    // lump.
    Rub(120);
    EXPECT_EQ(Started("particleSrc1", "pour4"), rubSounds + 1);
    EXPECT_EQ(Stopped("btnClickSrc"), stops + 1);
    EXPECT_EQ(GroupAlpha("Canvas/Table/Ball"), 0);
    EXPECT_EQ(GroupAlpha("Canvas/Table/0"), lump);
    EXPECT_EQ(Step().ShapeCount, 1);
}

TEST_F(PotatoBallTest, AScoopMustLandWithinThreeUnitsOfTheTableOnThePlane) {
    const Vector3 bowl = WorldOf("Canvas/Mixture/2");
    // 3.2 units away, and then 2.9 units along x with the depth ignored.
    Drag("Canvas/Mixture/2", ScreenOf("Canvas/Table", 230, 0));
    EXPECT_FALSE(Step().StartShape);
    EXPECT_FALSE(Active("Canvas/Table/0"));
    EXPECT_TRUE(Draggable("Canvas/Mixture/2"));
    EXPECT_EQ(WorldOf("Canvas/Mixture/2"), bowl);
    EXPECT_EQ(Started("dropSrc"), 0);
    EXPECT_FALSE(Active("Canvas/Scoop"));  // back in the bowl, not left where the child let go

    At("Canvas/Table").transform().localPosition.z = 400;  // 5.6 units behind the canvas plane
    // With the depth counted the distance would be about 6.3 units, from 2.9 across and 5.6 back,
    // and the scoop would be refused.
    Drag("Canvas/Mixture/2", ScreenOf("Canvas/Table", 209, 0));
    EXPECT_TRUE(Step().StartShape);
    EXPECT_TRUE(Active("Canvas/Table/0"));
    EXPECT_EQ(Started("dropSrc", "drop"), 1);
    EXPECT_EQ(WorldOf("Canvas/Mixture/2"), bowl);
}

TEST_F(PotatoBallTest, ThreeBallsBringTheShapingNextButtonAndTheThirdStaysOnTheTable) {
    FormBall();
    FormBall();
    EXPECT_TRUE(Active("Canvas/Shaped/Ball1"));
    EXPECT_FALSE(Active("Canvas/ShapeNext"));
    FormBall();
    EXPECT_TRUE(Active("Canvas/ShapeNext"));
    // Only the first two balls move to the Shaped objects and are counted; the third keeps its
    // alpha of 1 on the table, and the mixture stays locked against a fourth scoop.
    EXPECT_EQ(Step().ShapeCount, 2);
    EXPECT_EQ(GroupAlpha("Canvas/Table/Ball"), 1);
    EXPECT_FALSE(Active("Canvas/Hand"));
    EXPECT_FALSE(Draggable("Canvas/Mixture/2"));
}

TEST_F(PotatoBallTest, EachBallGoesThroughBothBowlsInOrderAndTheTrayCountsThem) {
    // Opens the coating stage directly, with no balls shaped first.
    Step().ArrowFun1();
    // Refused: bowl 2 before bowl 1, and a second ball into bowl 1 while one is in bowl 1 or 2.
    Drag("Canvas/FirstBowl/C/0", "Canvas/MixBowl2");
    EXPECT_TRUE(Active("Canvas/FirstBowl/C/0"));
    Drag("Canvas/FirstBowl/C/0", "Canvas/MixBowl1");
    EXPECT_TRUE(Active("Canvas/MixBowl1/1"));
    Drag("Canvas/FirstBowl/B/0", "Canvas/MixBowl1");
    EXPECT_TRUE(Active("Canvas/FirstBowl/B/0"));
    Drag("Canvas/MixBowl1/1", "Canvas/MixBowl2");
    // Bowl 1 is empty again, yet it still refuses: the first ball has to reach the tray before the
    // next may start.
    Drag("Canvas/FirstBowl/B/0", "Canvas/MixBowl1");
    EXPECT_TRUE(Active("Canvas/FirstBowl/B/0"));
    EXPECT_FALSE(Active("Canvas/MixBowl1/1"));
    Drag("Canvas/MixBowl2/2", "Canvas/Tray");
    EXPECT_EQ(Step().MixCount, 1);
    EXPECT_EQ(TraySprite(), "item");
    // One sound for each accepted drop: bowl 1, bowl 2 and tray. The three refused drops are
    // silent.
    EXPECT_EQ(Started("dropSrc"), 3);

    // Bowl 2 takes no second ball, however the first one got there.
    At("Canvas/MixBowl1/1").SetActive(true);
    // Both balls are shown by hand, since dragging cannot bring this about: bowl 1 takes nothing
    // while bowl 2 is full.
    At("Canvas/MixBowl2/2").SetActive(true);
    Drag("Canvas/MixBowl1/1", "Canvas/MixBowl2");
    EXPECT_TRUE(Active("Canvas/MixBowl1/1"));
    EXPECT_EQ(Started("dropSrc"), 3);
    // Both bowls must be empty again, or the next ball would be refused at bowl 1.
    At("Canvas/MixBowl1/1").SetActive(false);
    At("Canvas/MixBowl2/2").SetActive(false);

    Coat("Canvas/FirstBowl/B/0");
    EXPECT_EQ(TraySprite(), "bowl");
    EXPECT_TRUE(Tweening("Canvas/Hand"));
    EXPECT_FALSE(Active("Canvas/MixNextBtn"));
    Coat("Canvas/FirstBowl/A/0");
    EXPECT_EQ(TraySprite(), "next");
    EXPECT_TRUE(Active("Canvas/MixNextBtn"));
    EXPECT_FALSE(Active("Canvas/Hand"));
    // Three balls with three accepted drops each.
    EXPECT_EQ(Started("dropSrc"), 9);
}

TEST_F(PotatoBallTest, ACoatingDragLiftsTheBallAboveEverythingAndPutsItBackInItsPlace) {
    SceneObject& ball = At("Canvas/FirstBowl/C/0");  // the topmost of the three
    const Vector3 home = ball.transform().position();
    driver.Press(ScreenOf("Canvas/FirstBowl/C/0"));
    driver.MoveTo(ScreenOf("Canvas/MixBowl1", 80, 0));  // 1.1 units from the bowl
    // While dragged, the ball hangs under the drag layer. The release must restore parent, sibling
    // index and position together, or the ball would be drawn or found in the wrong place.
    EXPECT_EQ(ball.transform().parent(), &At("Canvas/DragLayer").transform());
    driver.Release();
    EXPECT_EQ(ball.transform().parent(), &At("Canvas/FirstBowl/C").transform());
    EXPECT_EQ(ball.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(ball.transform().position(), home);
    EXPECT_TRUE(ball.activeSelf());
    EXPECT_FALSE(Active("Canvas/MixBowl1/1"));
    EXPECT_EQ(Started("dropSrc"), 0);
}

TEST_F(PotatoBallTest, FryingShowsTheEndButtonWhenTheFiveSecondBarIsFull) {
    Step().StartFry();
    EXPECT_TRUE(Active("Canvas/Loader"));
    EXPECT_TRUE(Active("Canvas/Fried"));
    driver.Advance(2.5f);
    EXPECT_NEAR(At("Canvas/Loader/Bar").transform().localScale.x, 0.5f, 0.02f);
    // The fade takes 4 s and the bar 5 s, so after 2.5 s the picture is at 0.625 and the bar at
    // 0.5.
    EXPECT_NEAR(Get<Image>("Canvas/Fried").GetRenderAlpha(), 2.5f / 4, 0.02f);
    // Brings the total to 4.95 s, just before the bar is full; the 0.1 s after it makes 5.05 s.
    driver.Advance(2.45f);
    EXPECT_FALSE(Active("Canvas/FinalNextBtn"));
    driver.Advance(0.1f);
    EXPECT_TRUE(Active("Canvas/FinalNextBtn"));
    EXPECT_FALSE(Active("Canvas/Loader"));
    EXPECT_EQ(Get<Image>("Canvas/Fried").GetRenderAlpha(), 1);
}

TEST_F(PotatoBallTest, MissingSceneDataIsNamedWhenTheStepStarts) {
    LogCapture log;
    // The scene from SetUp has already started, so a fresh one is loaded and its lists are cut
    // before the first frame runs Start.
    LoadScene(steptest::StepFixture("potato") / "PotatoBall.json");
    Step().ShapeObj.pop_back();
    Step().MixSpr.clear();
    driver.Frame();
    EXPECT_TRUE(log.Contains("PotatoBall on 'PotatoBall': ShapeObj has 1 entries, needs 2"));
    EXPECT_TRUE(log.Contains("PotatoBall on 'PotatoBall': MixSpr has 0 entries, needs 3"));
}

TEST_F(PotatoBallTest, EveryScriptPlaysTheStepThrough) {
    steptest::ExpectEveryScriptPasses(steptest::StepFixture("potato") / "scripts",
                                      steptest::StepFixture("potato") / "PotatoBall.json");
}

}  // namespace
