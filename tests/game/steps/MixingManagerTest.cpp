/*
 * Plays the mixing step as a player would: wait until an item is asked for, drag it to the bowl,
 * let its animation run, and swap one set of items for the next until the step completes. The
 * tests share a five-item scene and read the step's fields, tweens, image fades and recorded
 * sounds after a chosen stretch of simulated time. Load takes a callback that edits the step's
 * data before the first frame, which is how variants such as custom mode are made. Items are
 * played in index order, since an item cannot be dragged before it is asked for.
 */
#include <gtest/gtest.h>

#include "game/steps/MixingStepScene.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

class MixingManagerTest : public steptest::MixingStepScene {
protected:
    // Runs frames until item i may be dragged; the time then, or -1 when it never became draggable.
    double UntilDraggable(int i, float limit = 5) {
        // The limit counts simulated seconds, so a slow computer does not change the result. An
        // item that is already draggable returns at once, without running a frame.
        const double end = engine.world.time.time + limit;
        while (!Draggable(i)) {
            if (engine.world.time.time > end) return -1;
            driver.Frame();
        }
        return engine.world.time.time;
    }
    void PlayItem(int i) {
        // A fatal assertion leaves only this helper: the drag is skipped, but the calling test
        // goes on.
        ASSERT_GT(UntilDraggable(i), 0) << "item " << i << " was never asked for";
        DragItem(i, BowlScreen());
    }
    double Now() const { return engine.world.time.time; }
    bool Tweening(const SceneObject& o) const { return engine.tweens.IsTweening(o); }
    Image& ImageOf(const SceneObject& o) const { return *o.GetComponent<Image>(); }
};

TEST_F(MixingManagerTest, TheFirstItemIsAskedForOnePointEightSecondsAfterTheSceneStarts) {
    Load();
    driver.Frames(58);  // a frame short of one second
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Item(i).name, std::to_string(i));
        // Items that wait for their set are hidden by a scale of 0.
        EXPECT_EQ(Item(i).transform().localScale.x, 0) << i;
        EXPECT_FALSE(Draggable(i)) << i;
        EXPECT_FALSE(BowlItem(i).activeSelf()) << i;
        EXPECT_FALSE(Tweening(Item(i))) << i;
    }
    EXPECT_FALSE(At("Canvas/Bowl/Pour0").activeSelf());

    driver.Frames(3);  // InitLevel, one second in: the first set pops up
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tweening(Item(i))) << i;
    EXPECT_FALSE(Tweening(Item(3)));

    driver.Frames(46);  // a frame short of 1.8 s
    EXPECT_FALSE(Draggable(0));
    EXPECT_FALSE(At("Canvas/Hand").activeSelf());
    // 58 + 3 + 46 + 2 = 109 frames, about 1.82 s at 60 frames a second: one second until InitLevel
    // and 0.8 s until the first item is asked for.
    driver.Frames(2);
    EXPECT_TRUE(Draggable(0));
    EXPECT_TRUE(At("Canvas/Hand").activeSelf());
    EXPECT_TRUE(Tweening(At("Canvas/Hand")));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(Draggable(i)) << i;

    driver.Advance(0.3f);  // the pop-ups have settled
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Item(i).transform().localScale.x, 1) << i;
    // Item 4 belongs to the second set, so it stays hidden.
    EXPECT_EQ(Item(4).transform().localScale.x, 0);
}

