/*
 * Plays the stove-cooking step with taps and drags and checks its timing, hints, sounds and drop
 * distances. A Variant holds what differs between recipes, and the parameterised suite runs the
 * same three tests on each one, while the plain suite looks closely at single recipes. A run has a
 * fixed order: load, tap the knob, drop the ingredients as they are offered, wait for the knob to
 * take clicks again, tap it, then take the food to the plate with the spoon. The fixture's helpers
 * each cover one leg of that path.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/steps/RunUntil.h"
#include "game/steps/StepScene.h"
#include "game/steps/StoveCook.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

using namespace platform;

namespace {

struct Variant {
    const char* name;
    const char* folder;
    const char* scene;
    std::vector<const char*> ingredients;  // in the order they are offered
    // Game time from the drop of the last ingredient until the knob takes clicks again, checked to
    // within one and a half frames.
    float knobWakesAfterLastDrop;

    // GoogleTest finds this by argument-dependent lookup, so a failing case prints the recipe's
    // name and not the raw bytes of the struct.
    friend void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }
};

const Variant kOmlet{"Omlet", "stove_omlet", "StoveOmlet.json", {"Canvas/Table/0", "Canvas/Table/1"}, 8.6f};
const Variant kBurger{"Burger", "stove_burger", "StoveBurger.json", {"Canvas/Table/0", "Canvas/Table/2"}, 7.0f};
const Variant kCarrot{"Carrot", "stove_carrot", "StoveCarrot.json", {"Canvas/Table/1"}, 8.6f};

class StoveCookTest : public steptest::StepScene {
protected:
    // Runs no frames of its own after loading, so a test can still change the stove's fields
    // before the first Advance.
    void LoadUnstarted(const Variant& v) { LoadScene(steptest::StepFixture(v.folder) / v.scene); }
    void Load(const Variant& v) {
        LoadUnstarted(v);
        driver.Advance(0.5f);  // the settings panel has found the audio player
    }

    StoveCook& Stove() const { return Get<StoveCook>("Stove"); }
    double Now() const { return engine.world.time.time; }
    // Serves as the sign that the food is done: the knob refuses clicks while ingredients are
    // being offered and takes them again after cooking.
    bool KnobTakesClicks() const { return Get<Button>("Canvas/Knob").IsInteractable(); }

    template <class Done>
    bool Until(Done done) {
        // The limit of 12 has to stay above the longest knob delay in the variants, 8.6, or a
        // correct run would time out.
        return steptest::RunUntil(driver, 12, done);
    }
    void Offered(const std::string& ingredient) {
        // An ingredient waits at scale 0 and counts as offered once its x scale is exactly 1. A
        // failed ASSERT leaves just this helper, so the calling test carries on and may report
        // further failures that follow from this one.
        ASSERT_TRUE(Until([&] { return At(ingredient).transform().localScale.x == 1; }))
            << ingredient << " was never offered";
    }
    void Serve() {
        ASSERT_TRUE(Until([&] { return KnobTakesClicks(); }));
        driver.Tap(ScreenOf("Canvas/Knob"));
        driver.Advance(0.8f);
        // The spoon's food marker sits 70 pixels to the left of its centre, so aiming 70 pixels
        // right of the food puts the marker on it.
        driver.Drag(ScreenOf("Canvas/Spoon"), ScreenOf("Canvas/Pan/Cooked", 70, 0));
        Drag("Canvas/Spoon", "Canvas/ServingPlate");
    }
    // A frame or two into its first pass, a hint is still within 0.2 units of where it started.
    void ExpectHandStartsAt(const std::string& from) const {
        EXPECT_TRUE(Active("Canvas/Hand"));
        EXPECT_TRUE(Tweening("Canvas/Hand"));
        const Vector3 hand = WorldOf("Canvas/Hand"), start = WorldOf(from);
        EXPECT_NEAR(hand.x, start.x, 0.2f) << from;
        EXPECT_NEAR(hand.y, start.y, 0.2f) << from;
    }
};

// Kept apart from StoveCookTest because TEST_P needs a parameter, while the TEST_F cases below
// choose their recipe themselves.
class StoveRecipeTest : public StoveCookTest, public testing::WithParamInterface<Variant> {};

TEST_P(StoveRecipeTest, CooksAfterTheLastIngredientAndTheKnobWakesWhenTheFoodIsDone) {
    Load(GetParam());
    driver.Tap(ScreenOf("Canvas/Knob"));
    for (const char* ingredient : GetParam().ingredients) {
        Offered(ingredient);
        EXPECT_FALSE(KnobTakesClicks());
        Drag(ingredient, "Canvas/Pan/Raw");
        EXPECT_FALSE(Draggable(ingredient));
    }
    // Read straight after the loop's final drop, because the expected delay counts from there and
    // not from the first knob tap.
    const double lastDrop = Now();
    ASSERT_TRUE(Until([&] { return KnobTakesClicks(); }));
    // The tolerance is 1.5 / 60 = 0.025, one and a half frames at 60 per second, since the wake is
    // noticed only between frames.
    EXPECT_NEAR(Now() - lastDrop, GetParam().knobWakesAfterLastDrop, 1.5 / 60);
    EXPECT_TRUE(Active("Canvas/KnobArrow"));
    EXPECT_FLOAT_EQ(At("Canvas/Loader/Bar").transform().localScale.x, 1);
    Serve();
    EXPECT_TRUE(Active("Canvas/NextBtn"));
    EXPECT_TRUE(Active("Canvas/ServingPlate/Food"));
}

TEST_P(StoveRecipeTest, TheHintStartsOnWhatIsOfferedNext) {
    Load(GetParam());
    driver.Tap(ScreenOf("Canvas/Knob"));
    for (const char* ingredient : GetParam().ingredients) {
        ASSERT_TRUE(Until([&] { return Active("Canvas/Hand"); }));
        ExpectHandStartsAt(ingredient);
        driver.Advance(0.8f);
        Drag(ingredient, "Canvas/Pan/Raw");
        // The drop itself hides the hint, with no frame run in between by this test, so the next
        // wait in the loop can't be satisfied by the old hint.
        EXPECT_FALSE(Active("Canvas/Hand"));
    }
    ASSERT_TRUE(Until([&] { return KnobTakesClicks(); }));
    driver.Tap(ScreenOf("Canvas/Knob"));
    ExpectHandStartsAt("Canvas/Spoon");
}

TEST_P(StoveRecipeTest, PlaysThroughUnderTheScenarioRunner) {
    const auto folder = steptest::StepFixture(GetParam().folder);
    steptest::ExpectEveryScriptPasses(folder, folder / GetParam().scene);
}

// The generator ends each test's name with the recipe, such as Omlet, so names in the table must
// be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Recipes, StoveRecipeTest, testing::Values(kOmlet, kBurger, kCarrot),
                         [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

TEST_F(StoveCookTest, TheSoundsOfTheStove) {
    Load(kOmlet);
    driver.Tap(ScreenOf("Canvas/Knob"));
    EXPECT_EQ(Started("dropSrc", "drop"), 1);
    EXPECT_EQ(Started("particleSrc2", "pour3"), 1);  // effect clip 3, the fire
    Offered("Canvas/Table/0");
    Drag("Canvas/Table/0", "Canvas/Pan/Raw");
    EXPECT_EQ(Started("particleSrc1", "pour0"), 1);  // effect clip 0, the pour
    // Taken before the wait, so the check below counts the one stop that ends the pour and no
    // earlier ones.
    const int clickStops = Stopped("btnClickSrc");
    driver.Advance(2.65f);
    EXPECT_EQ(Stopped("btnClickSrc"), clickStops + 1);  // the pour is over

    Offered("Canvas/Table/1");
    Drag("Canvas/Table/1", "Canvas/Pan/Raw");
    ASSERT_TRUE(Until([&] { return KnobTakesClicks(); }));
    // The fire sound runs on through both ingredients and the whole cooking; the second knob tap
    // is what stops it.
    EXPECT_EQ(Stopped("particleSrc2"), 0);
    driver.Tap(ScreenOf("Canvas/Knob"));
    EXPECT_EQ(Stopped("particleSrc2"), 1);
    // Counts starts of any clip since loading: one from the first knob tap, and just one more over
    // both ingredient drops and this second tap.
    EXPECT_EQ(Started("dropSrc"), 2);
    driver.Advance(0.8f);
    driver.Drag(ScreenOf("Canvas/Spoon"), ScreenOf("Canvas/Pan/Cooked", 70, 0));
    EXPECT_EQ(Started("dropSrc"), 3);  // the catch
    EXPECT_EQ(Started("revealSrc"), 0);
    Drag("Canvas/Spoon", "Canvas/ServingPlate");
    EXPECT_EQ(Started("revealSrc", "reveal"), 1);
    EXPECT_EQ(WorldOf("Canvas/Reward Particle"), WorldOf("Canvas/ServingPlate/Food"));
}

TEST_F(StoveCookTest, ThePattyDropSoundsAndItsPlateShrinksAway) {
    Load(kBurger);
    driver.Tap(ScreenOf("Canvas/Knob"));
    Offered("Canvas/Table/0");
    Drag("Canvas/Table/0", "Canvas/Pan/Raw");
    Offered("Canvas/Table/2");
    // Counted after the patty is offered, so the difference below belongs to its drop alone.
    const int drops = Started("dropSrc");
    Drag("Canvas/Table/2", "Canvas/Pan/Raw");
    EXPECT_EQ(Started("dropSrc"), drops + 1);
    EXPECT_EQ(Started("particleSrc1"), 1);  // only the oil pours
    // The plate stays active after the drop, though it can no longer be dragged, and shrinks to
    // scale 0 within the next 0.8 seconds.
    EXPECT_TRUE(Active("Canvas/Table/2"));
    EXPECT_FALSE(Draggable("Canvas/Table/2"));
    driver.Advance(0.8f);
    EXPECT_EQ(At("Canvas/Table/2").transform().localScale.x, 0);
}

// The catch is judged on every drag event, from the food marker on the spoon, and only while the cooked
// food shows in the pan.
TEST_F(StoveCookTest, TheSpoonCatchesTheFoodWhenItsMarkerComesWithinHalfAUnit) {
    Load(kOmlet);
    StoveCook& stove = Stove();
    const Vector2 food = ScreenOf("Canvas/Pan/Cooked");
    // Calls the stove's drag handler directly, once per position, so each check judges one exact
    // distance with no positions in between.
    auto dragSpoonTo = [&](Vector2 screen) {
        engine.input.SetPointer(screen);
        stove.onDragTool();
    };
    // Before the cooking the food is not there to catch, wherever the spoon goes.
    stove.beginDragTool(At("Canvas/Spoon"));
    // This puts the marker right on the food's place, so distance can't be what prevents the catch
    // here.
    dragSpoonTo({food.x + 70, food.y});
    EXPECT_FALSE(stove.isCatched);
    stove.EndDragTool();

    driver.Tap(ScreenOf("Canvas/Knob"));
    for (const char* ingredient : kOmlet.ingredients) {
        Offered(ingredient);
        Drag(ingredient, "Canvas/Pan/Raw");
    }
    ASSERT_TRUE(Until([&] { return KnobTakesClicks(); }));
    driver.Tap(ScreenOf("Canvas/Knob"));
    driver.Advance(0.8f);

    stove.beginDragTool(At("Canvas/Spoon"));
    // At 72 pixels to a unit, the marker is 37 / 72 = 0.514 units off, just outside the reach of
    // 0.5; two pixels less gives 35 / 72 = 0.486 and catches.
    dragSpoonTo({food.x + 70 + 37, food.y});  // 0.514 units
    EXPECT_FALSE(stove.isCatched);
    EXPECT_TRUE(Active("Canvas/Pan/Cooked"));
    dragSpoonTo({food.x + 70 + 35, food.y});  // 0.486 units
    EXPECT_TRUE(stove.isCatched);
    EXPECT_FALSE(Active("Canvas/Pan/Cooked"));
    EXPECT_TRUE(Active("Canvas/Spoon/Food"));
    ExpectHandStartsAt("Canvas/Spoon/Food");
    // Remembered at the catch, because a release too far from the plate brings the spoon back
    // here, still holding the food.
    const Vector3 caught = WorldOf("Canvas/Spoon");
    dragSpoonTo(ScreenOf("Canvas/ServingPlate", -150 + 70, 0));  // the food 2.08 units from the plate
    stove.EndDragTool();
    EXPECT_EQ(WorldOf("Canvas/Spoon"), caught);
    EXPECT_TRUE(stove.isCatched);
    EXPECT_FALSE(Active("Canvas/ServingPlate/Food"));

    stove.beginDragTool(At("Canvas/Spoon"));
    // The plate's reach is bracketed around 2 units: 150 / 72 = 2.08 was refused above, and 142 /
    // 72 = 1.97 serves the food.
    dragSpoonTo(ScreenOf("Canvas/ServingPlate", -142 + 70, 0));  // 1.97 units
    stove.EndDragTool();
    EXPECT_TRUE(Active("Canvas/ServingPlate/Food"));
    EXPECT_FALSE(Active("Canvas/Spoon"));
    EXPECT_FALSE(Active("Canvas/Hand"));
}

TEST_F(StoveCookTest, AnIngredientLetGoThreeUnitsFromThePanComesBackAndNothingElseHappens) {
    Load(kOmlet);
    driver.Tap(ScreenOf("Canvas/Knob"));
    Offered("Canvas/Table/0");
    const Vector3 home = WorldOf("Canvas/Table/0");
    const Vector2 pan = ScreenOf("Canvas/Pan/Raw");
    // The pan's limit is 3 units: 217 / 72 = 3.01 misses and sends the ingredient home, while 215
    // / 72 = 2.99, tried at the end, counts as a drop.
    Drag("Canvas/Table/0", Vector2{pan.x, pan.y + 217});
    EXPECT_EQ(WorldOf("Canvas/Table/0"), home);
    EXPECT_TRUE(Draggable("Canvas/Table/0"));
    EXPECT_FALSE(Active("Canvas/Pan/OilPour"));
    EXPECT_EQ(Started("particleSrc1"), 0);
    // Gives a wrongly accepted drop time to show itself, either as a hint or as the next
    // ingredient growing from scale 0.
    driver.Advance(3);
    EXPECT_FALSE(Active("Canvas/Hand"));
    EXPECT_EQ(At("Canvas/Table/1").transform().localScale.x, 0);
    Drag("Canvas/Table/0", Vector2{pan.x, pan.y + 215});
    EXPECT_TRUE(Active("Canvas/Pan/OilPour"));
}

TEST_F(StoveCookTest, AnUnknownRecipeIsReportedAndItsStoveOffersNothing) {
    LoadUnstarted(kOmlet);
    // Must be set before any frame runs, since the name is checked within the first half second;
    // the log capture has to exist by then too.
    Stove().levelName = "Pancake";
    LogCapture log;
    driver.Advance(0.5f);
    EXPECT_TRUE(log.Contains("StoveCook on 'Stove': levelName 'Pancake' is none of Omlet, Burger, Carrot"));
    driver.Tap(ScreenOf("Canvas/Knob"));
    // The knob still lights the stove, so an unknown name stops the offers and hints but not the
    // knob's own effect.
    EXPECT_TRUE(Active("Canvas/Pan/Smoke"));
    driver.Advance(3);
    EXPECT_EQ(At("Canvas/Table/0").transform().localScale.x, 0);
    EXPECT_EQ(At("Canvas/Table/1").transform().localScale.x, 0);
    EXPECT_FALSE(Active("Canvas/Hand"));
}

}  // namespace
