/*
 * Plays the rewarded-video unlock of a row of tools: a tap on a tool's button brings an offer,
 * confirming it shows a video, and a video watched to its end unlocks the tool. The unlocks are
 * kept in Prefs under "ToolRewards" as a string with one character per item, '1' for unlocked,
 * counted from the left. RewardScene builds the row with its advert handlers and lets a test
 * change data before the row starts. The tests compare that string with what is visible and
 * draggable on screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "game/ads/CG_MediationHandler.h"
#include "game/ads/VideoAdHandler.h"
#include "game/helpers/HelperTestEngine.h"
#include "game/shell/RewardManager.h"
#include "game/shell/ShellScene.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"

using platform::ads::FullScreenAd;
using platform::Prefs;
using platform::SceneObject;

namespace {

constexpr float kAdLatency = 0.5f;
const char* const kTools[] = {"Whisk", "Spoon", "Ladle", "Knife"};

// A fill rate of 0 means that no video is ever available; the default of 1 fills each request.
platform::EngineConfig WithAds(double fill = 1.0) {
    platform::EngineConfig c = shelltest::NoContent();
    c.ads.fillRate = fill;
    c.ads.loadLatency = kAdLatency;
    return c;
}

// The reward row of the fixture with the mediation handler and the rewarded-video bridge that every game
// scene reaches. `prepare` changes the row's scene data, or the store, before the row starts.
class RewardScene : public shelltest::ShellScene {
public:
    explicit RewardScene(platform::EngineConfig config = WithAds(),
                         const std::function<void(RewardManager&)>& prepare = {})
        : ShellScene(std::move(config)) {
        // Registered before the row starts, because the buttons take their size of 120 by 60 from
        // this sprite.
        engine.assets.AddSprite("reward_btn", 120, 60);
        Load("RewardRow.json");
        engine.world.CreateObject("MediationHandler").AddComponent<CG_MediationHandler>();
        engine.world.CreateObject("VideoAdHandler").AddComponent<VideoAdHandler>();
        // Runs after the load but before any frame, so the row starts with the changed values.
        if (prepare) prepare(Rewards());
        // Long enough for the first video to load.
        driver.Advance(kAdLatency + 0.2f);
    }

    RewardManager& Rewards() const { return Get<RewardManager>("Canvas/Rewards"); }
    // The "-" stands for a missing key, which differs from a string of locked items.
    std::string Stored() const { return Prefs::GetString("ToolRewards", "-"); }
    SceneObject& Button(int i) const { return *Rewards().rewardBtns.at(static_cast<std::size_t>(i)); }
    SceneObject& Tool(int i) const { return At(std::string("Canvas/Tools/") + kTools[i]); }
    bool Draggable(int i) const {
        // An item without a CanvasGroup counts as not draggable, whereas a button without one
        // counts as visible below.
        const auto* group = Tool(i).GetComponent<platform::CanvasGroup>();
        return group && group->interactable && group->blocksRaycasts;
    }
    bool Visible(const SceneObject& button) const {
        const auto* group = button.GetComponent<platform::CanvasGroup>();
        // A button can be hidden in two ways, by being inactive or by its group being transparent
        // and letting touches through, so both are checked.
        return button.activeSelf() && (!group || (group->alpha == 1 && group->blocksRaycasts));
    }

    // The whole way of a tap on reward button i: offer, confirm, the video to its end, closed.
    void WatchFor(int i) {
        // The steps have to come in this order: the offer must be open before it can be confirmed,
        // and the video must finish before it is closed, or nothing is earned. A failed ASSERT
        // leaves this method only, and the calling test goes on.
        Rewards().rewardAdClick(Button(i));
        ASSERT_TRUE(At("Canvas/AdOffer").activeSelf());
        Click("Canvas/AdOffer/Confirm");
        ASSERT_FALSE(At("Canvas/AdOffer").activeSelf());
        ASSERT_EQ(engine.ads.Showing(), FullScreenAd::RewardedVideo);
        driver.Frame();
        ASSERT_TRUE(engine.ads.FinishVideo());
        driver.Frame();
        ASSERT_TRUE(engine.ads.CloseShowing());
        driver.Frame();
    }
};

TEST(RewardManager, AFirstStartStoresAllLockedAndPutsAButtonOnEveryItem) {
    RewardScene s;
    EXPECT_EQ(s.Stored(), "0000");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        SceneObject& button = s.Button(i);
        EXPECT_TRUE(s.Visible(button));
        EXPECT_FALSE(s.Draggable(i));
        const auto at = s.Tool(i).transform().position();
        // The button sits at a fixed offset from its tool, 0.5 to the right and 0.25 up.
        EXPECT_NEAR(button.transform().position().x, at.x + 0.5f, 1e-4f);
        EXPECT_NEAR(button.transform().position().y, at.y + 0.25f, 1e-4f);
        EXPECT_NEAR(button.transform().sizeDelta().x, 120, 1e-3f);
        EXPECT_NEAR(button.transform().sizeDelta().y, 60, 1e-3f);
    }
    // The button the others are modelled on stays inactive.
    EXPECT_FALSE(s.At("Canvas/Rewards/RewardBtnD").activeSelf());
}

TEST(RewardManager, UnlockingItemTwoOfFourStores0010AndSurvivesARestart) {
    // The process id in the name keeps test runs at the same time from sharing a store.
    const auto file = std::filesystem::temp_directory_path() /
                      ("shell-rewards-" + std::to_string(::getpid()) + ".db");
    platform::EngineConfig config = WithAds();
    config.prefsFile = file;
    {
        // The inner scope ends this engine before the next one opens the same file, which is what
        // makes it a restart.
        RewardScene s(config);
        s.WatchFor(2);
        EXPECT_EQ(s.Stored(), "0010");
        EXPECT_FALSE(s.Visible(s.Button(2)));
        EXPECT_TRUE(s.Draggable(2));
        EXPECT_FALSE(s.Draggable(1));
        EXPECT_TRUE(s.Get<platform::ParticleSystem>("Canvas/RewardFx").isPlaying());
        EXPECT_NEAR(s.At("Canvas/RewardFx").transform().position().x, s.Button(2).transform().position().x, 1e-4f);
    }
    {
        RewardScene s(config);
        EXPECT_EQ(s.Stored(), "0010");
        for (int i = 0; i < 4; ++i) {
            // After a restart the button of an unlocked item is inactive from the beginning, and
            // the other three are active.
            EXPECT_EQ(s.Button(i).activeSelf(), i != 2) << i;
            EXPECT_EQ(s.Draggable(i), i == 2) << i;
        }
    }
    // The store's side files are removed too; removing one that does not exist is no error.
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
}

TEST(RewardManager, AnUnlockKeepsEveryFlagStoredBeforeIt) {
    struct Case {
        const char* stored;
        int unlock;
        const char* expected;
    };
    // The flag is set by position. "1" with item 2 is first filled up to "1000" and then becomes
    // "1010", and in "00001" the fifth character is kept although the row has four items.
    const Case cases[] = {
        {"1000", 2, "1010"},
        {"0110", 0, "1110"},
        {"1", 2, "1010"},          // too short: the missing items count as locked
        {"00001", 0, "10001"},     // a flag past this row stays
    };
    // Earlier flags must survive even if the row did not apply them at its start, so each case
    // runs both ways.
    for (bool onStart : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.stored) + (onStart ? " applied at start" : " not applied at start"));
            RewardScene s(WithAds(), [&](RewardManager& r) {
                Prefs::SetString("ToolRewards", c.stored);
                r.rewardOnStart = onStart;
            });
            s.WatchFor(c.unlock);
            EXPECT_EQ(s.Stored(), c.expected);
        }
    }
}

TEST(RewardManager, WithoutAVideoTheNoVideoPopupShowsAndNothingElseChanges) {
    RewardScene s(WithAds(0.0));
    s.Rewards().rewardAdClick(s.Button(1));
    EXPECT_TRUE(s.At("Canvas/NoVideo").activeSelf());
    EXPECT_FALSE(s.At("Canvas/AdOffer").activeSelf());
    // A refused tap leaves no button chosen, so a later video could not unlock this item.
    EXPECT_FALSE(s.Rewards().curRewardBtn);
    EXPECT_EQ(s.Stored(), "0000");
}

TEST(RewardManager, AVideoClosedBeforeItsEndUnlocksNothing) {
    RewardScene s;
    s.Rewards().rewardAdClick(s.Button(3));
    s.Click("Canvas/AdOffer/Confirm");
    s.driver.Frame();
    ASSERT_TRUE(s.engine.ads.AbandonVideo());
    // Gives a late callback time to arrive, so that an unlock after closing would be noticed.
    s.driver.Advance(0.2f);
    EXPECT_EQ(s.Stored(), "0000");
    EXPECT_TRUE(s.Visible(s.Button(3)));
    EXPECT_FALSE(s.Draggable(3));
}

TEST(RewardManager, KeepingTheButtonLeavesItVisibleOverTheUnlockedItem) {
    RewardScene s(WithAds(), [](RewardManager& r) { r.NotHideEnable = true; });
    s.WatchFor(1);
    EXPECT_EQ(s.Stored(), "0100");
    EXPECT_TRUE(s.Visible(s.Button(1)));
    EXPECT_TRUE(s.Draggable(1));
}

TEST(RewardManager, InTestModeTheConfirmOnlyClosesTheOfferAndTheChecksAreLogged) {
    RewardScene s(WithAds(), [](RewardManager& r) {
        Prefs::SetString("ToolRewards", "1000");
        r.isTesting = true;
    });
    EXPECT_TRUE(s.log.Contains("Start Check: 1000"));
    EXPECT_TRUE(s.Rewards().isAvailable);
    s.Rewards().rewardAdClick(s.Button(2));
    s.Click("Canvas/AdOffer/Confirm");
    EXPECT_FALSE(s.At("Canvas/AdOffer").activeSelf());
    // Test mode confirms without showing a video, so nothing is unlocked yet.
    EXPECT_EQ(s.engine.ads.Showing(), FullScreenAd::None);
    EXPECT_EQ(s.Stored(), "1000");

    // Stands for the end of a video. The button tapped above is still the chosen one, so item 2
    // turns "1000" into "1010".
    s.Rewards().onVideoComplete();
    EXPECT_TRUE(s.log.Contains("End Check: 1010"));
}

TEST(RewardManager, AScreenWithoutTheEffectStillKeepsTheUnlock) {
    RewardScene s(WithAds(), [](RewardManager& r) { r.rewardPart = nullptr; });
    s.WatchFor(1);
    EXPECT_EQ(s.Stored(), "0100");
    EXPECT_TRUE(s.Draggable(1));
}

TEST(RewardManager, AButtonNotNamedAfterItsItemIsReportedAndOffersNothing) {
    RewardScene s;
    // In order: no prefix, no number, not a number, a number past the last item (0 to 3), and
    // extra text after a valid number.
    for (const char* name : {"Lock", "RewardBtn-", "RewardBtn-x", "RewardBtn-4", "RewardBtn-1x"}) {
        s.Button(0).name = name;
        s.Rewards().rewardAdClick(s.Button(0));
        EXPECT_FALSE(s.At("Canvas/AdOffer").activeSelf()) << name;
        EXPECT_TRUE(s.log.Contains("the reward button '" + std::string(name) + "' is not named")) << name;
    }
    EXPECT_FALSE(s.Rewards().curRewardBtn);
}

TEST(RewardManager, ResetAllLocksEverythingAgain) {
    RewardScene s(WithAds(), [](RewardManager& r) {
        Prefs::SetString("ToolRewards", "1111");
        r.resetAll = true;
    });
    // The reset wins over the four stored unlocks, both in the store and on the buttons.
    EXPECT_EQ(s.Stored(), "0000");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(s.Visible(s.Button(i))) << i;
}

TEST(RewardManager, OnlyAListenerFromSceneDataIsToldOfTheUnlock) {
    platform::TypeInfo::Of<helpertest::Receiver>();
    for (bool fromSceneData : {false, true}) {
        SCOPED_TRACE(fromSceneData ? "scene data" : "code");
        helpertest::Receiver* receiver = nullptr;
        int runtime = 0;
        RewardScene s(WithAds(), [&](RewardManager& r) {
            SceneObject& o = r.world().CreateObject("Listener");
            receiver = &o.AddComponent<helpertest::Receiver>();
            // This is a listener as scene data would hold it, calling "Done" on the receiver by
            // name.
            if (fromSceneData) r.OnVideoComplete.persistent.push_back({o, "", "Done", {}, false});
            r.OnVideoComplete.AddListener([&] { ++runtime; });
        });
        s.WatchFor(0);
        EXPECT_EQ(receiver->calls.size(), fromSceneData ? 1u : 0u);
        // The listener added by code hears of the unlock only when one from scene data exists too:
        // without it the event is not raised at all, and with it both are called once.
        EXPECT_EQ(runtime, fromSceneData ? 1 : 0);
    }
}

TEST(RewardManager, CustomButtonsAreNamedAndUsedAsTheyAre) {
    RewardScene s(WithAds(), [](RewardManager& r) {
        r.customBtn = true;
        r.alignWithObj = false;
        // The row's own list is replaced, because with customBtn set the row uses the buttons it
        // is given instead of making them.
        r.rewardBtns.clear();
        for (int i = 0; i < 4; ++i) {
            SceneObject& b = r.world().CreateObject("Lock" + std::to_string(i), &r.transform());
            b.transform().SetSizeDelta({50, 50});
            r.rewardBtns.push_back(b);
        }
    });
    EXPECT_EQ(s.Rewards().transform().childCount(), 5);  // the template and the four given
    s.WatchFor(3);
    EXPECT_EQ(s.Stored(), "0001");
    // Lock3 was renamed by its place in the list. The tap finds its item through that name, so the
    // order of the list decides which item is unlocked.
    EXPECT_EQ(s.Button(3).name, "RewardBtn-3");
    EXPECT_FALSE(s.Visible(s.Button(3)));
}

TEST(RewardManager, TooFewCustomButtonsAreReportedAndTheStoreIsLeftAlone) {
    RewardScene s(WithAds(), [](RewardManager& r) {
        Prefs::SetString("ToolRewards", "1");
        r.customBtn = true;
        // No buttons are left for the four items, so the row cannot be set up.
        r.rewardBtns.clear();
    });
    EXPECT_TRUE(s.log.Contains("0 reward buttons for 4 reward objects"));
    // The stored "1" is not even filled up to four characters, so earlier unlocks outlast a badly
    // set up scene.
    EXPECT_EQ(s.Stored(), "1");
}

}  // namespace