TEST_F(MixingManagerTest, ACorrectDropShowsTheIngredientAndTheNextItemComesAnimTimePlusPointEightLater) {
    Load();
    ASSERT_GT(UntilDraggable(0), 0);
    const Vector3 home = Item(0).transform().position();
    DragItem(0, BowlScreen());
    // Taken right after the release, because the 1.8 s checked at the end of this test is counted
    // from the drop.
    const double dropped = Now();
    EXPECT_EQ(Mixing().curCount, 1);
    // The table item is hidden while its animation plays, yet it already stands at its old place,
    // so showing it again later needs no move.
    EXPECT_FALSE(Item(0).activeSelf());
    EXPECT_NEAR(Item(0).transform().position().x, home.x, 1e-3f);  // put straight back
    EXPECT_NEAR(Item(0).transform().position().y, home.y, 1e-3f);
    EXPECT_TRUE(BowlItem(0).activeSelf());
    // A one-second fade reaches 0.05 after three frames at 60 a second, so this holds only right
    // after the drop.
    EXPECT_LT(ImageOf(BowlItem(0)).GetRenderAlpha(), 0.05f);  // fading in from 0 over AnimTime[0]
    EXPECT_TRUE(ImageOf(BowlItem(0)).IsFading());
    EXPECT_TRUE(At("Canvas/Bowl/Pour0").activeSelf());
    EXPECT_EQ(Started("particleSrc1", "pour1"), 1);  // "Cake" pours its first two items
    EXPECT_EQ(Started("dropSrc"), 0);

    // The animation lasts AnimTime[0] = 1 s; then the container is back on the table, not draggable.
    driver.Advance(0.95f);
    EXPECT_TRUE(At("Canvas/Bowl/Pour0").activeSelf());
    // 0.95 s and then 0.1 s more put the two looks on either side of the animation's end at 1 s.
    driver.Advance(0.1f);
    EXPECT_FALSE(At("Canvas/Bowl/Pour0").activeSelf());
    EXPECT_FLOAT_EQ(ImageOf(BowlItem(0)).GetRenderAlpha(), 1);
    EXPECT_TRUE(Item(0).activeSelf());
    EXPECT_FALSE(Draggable(0));
    EXPECT_FALSE(Draggable(1));

    const double asked = UntilDraggable(1);
    // AnimTime[0] + 0.8 = 1 + 0.8 = 1.8 s. The tolerance, 1.5 / 60 = 0.025 s, allows for the wait
    // ending on a whole frame.
    EXPECT_NEAR(asked - dropped, 1.8, 1.5 / 60);
    EXPECT_FALSE(Draggable(0));
}

TEST_F(MixingManagerTest, FarAndWrongDropsOnlyPutTheItemBack) {
    Load();
    ASSERT_GT(UntilDraggable(0), 0);
    const Vector3 start0 = Item(0).transform().position();
    const Vector3 start1 = Item(1).transform().position();

    DragItem(0, BowlScreen(230, 0));  // 3.2 world units from the bowl
    DragItem(1, BowlScreen());        // not asked for: the finger does not even pick it up
    EXPECT_EQ(Mixing().curObj.get(), &Item(0));
    // Should a drag of it reach the step all the same, the step does not count it.
    Mixing().BeginDragItems(Item(1));
    // With the pointer over the bowl, distance cannot be the reason why this drop is refused; only
    // the wrong item can.
    engine.input.SetPointer(BowlScreen());
    Mixing().onDragItems();
    Mixing().DropItems();
    EXPECT_EQ(Mixing().curCount, 0);
    EXPECT_EQ(Item(0).transform().position(), start0);
    EXPECT_EQ(Item(1).transform().position(), start1);
    EXPECT_TRUE(Draggable(0));
    EXPECT_TRUE(Item(0).activeSelf());
    EXPECT_FALSE(BowlItem(0).activeSelf());
    EXPECT_FALSE(At("Canvas/Hand").activeSelf());  // the hint stays away until the next item is asked
    EXPECT_EQ(Started("particleSrc1") + Started("dropSrc"), 0);

    // A hint that came back on a timer would show up in these two seconds.
    driver.Advance(2);
    EXPECT_FALSE(At("Canvas/Hand").activeSelf());
    // Offsets of 200 and 230 pixels bracket the drop distance: at roughly 72 pixels a unit, 2.8
    // units count and 3.2 do not. The item is still playable after the earlier miss.
    DragItem(0, BowlScreen(200, 0));  // 2.8 units: close enough
    EXPECT_EQ(Mixing().curCount, 1);
}

