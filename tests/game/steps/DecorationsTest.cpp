/*
 * Checks the cake decorating step: a category button fills the slots with items, an item dropped
 * near the cake sets that category's layer, and the done button appears once all three categories
 * have been used. Some items are locked until a rewarded video is watched to its end, which is
 * remembered in the preferences. Drops call the drag handlers directly, and adverts come from a
 * simulated SDK that tests add only when they want a video to be available.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/ads/CG_MediationHandler.h"
#include "game/ads/VideoAdHandler.h"
#include "game/steps/Decorations.h"
#include "game/steps/StepScene.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/Image.h"

using platform::Vector3;

namespace {

class DecorationsTest : public steptest::StepScene {
protected:
    void Play(const std::function<void(Decorations&)>& prepare = {}) {
        LoadScene(steptest::StepFixture("decorations") / "Decorations.json");
        // Runs after the load but before the first frame, so the component starts with the changed
        // fields.
        if (prepare) prepare(Deco());
        driver.Advance(0.4f);
    }
    Decorations& Deco() const { return Get<Decorations>("Decorating"); }
    std::string Picture(const std::string& path) const { return Get<platform::Image>(path).sprite->name; }
    // Picks up the slot's item and lets it go at `offset` from the cake, without the pointer.
    void DropOnCake(int slot, Vector3 offset = {}) {
        // A slot that does not exist throws from at() instead of reading past the vector.
        platform::SceneObject& item = *Deco().Panel2Content.at(static_cast<std::size_t>(slot));
        Deco().OnBeginDrag(&item);
        item.transform().SetPosition(WorldOf("Canvas/Cake") + offset);
        Deco().OnEndDrag();
    }
    // The simulated ads SDK with a rewarded video loaded, and the bridge the step shows it through.
    void AddAdverts() {
        engine.world.CreateObject("MediationHandler").AddComponent<CG_MediationHandler>();
        engine.world.CreateObject("VideoAdHandler").AddComponent<VideoAdHandler>();
        // Gives the simulated video time to load; the check below confirms that it has.
        driver.Advance(0.7f);
        // A fatal failure here leaves only this helper. The calling test would carry on without a
        // video.
        ASSERT_TRUE(VideoAdHandler::Instance->IsRewardedVideoAvailable());
    }

    platform::LogCapture log;
};

TEST_F(DecorationsTest, ACategorysSlotsShowAndAreNamedByTheirItemNumbers) {
    Play([this](Decorations& d) {
        // With six items to a category, category 2 starts at item 2 * 6 = 12, and three categories
        // need the 18 sprites made below.
        d.Panel2Count = 6;
        d.NativeSize = true;
        d.isRewardAvailable = false;
        d.PanelSpr.resize(18);
        // Each sprite is 10 + i wide, so the width alone tells which one a slot took: item 12 must
        // be 22 wide.
        for (int i = 0; i < 18; ++i) d.PanelSpr[i] = engine.assets.AddSprite("deco" + std::to_string(i), 10 + i, 20);
    });
    Deco().Panel2BtnClickFun(2);
    EXPECT_EQ(Deco().currbtn, 2);
    for (int slot = 0; slot < 3; ++slot) {
        const platform::SceneObject& item = *Deco().Panel2Content[static_cast<std::size_t>(slot)];
        EXPECT_EQ(item.name, std::to_string(12 + slot));
        EXPECT_EQ(item.GetComponent<platform::Image>()->sprite->name, "deco" + std::to_string(12 + slot));
        EXPECT_FLOAT_EQ(item.transform().sizeDelta().x, static_cast<float>(22 + slot));  // its native size
    }
    EXPECT_EQ(Deco().Panel2Content[2]->name, "14");
}

TEST_F(DecorationsTest, EachCategoryCountsOnceAndTheLastOneBringsTheDoneButton) {
    Play();
    // The rows build on each other. The third one repeats category 0: it changes the picture but
    // does not bring the button nearer, which appears with category 2, the third different one.
    const struct {
        int category;
        int slot;
        Vector3 offset;
        const char* layer;
        const char* look;  // empty: the drop does not count
        bool done;
    } drops[] = {
        {0, 0, {1.42f, 1.42f, 0}, "Canvas/Cake/Top", "", false},  // 2.008 units
        {0, 0, {1.4f, 1.4f, 40}, "Canvas/Cake/Top", "sound_off", false},
        {0, 2, {0, -1.9f, 0}, "Canvas/Cake/Top", "music_off", false},  // the same category again
        {1, 0, {}, "Canvas/Cake/Side", "music_on", false},
        {2, 1, {}, "Canvas/Cake/Base", "bowl", true},
    };
    int heard = 0;
    bool decorated[3] = {};
    for (const auto& d : drops) {
        SCOPED_TRACE(std::string(d.layer) + " from slot " + std::to_string(d.slot));
        Deco().Panel2BtnClickFun(d.category);
        const Vector3 home = Deco().Panel2Content[static_cast<std::size_t>(d.slot)]->transform().position();
        DropOnCake(d.slot, d.offset);
        const bool counts = *d.look != '\0';
        // Adds 1 for an accepted drop and 0 for a refused one, so the repeated category sounds
        // again as well.
        heard += counts;
        // Once set, a layer stays visible; a later refused drop does not clear it.
        decorated[d.category] |= counts;
        EXPECT_EQ(Started("dropSrc"), heard);
        EXPECT_EQ(Active(d.layer), decorated[d.category]);
        if (counts) {
            EXPECT_EQ(Picture(d.layer), d.look);
        }
        EXPECT_EQ(Active("Canvas/DoneBtn"), d.done);
        const platform::SceneObject& item = *Deco().Panel2Content[static_cast<std::size_t>(d.slot)];
        // Accepted or not, the item returns to its position, its panel and its own place among the
        // siblings, ready for another drag.
        EXPECT_EQ(item.transform().position(), home);
        EXPECT_EQ(&item.transform().parent()->gameObject(), &At("Canvas/Panel"));
        EXPECT_EQ(item.transform().GetSiblingIndex(), d.slot);
    }
    // Four of the five drops counted, with 40 particles each. No frame runs inside the loop, so
    // none has had time to expire.
    EXPECT_EQ(Get<platform::ParticleSystem>("Canvas/Sparkle").Particles().size(), 4u * 40u);
}

TEST_F(DecorationsTest, AWatchedVideoUnlocksTheItemForGoodAndAnAbandonedOneLeavesItLocked) {
    Play();
    AddAdverts();
    Deco().Panel2BtnClickFun(1);
    platform::SceneObject& lock = *Deco().RewardButtons[1];
    ASSERT_TRUE(lock.activeSelf());
    // The lock carries its item's number, and that number ends the preference key checked below,
    // REWARDCake4.
    ASSERT_EQ(lock.name, "4");
    EXPECT_FALSE(Draggable("Canvas/Panel/4"));

    // Closed before its end: no reward, the item stays locked, and a new video is asked for.
    Deco().RewardButtonClick(&lock);
    EXPECT_TRUE(Active("Canvas/Offer"));
    driver.Tap(ScreenOf("Canvas/Offer/Watch"));
    EXPECT_FALSE(Active("Canvas/Offer"));
    driver.Frame();
    ASSERT_TRUE(engine.ads.AbandonVideo());
    // Long enough for the replacement video to load, which the second offer depends on.
    driver.Advance(0.7f);
    EXPECT_FALSE(engine.prefs.HasKey("REWARDCake4"));
    EXPECT_TRUE(lock.activeSelf());
    EXPECT_FALSE(log.Contains("Got Reward Call from Ads"));

    Deco().RewardButtonClick(&lock);
    // Confirms the offer by a direct call this time, where the first round tapped the Watch
    // button.
    Deco().PlayVideoAds();
    driver.Frame();
    ASSERT_TRUE(engine.ads.FinishVideo());
    driver.Frame();
    // The reward is stored when the video finishes, before its window is closed further down.
    EXPECT_EQ(engine.prefs.GetInt("REWARDCake4", 0), 1);
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_EQ(lock.name, "REWARD");
    EXPECT_TRUE(Draggable("Canvas/Panel/4"));
    EXPECT_EQ(Get<platform::ParticleSystem>("Canvas/RewardFx").Particles().size(), 40u);
    EXPECT_EQ(WorldOf("Canvas/RewardFx"), lock.transform().position());
    const auto& lines = log.Lines();
    const auto got = std::find(lines.begin(), lines.end(), "Got Reward Call from Ads");
    ASSERT_NE(got, lines.end());
    // Makes sure the two entries after the found one exist before they are read through the
    // iterator.
    ASSERT_GE(std::distance(got, lines.end()), 3);
    EXPECT_EQ(*(got + 1), "Rewarding Method Started");
    EXPECT_EQ(*(got + 2), "Rewarding Method Ended");
    ASSERT_TRUE(engine.ads.CloseShowing());

    // Opening the category again finds the item unlocked; the other lock still stands.
    Deco().Panel2BtnClickFun(1);
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_TRUE(Draggable("Canvas/Panel/4"));
    Deco().Panel2BtnClickFun(2);
    EXPECT_TRUE(Deco().RewardButtons[2]->activeSelf());
    EXPECT_EQ(Deco().RewardButtons[2]->name, "8");
}

TEST_F(DecorationsTest, WithoutALoadedVideoTheNoVideoPopupShowsAndNothingElseChanges) {
    // AddAdverts() is left out, so no video can be available when the lock is clicked.
    Play();
    Deco().Panel2BtnClickFun(1);
    platform::SceneObject& lock = *Deco().RewardButtons[1];
    Deco().RewardButtonClick(&lock);
    EXPECT_TRUE(Active("Canvas/NoVideo"));
    EXPECT_FALSE(Active("Canvas/Offer"));
    Deco().PlayVideoAds();  // should the offer be confirmed all the same
    // A full second, so that a late reward would also have had time to arrive.
    driver.Advance(1);
    EXPECT_TRUE(lock.activeSelf());
    EXPECT_FALSE(engine.prefs.HasKey("REWARDCake4"));
}

}  // namespace
