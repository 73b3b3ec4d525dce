/*
 * Plays the salmon step: frying under a five second bar, carrying four pieces with the spoon from
 * pan to tray, then putting two toppings on the fish. The spoon holds one piece at a time, and the
 * step's count goes up with each piece taken from the pan. Carrying tests call Fry first, because
 * the spoon and the tray appear only when the bar is full, while the topping test enters its stage
 * directly.
 */
#include <gtest/gtest.h>

#include "game/steps/SalmonTeriyaki.h"
#include "game/steps/StepScene.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

const std::string kSpoon = "Canvas/SpoonRest/0";
// A child of the spoon, shown while the spoon is loaded. The reach to the pan is measured from
// here and not from the spoon's own position.
const std::string kCarried = "Canvas/SpoonRest/0/Piece";

class SalmonTeriyakiTest : public steptest::StepScene {
protected:
    void SetUp() override {
        LoadScene(steptest::StepFixture("salmon") / "SalmonTeriyaki.json");
        driver.Advance(0.5f);  // the settings panel has found the audio player
    }
    SalmonTeriyaki& Step() const { return Get<SalmonTeriyaki>("Salmon"); }
    void Fry() {
        Step().startFry();
        // A little over the 5 s of the bar, so the spoon and the tray are there when this returns.
        driver.Advance(5.1f);
    }
    std::string Sprite(const std::string& path) const { return Get<Image>(path).sprite->name; }
    // The four pieces on the tray must change together; a failure prints the index of the piece
    // that did not.
    void ExpectFishLooks(const std::string& sprite) const {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Sprite("Canvas/Tray/Piece" + std::to_string(i)), sprite) << i;
    }
};