TEST_F(MixingManagerTest, ASkippedItemShowsItsBowlLookWithoutAFadeWhenItsAnimationEnds) {
    Load();
    PlayItem(0);
    PlayItem(1);  // "1" is in skipObjects
    EXPECT_FALSE(BowlItem(1).activeSelf());
    // Just past the half-second animation. Item 0, which is not skipped, shows its look at the
    // drop itself and fades it in.
    driver.Advance(0.55f);  // AnimTime[1] = 0.5
    EXPECT_TRUE(BowlItem(1).activeSelf());
    EXPECT_FALSE(ImageOf(BowlItem(1)).IsFading());
    EXPECT_FLOAT_EQ(ImageOf(BowlItem(1)).GetRenderAlpha(), 1);
}

TEST_F(MixingManagerTest, ADragItemIsMovedInsteadOfTheTableItem) {
    Load();
    PlayItem(0);
    PlayItem(1);
    ASSERT_GT(UntilDraggable(2), 0);
    SceneObject& spoon = At("Canvas/Spoon");
    const Vector3 spoonHome = spoon.transform().position();
    const Vector3 sugarHome = Item(2).transform().position();

    // Press, move and release are separate here, unlike in DragItem, so that the spoon can be
    // checked while the finger is still down.
    driver.Press(*driver.ScreenPointOf(Item(2)));
    driver.MoveTo(BowlScreen());
    EXPECT_TRUE(spoon.activeSelf());
    EXPECT_NEAR(spoon.transform().position().x, At("Canvas/Bowl").transform().position().x, 1e-3f);
    EXPECT_EQ(Item(2).transform().position(), sugarHome);
    driver.Release();

    // The drop counts for item 2 although the spoon was the object that moved.
    EXPECT_EQ(Mixing().curCount, 3);
    EXPECT_FALSE(spoon.activeSelf());
    EXPECT_EQ(spoon.transform().position(), spoonHome);
    EXPECT_TRUE(Item(2).activeSelf());
    EXPECT_FALSE(Draggable(2));
}

TEST_F(MixingManagerTest, SetsReplaceEachOtherAndTheLastOneCompletesOnce) {
    int completed = 0;
    // The listener counts its calls, so a step that completed twice would give 2 and not just pass
    // as completed.
    Load([&](MixingManager& m) { m.OnComplete.AddListener([&] { ++completed; }); });
    PlayItem(0);
    PlayItem(1);
    PlayItem(2);
    EXPECT_EQ(Item(3).transform().localScale.x, 0);
    driver.Advance(1.05f);  // item 2's animation is over: the first set goes, the second comes
    // Both sets are in motion at once: the finished items shrink while the new ones grow, with no
    // pause between.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tweening(Item(i))) << i;
    EXPECT_TRUE(Tweening(Item(3)));
    EXPECT_TRUE(Tweening(Item(4)));
    driver.Advance(1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Item(i).transform().localScale.x, 0, 1e-4f) << i;
    EXPECT_FLOAT_EQ(Item(3).transform().localScale.x, 1);
    // The set's items run from startIndx up to but not including endIndx: 3 to 5 means items 3 and
    // 4.
    EXPECT_EQ(Mixing().setCount, 1);
    EXPECT_EQ(Mixing().startIndx, 3);
    EXPECT_EQ(Mixing().endIndx, 5);

    PlayItem(3);
    EXPECT_FALSE(At("Canvas/Bowl/Mixing").activeSelf());
    PlayItem(4);  // MixingToolID: the separate ingredients fade out and the mixing shows
    EXPECT_TRUE(At("Canvas/Bowl/Mixing").activeSelf());
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(ImageOf(BowlItem(i)).GetRenderAlpha(), 0.9f) << i;  // 3 s to fade out
        EXPECT_TRUE(ImageOf(BowlItem(i)).IsFading()) << i;
    }
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(At("Canvas/NextBtn").activeSelf());

    driver.Advance(1.05f);
    // 1.05 s into the three-second fade the alpha is 1 - 1.05 / 3 = 0.65. The tolerance of 0.02
    // equals 0.06 s of fading, a few frames.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(ImageOf(BowlItem(i)).GetRenderAlpha(), 1 - 1.05f / 3, 0.02f) << i;  // a third of 3 s
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Tweening(Item(3)));
    EXPECT_TRUE(At("Canvas/NextBtn").activeSelf());
    EXPECT_TRUE(At("Canvas/MoreBtn").activeSelf());
    EXPECT_EQ(Started("levelFinishSrc"), 1);
    // Long enough for the fades to end, since 1.05 + 3 is more than 3 s, and for a second
    // completion to show itself.
    driver.Advance(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Started("levelFinishSrc"), 1);
    EXPECT_NEAR(Item(4).transform().localScale.x, 0, 1e-4f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ImageOf(BowlItem(i)).GetRenderAlpha(), 0) << i;
    // The mixing tool's own look is left out of the fade and stays fully visible.
    EXPECT_FLOAT_EQ(ImageOf(BowlItem(4)).GetRenderAlpha(), 1);

    EXPECT_EQ(Started("particleSrc1", "pour1"), 2);  // "Cake": items 0 and 1 pour, 2 to 4 drop
    EXPECT_EQ(Started("dropSrc"), 3);

    // Runs the button's listeners directly, without a tap on the screen.
    At("Canvas/NextBtn").GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(At("Canvas/DonePanel").activeSelf());
    EXPECT_EQ(Started("btnClickSrc"), 1);
}

