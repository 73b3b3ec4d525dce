/*
 * Runs the vegetable-cutting step for several recipe numbers and checks its pictures, buttons,
 * sounds and log. Play chooses the recipe, loads the scene, lets a test alter the scene data and
 * then runs the first frames. From there the tests call cutVegatable in place of a swipe: each
 * call moves the current vegetable on by one picture, Skip leads from a finished vegetable to the
 * next, and the last cut of the last one ends the step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/shell/CommonManager.h"
#include "game/steps/StepScene.h"
#include "game/steps/VegetablesCutManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace {

class VegetablesCutManagerTest : public steptest::StepScene {
protected:
    // The order matters: the recipe number is in place before the scene loads, and prepare runs
    // before the first frames, where the data is checked.
    void Play(int recipe, const std::function<void(VegetablesCutManager&)>& prepare = {}) {
        CommonManager::receipeID = recipe;
        LoadScene(steptest::StepFixture("vegetables") / "VegetablesCut.json");
        if (prepare) prepare(Cutting());
        driver.Advance(0.4f);
    }
    // The recipe number is static and outlives the scene, so it is put back to 2 for whatever test
    // runs next in this process.
    void TearDown() override { CommonManager::receipeID = 2; }
    VegetablesCutManager& Cutting() const { return Get<VegetablesCutManager>("Cutting"); }
    std::string Picture(const std::string& path) const { return Get<platform::Image>(path).sprite->name; }
    // Counts each call of cutVegatable, also those that find nothing left to cut.
    int Cuts() const { return Started("specialSrc1", "effect1"); }  // one-shot effect 1
    bool EndButtonsShown() const { return Active("Canvas/NextBtn") && Active("Canvas/MoreBtn"); }

    platform::LogCapture log;
};

TEST_F(VegetablesCutManagerTest, ARecipeWithNothingToCutEndsAtOnceAndLaterSwipesOnlySound) {
    Play(1);
    EXPECT_TRUE(Active("Canvas/Panel1"));
    EXPECT_FALSE(Active("Canvas/Panel2"));
    EXPECT_TRUE(EndButtonsShown());
    EXPECT_FALSE(Active("Canvas/SwipeTxt"));
    EXPECT_FALSE(Active("Canvas/Skip"));
    driver.Advance(0.3f);  // the finish sound was asked for before the panel found the player
    EXPECT_EQ(Started("levelFinishSrc"), 1);
    Cutting().cutVegatable();
    EXPECT_EQ(Cuts(), 1);
    EXPECT_EQ(Cutting().cutCount, 0);
    // A recipe without vegetables is valid data, so it must end the step without a complaint in
    // the log.
    EXPECT_FALSE(log.Contains("VegetablesCutManager"));
}

TEST_F(VegetablesCutManagerTest, EverySwipeShowsTheNextStageAndTheLastVegetableEndsTheStepOnce) {
    Play(2);
    const struct {
        const char* vegetable;
        std::vector<std::string> stages;
    } recipe[] = {{"Canvas/Panel2/Carrot", {"bowl", "gear", "hand"}}, {"Canvas/Panel2/Tomato", {"music_off", "sound_on"}}};
    for (const auto& veg : recipe) {
        SCOPED_TRACE(veg.vegetable);
        // Compares addresses to spot the last entry, which works because the loop takes veg by
        // reference; a copy would never match.
        const bool more = &veg != &recipe[1];
        for (std::size_t cut = 0; cut < veg.stages.size(); ++cut) {
            EXPECT_FALSE(Active("Canvas/Skip"));
            Cutting().cutVegatable();
            EXPECT_EQ(Picture(veg.vegetable), veg.stages[cut]);
            EXPECT_FLOAT_EQ(At(veg.vegetable).transform().sizeDelta().x, 120);  // the stage picture's own size
        }
        EXPECT_FALSE(Active("Canvas/SwipeTxt"));
        if (more) {
            // Skip appears only when a vegetable is fully cut and another follows; after the last
            // one the end buttons come at once.
            EXPECT_TRUE(Active("Canvas/Skip"));
            EXPECT_FALSE(EndButtonsShown());
            Cutting().cutVegatable();  // fully cut: heard, nothing more
            EXPECT_EQ(Picture(veg.vegetable), "hand");
            driver.Tap(ScreenOf("Canvas/Skip"));
            EXPECT_FALSE(Active(veg.vegetable));
        }
    }
    EXPECT_FALSE(Active("Canvas/Skip"));
    EXPECT_TRUE(EndButtonsShown());
    EXPECT_EQ(Started("levelFinishSrc"), 1);

    // Swipes after the end neither cut the tomato again nor end the step a second time.
    for (int i = 0; i < 3; ++i) Cutting().cutVegatable();
    EXPECT_EQ(Picture("Canvas/Panel2/Tomato"), "sound_on");
    EXPECT_FALSE(Active("Canvas/Guides/Tomato/Cut0"));
    EXPECT_EQ(Started("levelFinishSrc"), 1);
    // Carrot 3 cuts plus 1 extra swipe, tomato 2 and 3 swipes after the end: 3 + 1 + 2 + 3 = 9
    // sounds.
    EXPECT_EQ(Cuts(), 9);
}

TEST_F(VegetablesCutManagerTest, ARedOnionIsLoggedByItsDigitAndItsOnlyCutEndsTheStep) {
    Play(0);
    const auto& lines = log.Lines();
    // Compares whole lines, so a digit inside a longer message doesn't count.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("0")), 1);
    EXPECT_TRUE(Active("Canvas/Guides/ROnion/Cut0"));
    Cutting().cutVegatable();
    EXPECT_EQ(Picture("Canvas/Panel0/Onion"), "next");
    EXPECT_FALSE(Active("Canvas/Guides/ROnion/Cut0"));
    EXPECT_FALSE(Active("Canvas/Skip"));
    EXPECT_TRUE(EndButtonsShown());
}

TEST_F(VegetablesCutManagerTest, SceneDataThatDoesNotFitTheRecipeIsNamedAtStart) {
    const struct {
        int recipe;
        // May be left empty, as for recipes 4 and 7, where the recipe number alone is the mismatch
        // and Play skips the call.
        std::function<void(VegetablesCutManager&)> prepare;
        const char* named;
    } cases[] = {
        {2, [](VegetablesCutManager& v) { v.VegIds[2] = "27"; }, "recipe 2: VegIds '27' holds '7', not a kind from 0 to 4"},
        {2, [](VegetablesCutManager& v) { v.VegIds[2] = "2"; }, "recipe 2: VegIds '2' names fewer than its 2 vegetables"},
        {2, [](VegetablesCutManager& v) { v.Veg2.pop_back(); }, "recipe 2: Veg2 has fewer than 2 vegetables"},
        {4, {}, "recipe 4: VegPanels has no panel for it"},
        {7, {}, "recipe 7: only recipes 0 to 5 have vegetables"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        // Without this, a message from the previous case could satisfy the check for the current
        // one.
        log.Clear();
        Play(c.recipe, c.prepare);
        EXPECT_TRUE(log.Contains(std::string("VegetablesCutManager on 'Cutting', ") + c.named));
        EXPECT_FALSE(log.Contains("Exception in"));  // named, not run into
    }
}

}  // namespace