TEST_F(SalmonTeriyakiTest, TheSpoonComesWhenTheFiveSecondBarIsFull) {
    Step().startFry();
    EXPECT_TRUE(Active("Canvas/Loader"));
    driver.Advance(2);
    // After 2 s the 5 s bar stands at 0.4, while the pieces, which fade in over 4 s, are at 0.5.
    EXPECT_NEAR(At("Canvas/Loader/Bar").transform().localScale.x, 0.4f, 0.02f);
    EXPECT_NEAR(Get<Image>("Canvas/Pan/Piece2").GetRenderAlpha(), 0.5f, 0.02f);
    // Stops at 4.95 s, when nothing may have changed yet; the next 0.1 s passes the 5 s mark.
    driver.Advance(2.95f);
    EXPECT_TRUE(Active("Canvas/Loader"));
    EXPECT_TRUE(Active("Canvas/Pan/Raw"));
    EXPECT_FALSE(Active(kSpoon));
    EXPECT_FALSE(Active("Canvas/Tray"));
    driver.Advance(0.1f);
    EXPECT_FALSE(Active("Canvas/Loader"));
    EXPECT_FALSE(Active("Canvas/Pan/Raw"));
    EXPECT_TRUE(Active(kSpoon));
    EXPECT_TRUE(Active("Canvas/Tray"));
    EXPECT_TRUE(Tweening("Canvas/Hand"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Get<Image>("Canvas/Pan/Piece" + std::to_string(i)).GetRenderAlpha(), 1);
}

TEST_F(SalmonTeriyakiTest, TheSpoonCarriesOnePieceAtATimeFromThePanToTheTray) {
    Fry();
    const Vector3 rest = WorldOf(kSpoon);
    Drag(kSpoon, "Canvas/Tray");  // empty: nothing to lay down
    EXPECT_FALSE(Active("Canvas/Tray/Piece0"));
    EXPECT_EQ(Started("dropSrc"), 0);

    Drag(kSpoon, "Canvas/Pan");
    EXPECT_TRUE(Active(kCarried));
    EXPECT_EQ(Step().count, 1);
    Drag(kSpoon, "Canvas/Pan");  // loaded: no second piece
    EXPECT_EQ(Step().count, 1);
    EXPECT_TRUE(Active("Canvas/Pan/Piece1"));
    EXPECT_EQ(Started("dropSrc"), 1);
    EXPECT_EQ(WorldOf(kSpoon), rest);

    for (int piece = 0; piece < 4; ++piece) {
        // Piece 0 is already on the spoon from the drags above, so only the later pieces are
        // fetched here.
        if (piece > 0) Drag(kSpoon, "Canvas/Pan");
        EXPECT_FALSE(Active("Canvas/Pan/Piece" + std::to_string(piece))) << piece;
        // A carried piece shows neither in the pan nor on the tray, only on the spoon.
        EXPECT_FALSE(Active("Canvas/Tray/Piece" + std::to_string(piece))) << piece;
        Drag(kSpoon, "Canvas/Tray");
        EXPECT_TRUE(Active("Canvas/Tray/Piece" + std::to_string(piece))) << piece;
        EXPECT_FALSE(Active(kCarried)) << piece;
        EXPECT_EQ(Active("Canvas/NextBtn"), piece == 3) << piece;
    }
    EXPECT_FALSE(Active(kSpoon));
    EXPECT_FALSE(Active("Canvas/Hand"));
    // Four pieces, each with one sound when picked up and one when laid down; the refused drags
    // add none.
    EXPECT_EQ(Started("dropSrc"), 8);
}

// After a piece is laid on the tray the hand shows the way back from where the spoon rests, not from the
// tray where it was let go.
TEST_F(SalmonTeriyakiTest, TheHintBackToThePanStartsWhereTheSpoonRests) {
    Fry();
    const Vector3 rest = WorldOf(kSpoon), pan = WorldOf("Canvas/Pan");
    Drag(kSpoon, "Canvas/Pan");
    Drag(kSpoon, "Canvas/Tray");
    ASSERT_TRUE(Active("Canvas/Tray/Piece0"));
    int hints = 0;
    engine.tweens.ForEachPositionTween([&](const SceneObject& o, Vector3 from, Vector3 to, TweenLoop loop) {
        // Other objects may be moving too, and the hand may have tweens that run once; only its
        // looping tween is the hint.
        if (o.name != "Hand" || loop == TweenLoop::None) return;
        ++hints;
        EXPECT_NEAR(from.x, rest.x, 0.01f);
        EXPECT_NEAR(from.y, rest.y, 0.01f);
        EXPECT_NEAR(to.x, pan.x, 0.01f);
        EXPECT_NEAR(to.y, pan.y, 0.01f);
    });
    // Without this count the test would pass when no hint runs at all, and a leftover hint beside
    // the new one would go unnoticed.
    EXPECT_EQ(hints, 1);
}

TEST_F(SalmonTeriyakiTest, OneDropWithinReachOfPanAndTrayPicksUpAndDeliversAtOnce) {
    Fry();
    // The tray 3 units right of the pan, the release half-way: both are 1.5 units away on the plane.
    At("Canvas/Tray").transform().SetPosition(WorldOf("Canvas/Pan") + Vector3{3, 0, 0});
    const Vector3 marker = At(kCarried).transform().localPosition;
    // 108 pixels are 1.5 units at 72 to a unit. Taking off the marker's height brings the piece,
    // not the spoon, level with the pan.
    Drag(kSpoon, ScreenOf("Canvas/Pan", 108, -marker.y));
    EXPECT_EQ(Step().count, 1);
    EXPECT_FALSE(Active("Canvas/Pan/Piece0"));
    // An empty spoon lays nothing down, so the pan has to be handled before the tray within the
    // same release.
    EXPECT_TRUE(Active("Canvas/Tray/Piece0"));
    EXPECT_FALSE(Active(kCarried));
    EXPECT_EQ(Started("dropSrc"), 2);
}

TEST_F(SalmonTeriyakiTest, TheSpoonMustBeWithinTwoUnitsOfThePanOnThePlane) {
    Fry();
    const float up = At(kCarried).transform().localPosition.y;
    Drag(kSpoon, ScreenOf("Canvas/Pan", 146, -up));  // the piece 2.03 units away
    EXPECT_EQ(Step().count, 0);
    At("Canvas/Pan").transform().localPosition.z = 300;  // 4.2 units behind the canvas plane
    // With the depth counted the piece would be about 4.6 units away, far beyond the limit of two.
    Drag(kSpoon, ScreenOf("Canvas/Pan", 142, -up));      // 1.97 units, the depth ignored
    EXPECT_EQ(Step().count, 1);
}

TEST_F(SalmonTeriyakiTest, TheToppingsChangeTheFishOneAfterTheOther) {
    // Opens the topping stage without frying; only the first topping can be dragged until it has
    // been used.
    Step().Arrowfun();
    EXPECT_TRUE(Tweening("Canvas/Hand"));
    EXPECT_FALSE(Draggable("Canvas/Toppings/1"));

    // Too far: only the moving picture goes; the topping stays on the table, still draggable.
    const Vector3 table = WorldOf("Canvas/Toppings/0");
    driver.Press(ScreenOf("Canvas/Toppings/0"));
    // 150 pixels are about 2.1 units from the fish.
    driver.MoveTo(ScreenOf("Canvas/Tray/Fish", 150, 0));
    EXPECT_TRUE(Active("Canvas/SaucePic"));
    EXPECT_EQ(WorldOf("Canvas/Toppings/0"), table);
    driver.Release();
    EXPECT_FALSE(Active("Canvas/SaucePic"));
    EXPECT_TRUE(Draggable("Canvas/Toppings/0"));
    ExpectFishLooks("item");
    // A failed drag leaves the hint hidden; it returns when the first topping lands and the second
    // one is unlocked.
    EXPECT_FALSE(Active("Canvas/Hand"));
    EXPECT_EQ(Started("dropSrc"), 0);

    Drag("Canvas/Toppings/0", "Canvas/Tray/Fish");
    ExpectFishLooks("bowl");
    EXPECT_FALSE(Draggable("Canvas/Toppings/0"));
    EXPECT_TRUE(Draggable("Canvas/Toppings/1"));
    EXPECT_TRUE(Tweening("Canvas/Hand"));
    EXPECT_FALSE(Active("Canvas/NextBtn"));

    Drag("Canvas/Toppings/1", "Canvas/Tray/Fish");
    ExpectFishLooks("next");
    EXPECT_FALSE(Draggable("Canvas/Toppings/1"));
    EXPECT_TRUE(Active("Canvas/NextBtn"));
    EXPECT_FALSE(Active("Canvas/HerbPic"));
    EXPECT_EQ(Started("dropSrc"), 2);
}

TEST_F(SalmonTeriyakiTest, MissingSceneDataIsNamedWhenTheStepStarts) {
    LogCapture log;
    // A second load gives a step that has not started, so the changes below are in place when the
    // first frame checks them.
    LoadScene(steptest::StepFixture("salmon") / "SalmonTeriyaki.json");
    Step().TrayObjArr.pop_back();
    Step().spriteArr.resize(1);
    // Moving the piece out leaves the spoon without a child, and from here on the path kCarried
    // finds nothing.
    At(kCarried).transform().SetParent(&At("Canvas").transform());
    driver.Frame();
    EXPECT_TRUE(log.Contains("SalmonTeriyaki on 'Salmon': TrayObjArr has 3 entries, needs 4"));
    EXPECT_TRUE(log.Contains("SalmonTeriyaki on 'Salmon': spriteArr has 1 entries, needs 2"));
    EXPECT_TRUE(log.Contains("the spoon 'Canvas/SpoonRest/0' has no child to carry the piece"));
}

TEST_F(SalmonTeriyakiTest, EveryScriptPlaysTheStepThrough) {
    // The scripts lie in a subfolder here, apart from the scene file they all play.
    steptest::ExpectEveryScriptPasses(steptest::StepFixture("salmon") / "scripts",
                                      steptest::StepFixture("salmon") / "SalmonTeriyaki.json");
}

}  // namespace