TEST_F(MixingManagerTest, Buger2RevealsSomeItemsWhereTheOthersStopTheirSound) {
    Load([](MixingManager& m) { m.levelName = "Buger2"; });
    int stops = 0;
    auto countStops = [&] {
        // The count starts again at zero on each call because the loop goes through the whole
        // recording from its beginning.
        stops = 0;
        for (const AudioEvent& e : engine.recordedAudio.Events())
            if (e.source == "btnClickSrc" && e.action == AudioAction::Stop) ++stops;
        return stops;
    };
    for (int i = 0; i < 4; ++i) PlayItem(i);
    // PlayItem waits until its item is asked for, which comes after the previous animation, so the
    // ends of items 0 to 2 have already passed. Item 3 has no follower yet and needs its own wait.
    driver.Advance(0.55f);               // item 3's animation ends with StopSounds
    EXPECT_EQ(countStops(), 2);          // items 0 and 3
    EXPECT_EQ(Started("revealSrc"), 2);  // items 1 and 2
    PlayItem(4);
    driver.Advance(1.05f);
    EXPECT_EQ(Started("revealSrc"), 3);
    EXPECT_EQ(countStops(), 2);
    // The effect is compared with item 4's look because that was the latest item to be revealed.
    const Vector3 fx = At("Canvas/RevealFx").transform().position();
    const Vector3 look = BowlItem(4).transform().position();
    EXPECT_NEAR(fx.x, look.x, 1e-4f);
    EXPECT_NEAR(fx.y, look.y, 1e-4f);
    EXPECT_TRUE(At("Canvas/RevealFx").GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(Started("dropSrc") + Started("particleSrc1"), 0);  // "Buger2" has no drop sounds
}

TEST_F(MixingManagerTest, Buger3RevealsItemFiveOnly) {
    Load([this](MixingManager& m) {
        m.levelName = "Buger3";
        // These lists are read by the same item index, so a sixth item needs an entry in each of
        // them; at its start the step reports an AnimTime list that does not match the table
        // items.
        m.TableItems.push_back(&engine.world.CreateObject("Extra", &At("Canvas/Table").transform()));
        m.BowlItems.push_back(&engine.world.CreateObject("ExtraLook", &At("Canvas/Bowl").transform()));
        m.BowlItemsAnim.emplace_back();
        m.DragItems.emplace_back();
        m.AnimTime.push_back(1);
    });
    // One frame starts the step but is too short for the settings panel to find the audio player.
    driver.Frame();
    MixingManager& m = Mixing();
    for (int id : {4, 5}) {
        // Setting curDragID and calling resetTool ends an item's animation directly, without
        // playing the items before it.
        m.curDragID = id;
        m.resetTool();
    }
    EXPECT_EQ(Started("revealSrc"), 0);  // the panel has not found the player yet
    driver.Advance(0.4f);
    // The same two ids again, now with the player found. One start for two calls means that just
    // one of them reveals.
    for (int id : {4, 5}) {
        m.curDragID = id;
        m.resetTool();
    }
    EXPECT_EQ(Started("revealSrc"), 1);
    EXPECT_TRUE(At("Canvas/Bowl/ExtraLook").activeSelf());
}

TEST_F(MixingManagerTest, CustomModeWithAListenerWaitsForTheSceneToProceed) {
    Load([](MixingManager& m) {
        m.isCustomMode = true;
        m.isCustomScale = true;
        m.customScale.assign(5, 0.5f);
        // Two sets have one change between them, so one event is enough.
        m.CustomEvent.resize(1);
        PersistentListener toPanel;
        // The listener is built the way scene data holds it, with a target, a component and a
        // method name. It opens a panel, which makes it visible that the event ran.
        toPanel.target = m.gameObject();
        toPanel.component = "MixingManager";
        toPanel.method = "hideObjAndShowPanel";
        m.CustomEvent[0].persistent.push_back(toPanel);
    });
    for (int i = 0; i < 3; ++i) PlayItem(i);
    EXPECT_FLOAT_EQ(Item(0).transform().localScale.x, 0.5f);  // the first set pops to its own scales
    driver.Advance(1.05f);
    EXPECT_TRUE(At("Canvas/DonePanel").activeSelf());  // the transition event ran
    EXPECT_TRUE(Tweening(Item(0)));                    // the finished set shrinks all the same
    EXPECT_FALSE(Item(3).activeSelf());
    EXPECT_FALSE(Item(4).activeSelf());
    // Three seconds are far more than the second set would need to pop up and be asked for, so
    // item 3 is held back and not merely late.
    driver.Advance(3);
    EXPECT_FALSE(Draggable(3));  // nothing is asked for until the scene hands back

    Mixing().ProceedOncustomEvent();
    EXPECT_TRUE(Item(3).activeSelf());
    // Time for the second set to pop up fully before its scale is read.
    driver.Advance(1.05f);
    EXPECT_FLOAT_EQ(Item(3).transform().localScale.x, 1);  // not customScale
    EXPECT_GT(UntilDraggable(3), 0);
}

TEST_F(MixingManagerTest, CustomModeWithoutAListenerGoesOnByItself) {
    Load([](MixingManager& m) {
        m.isCustomMode = true;
        m.isCustomScale = true;
        // Different scales for the two sets show that the second one also takes its own values
        // here, whereas after ProceedOncustomEvent it pops up to 1.
        m.customScale = {0.8f, 0.8f, 0.8f, 0.5f, 0.5f};
        // The event exists but nobody listens to it, which is what lets the step go on without
        // being called.
        m.CustomEvent.resize(1);
    });
    driver.Advance(2.5f);
    EXPECT_FLOAT_EQ(Item(0).transform().localScale.x, 0.8f);
    for (int i = 0; i < 3; ++i) PlayItem(i);
    // Covers item 2's animation of about one second and leaves about another for the second set to
    // reach its scale.
    driver.Advance(2.05f);
    EXPECT_TRUE(Item(3).activeSelf());
    EXPECT_FLOAT_EQ(Item(3).transform().localScale.x, 0.5f);
    EXPECT_FALSE(At("Canvas/DonePanel").activeSelf());
    EXPECT_GT(UntilDraggable(3), 0);
}

TEST_F(MixingManagerTest, WithoutIsOnStartNothingHappensUntilInitLevel) {
    Load([](MixingManager& m) { m.isOnStart = false; });
    // Well past the 1.8 s after which the first item would normally be asked for.
    driver.Advance(3);
    EXPECT_EQ(Item(0).transform().localScale.x, 0);
    EXPECT_FALSE(Draggable(0));
    Mixing().InitLevel();
    EXPECT_TRUE(Item(0).activeSelf());
    EXPECT_TRUE(Tweening(Item(0)));
    // A limit of one second is enough: after InitLevel only 0.8 s remain until the first item is
    // asked for.
    EXPECT_GT(UntilDraggable(0, 1), 0);
}

TEST_F(MixingManagerTest, OneSetOfAllItemsVanishingAtOnce) {
    int completed = 0;
    Load([&](MixingManager& m) {
        // With no separators the whole table is a single set, so finishing it completes the step.
        m.ItemSeperator.clear();
        m.isPopupFinishedItems = false;
        m.OnComplete.AddListener([&] { ++completed; });
    });
    driver.Advance(1.05f);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Tweening(Item(i))) << i;
    for (int i = 0; i < 5; ++i) PlayItem(i);
    driver.Advance(1.05f);
    EXPECT_EQ(completed, 1);
    for (int i = 0; i < 5; ++i) {
        // A scale of exactly 0 with no tween running: the items vanish in one go, while with
        // isPopupFinishedItems left on they shrink over time.
        EXPECT_EQ(Item(i).transform().localScale.x, 0) << i;
        EXPECT_FALSE(Tweening(Item(i))) << i;
    }
}

