/*
 * Plays the oven step through its phases: open the lid, drag the raw tray in, close the lid,
 * switch on, wait six seconds, switch off, open again and drag the baked tray to the plate.
 * Controls reports what can be used at the moment as a short text, which lets a test check a whole
 * phase with one comparison. Load also runs half a second of frames, so tests that change data
 * before the step starts use LoadUnstarted. The remaining tests cover timing, sounds, tray names
 * and data checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/steps/OvenBake.h"
#include "game/steps/StepScene.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

const std::string kScene = "OvenStep.json";
const std::string kRaw = "Canvas/PlateOutside/Tray-0";
const std::string kBaked = "Canvas/Oven/Cooked-1";

class OvenBakeTest : public steptest::StepScene {
protected:
    void LoadUnstarted() { LoadScene(steptest::StepFixture("oven") / kScene); }
    void Load() {
        LoadUnstarted();
        // Kept as a reference because the tray moves to another parent when dragged, after which
        // its first path no longer finds it.
        rawTray = &At(kRaw);
        driver.Advance(0.5f);  // the settings panel has found the audio player
    }

    OvenBake& Oven() const { return Get<OvenBake>("Baking"); }
    bool Takes(const std::string& button) const { return Get<Button>(button).IsInteractable(); }
    // What the child can use now, in the words of the phases: "lid", "switch", "raw", "baked".
    std::string Controls() const {
        std::string on;
        auto add = [&](bool yes, const char* what) {
            if (yes) on += on.empty() ? what : std::string(" ") + what;
        };
        add(Takes("Canvas/Oven/Lid"), "lid");
        add(Takes("Canvas/Oven/Switch"), "switch");
        const SceneObject& raw = *rawTray;  // wherever it has been moved
        // lossyScale includes the parents' scales, so an active tray on a plate shrunk to 0 does
        // not count as usable.
        add(raw.activeInHierarchy() && raw.transform().lossyScale().x > 0, "raw");
        const SceneObject& baked = *Oven().cooked;
        // The path is asked for anew each time, since a drag can give the baked tray another
        // parent.
        add(baked.activeInHierarchy() && Draggable(baked.Path()), "baked");
        return on;
    }
    void Click(const std::string& button) { driver.Tap(ScreenOf(button)); }
    // Leaves the lid open with the baked tray ready to drag. The 6.1 s wait goes just past the six
    // seconds of baking, before which the switch ignores taps.
    void BakeAndOpen() {
        Click("Canvas/Oven/Lid");
        driver.Advance(1.05f);
        Drag(kRaw, "Canvas/Oven/TrayInside");
        Click("Canvas/Oven/Lid");
        Click("Canvas/Oven/Switch");
        driver.Advance(6.1f);
        Click("Canvas/Oven/Switch");
        Click("Canvas/Oven/Lid");
    }

    Ref<SceneObject> rawTray;
};

TEST_F(OvenBakeTest, EachPhaseTakesOnlyItsOwnControl) {
    Load();
    EXPECT_EQ(Controls(), "lid");
    Click("Canvas/Oven/Lid");
    driver.Advance(1.05f);
    EXPECT_EQ(Controls(), "raw");
    Drag(kRaw, "Canvas/Oven/TrayInside");
    EXPECT_EQ(Controls(), "lid");
    Click("Canvas/Oven/Lid");
    EXPECT_EQ(Controls(), "switch");
    Click("Canvas/Oven/Switch");
    // Six waits of 0.95 s make 5.7 s, and the taps take frames of their own, so the checks inside
    // the loop all fall before baking ends.
    for (int second = 0; second < 6; ++second) {
        EXPECT_EQ(Controls(), "") << "baking, second " << second;
        driver.Advance(0.95f);
        Click("Canvas/Oven/Switch");  // ignored
        EXPECT_TRUE(Oven().isMachineOn);
    }
    driver.Advance(0.1f);
    EXPECT_EQ(Controls(), "switch");
    Click("Canvas/Oven/Switch");
    EXPECT_EQ(Oven().lidStep, 1);
    EXPECT_EQ(Controls(), "lid");
    Click("Canvas/Oven/Lid");
    EXPECT_EQ(Controls(), "baked");
    Drag(kBaked, "Canvas/PlateOutside");
    EXPECT_EQ(Controls(), "");
    driver.Advance(2.4f);
    EXPECT_TRUE(Active("Canvas/NextBtn"));
}

TEST_F(OvenBakeTest, TheHandHintTakesOneAndAHalfSecondsAPass) {
    Load();
    Click("Canvas/Oven/Lid");
    const Vector3 from = WorldOf("Canvas/PlateOutside"), to = WorldOf("Canvas/Oven/TrayInside");
    // Half of a 1.5 s pass is 0.75 s, less the one frame already spent by the click.
    driver.Advance(0.75f - 1.0f / 60);  // the click's frame was the first of the pass
    const Vector3 half = WorldOf("Canvas/Hand");
    EXPECT_NEAR(half.x, (from.x + to.x) / 2, 0.05f);
    EXPECT_NEAR(half.y, (from.y + to.y) / 2, 0.05f);
    // 0.75 s finish the first pass and 0.375 s, a quarter of 1.5 s, go into the next. The hand is
    // then a quarter of the way from the start, so it jumps back and does not travel in reverse.
    driver.Advance(1.125f);  // a quarter into the second pass
    const Vector3 again = WorldOf("Canvas/Hand");
    EXPECT_NEAR(again.x, from.x + (to.x - from.x) / 4, 0.05f);
    EXPECT_NEAR(again.y, from.y + (to.y - from.y) / 4, 0.05f);
}

TEST_F(OvenBakeTest, BakingEndsWithItsSoundAfterSixSeconds) {
    Load();
    Click("Canvas/Oven/Lid");
    driver.Advance(1.05f);
    Drag(kRaw, "Canvas/Oven/TrayInside");
    EXPECT_EQ(Started("revealSrc", "reveal"), 1);
    EXPECT_EQ(WorldOf("Canvas/Reward Particle"), WorldOf("Canvas/Oven/TrayInside"));
    Click("Canvas/Oven/Lid");
    Click("Canvas/Oven/Switch");
    // Putting the tray in does not add to this count; it plays the reveal sound instead.
    EXPECT_EQ(Started("dropSrc", "drop"), 3);  // lid, lid, switch
    // 5.95 s and then 0.1 s more put the checks on either side of the six-second mark.
    driver.Advance(5.95f);
    EXPECT_EQ(Started("specialSrc1"), 0);
    EXPECT_TRUE(Active("Canvas/Oven/TrayInside/Fresh"));
    driver.Advance(0.1f);
    EXPECT_EQ(Started("specialSrc1", "effect0"), 1);  // one-shot effect 0
    EXPECT_FALSE(Active("Canvas/Oven/TrayInside/Fresh"));
    EXPECT_FALSE(Active("Canvas/Loader"));
}

// The number after the first '-' tells the trays apart; any other number is only put back.
TEST_F(OvenBakeTest, AnUnknownTrayNumberIsOnlyPutBack) {
    Load();
    Click("Canvas/Oven/Lid");
    driver.Advance(1.05f);
    // The number read from this name is 2; the text after the second '-' does not matter.
    At(kRaw).name = "Tray-2-spare";
    const std::string spare = "Canvas/PlateOutside/Tray-2-spare";
    const Vector3 home = WorldOf(spare);
    Drag(spare, "Canvas/Oven/TrayInside");
    EXPECT_EQ(Oven().curID, 2);
    // The tray is back at its old position but stays under Canvas/Top, where the drag had moved
    // it.
    EXPECT_EQ(WorldOf("Canvas/Top/Tray-2-spare"), home);
    EXPECT_TRUE(Active("Canvas/Top/Tray-2-spare"));
    EXPECT_FALSE(Active("Canvas/Oven/TrayInside"));
    // The lid stays locked, so an unknown tray does not move the step on to its next phase.
    EXPECT_FALSE(Takes("Canvas/Oven/Lid"));
    EXPECT_EQ(Started("revealSrc"), 0);
}

TEST_F(OvenBakeTest, ATrayWithoutANumberIsReportedAndNotMoved) {
    Load();
    Click("Canvas/Oven/Lid");
    driver.Advance(1.05f);
    At(kRaw).name = "Tray";
    const Vector3 home = WorldOf("Canvas/PlateOutside/Tray");
    // Without a number the drag is refused before it begins: the tray even keeps its parent,
    // unlike one with an unknown number.
    LogCapture log;
    Drag("Canvas/PlateOutside/Tray", "Canvas/Oven/TrayInside");
    EXPECT_TRUE(log.Contains("OvenBake: the item 'Canvas/PlateOutside/Tray' has no number after a '-' in its name"));
    EXPECT_EQ(WorldOf("Canvas/PlateOutside/Tray"), home);
    EXPECT_FALSE(Active("Canvas/Oven/TrayInside"));
}

TEST_F(OvenBakeTest, TheBakedTrayLandsOnThePlateAndTheDishSlidesToItsPlace) {
    Load();
    BakeAndOpen();
    EXPECT_FALSE(Tweening("Canvas/PlateOutside"));  // the second opening does not pop the plate again
    const Vector3 plate = WorldOf("Canvas/PlateOutside");
    Drag(kBaked, "Canvas/PlateOutside");
    EXPECT_EQ(WorldOf("Canvas/Top/Cooked-1"), plate);
    EXPECT_EQ(Get<Image>("Canvas/Oven/Lid").sprite->name, "music_off");
    EXPECT_EQ(WorldOf("Canvas/Reward Particle"), plate);
    EXPECT_TRUE(Active("Canvas/FinalPlate"));

    driver.Advance(0.3f);  // MovePlate: from the tray's place on the plate
    EXPECT_NEAR(WorldOf("Canvas/FinalPlate").x, plate.x, 0.1f);
    // 1.3 s after the drop the dish is halfway, so it slides from about 0.3 s to about 2.3 s. The
    // next button, still hidden here, is there by 2.35 s.
    driver.Advance(1);
    const Vector3 middle = WorldOf("Canvas/FinalPlate"), end = WorldOf("Canvas/FinalPos");
    EXPECT_NEAR(middle.x, (plate.x + end.x) / 2, 0.1f);
    EXPECT_NEAR(At("Canvas/FinalPlate").transform().localScale.x, 0.75f, 0.02f);
    EXPECT_FALSE(Active("Canvas/NextBtn"));
    driver.Advance(1.05f);
    EXPECT_TRUE(Active("Canvas/NextBtn"));
    EXPECT_TRUE(Active("Canvas/MoreBtn"));
}

TEST_F(OvenBakeTest, FillUpdateSetsTheBarsFillAmount) {
    Load();
    // Calls the method by its name with a float argument; the fill amount is only worth reading if
    // the call went through.
    ASSERT_TRUE(Oven().Call("FillUpdate", 0.4f));
    EXPECT_FLOAT_EQ(Get<Image>("Canvas/Loader/Bar").fillAmount(), 0.4f);
}

TEST_F(OvenBakeTest, AMissingLidPictureIsNamedAtStart) {
    LoadUnstarted();
    // The sprite is removed before the first frame because the list is checked when the step
    // starts. Load would already have run past that point.
    Oven().lidSpr.pop_back();
    LogCapture log;
    driver.Frame();
    EXPECT_TRUE(log.Contains("OvenBake on 'Baking': lidSpr needs the closed and the open lid, found 1 sprites"));
}

TEST_F(OvenBakeTest, PlaysThroughUnderTheScenarioRunner) {
    // The scene's path is handed to the helper, so this test does not load the scene into its own
    // engine first.
    steptest::ExpectEveryScriptPasses(steptest::StepFixture("oven"), steptest::StepFixture("oven") / kScene);
}

}  // namespace