TEST_F(MixingManagerTest, SceneDataTheStepCannotUseIsNamedAtStart) {
    // The capture has to exist before the first frame, because the step checks its data when it
    // starts.
    LogCapture log;
    Load([](MixingManager& m) {
        m.AnimTime.pop_back();
        m.skipObjects = "1a";
        // Two sets of three make 6 items, but the table has 5. The three bad values are set
        // together to show that one report does not hide the next.
        m.ItemSeperator = {3, 3};
    });
    driver.Frame();
    EXPECT_TRUE(log.Contains("MixingManager on 'Mixing': AnimTime has 4 entries for 5 table items"));
    EXPECT_TRUE(log.Contains("MixingManager on 'Mixing': skipObjects '1a' may hold only digits"));
    EXPECT_TRUE(
        log.Contains("MixingManager on 'Mixing': the sets of ItemSeperator hold more items than the table"));
    // BowlItems still fits the table, so a message about it would be a false alarm.
    EXPECT_FALSE(log.Contains("BowlItems has"));
}

TEST_F(MixingManagerTest, ReloadingTheSceneKeepsTheOnePlayerAndItsSwitches) {
    Load();
    // Gives the settings panel time to find the audio player before its music switch is used.
    driver.Advance(0.5f);
    SceneObject* player = engine.world.FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    At("Canvas/SettingPanel").GetComponent<SettingsManager>()->BGMControl(1);  // music off
    const int musicStarts = Started("Music");
    EXPECT_EQ(musicStarts, 1);

    // The second load brings another player with it, which must give way to the one already there.
    Load();
    driver.Advance(0.5f);
    EXPECT_EQ(engine.world.FindAllWithTag("Player").size(), 1u);
    EXPECT_EQ(engine.world.FindWithTag("Player"), player);
    EXPECT_EQ(Started("Music"), musicStarts);  // neither restarted nor joined by the newcomer's
    auto* settings = At("Canvas/SettingPanel").GetComponent<SettingsManager>();
    // The panel is new after the reload, so it has to find the surviving player and show that
    // player's switch state.
    EXPECT_EQ(settings->audioMngr.get(), player->GetComponent<AudioManager>());
    EXPECT_EQ(At("Canvas/SettingPanel/Mask/Btns/Music").GetComponent<Image>()->sprite->name, "music_off");
}

}  // namespace
