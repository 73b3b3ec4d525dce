/*
 * Checks an advert handler that runs on its own, without the game's CG_MediationHandler: what it
 * requests, how its banner behaves around full-screen adverts, how it reacts to closing and
 * failing, and which debug buttons it draws. Tests build an AdsTestScene, add the handler, step
 * time with Run and let pending loads finish with Settle. They then read the requests, banners,
 * buttons and log lines the scene's engine has recorded, so the order of stepping and checking
 * matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "game/ads/AdsTestScene.h"
#include "game/ads/ChiefMediationHandler.h"
#include "platform/gui/GuiItem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Screen.h"

using platform::ads::AdFormat;
using platform::ads::AdPosition;
using platform::ads::FullScreenAd;

namespace {
constexpr double kFrame = 1.0 / 60;

// The frame starts the component, which requests one interstitial and one rewarded video by
// itself; Settle lets both load. Tests that use this helper therefore begin with two requests
// already recorded.
ChiefMediationHandler& StartedChief(AdsTestScene& scene) {
    auto& chief = scene.Add<ChiefMediationHandler>("ChiefMediationHandler");
    scene.Run(kFrame);
    scene.Settle();
    return chief;
}
}  // namespace

TEST(ChiefMediationHandler, CreationWritesNoPreferencesAndLeavesTheGamesHandlerAlone) {
    AdsTestScene scene;
    auto& chief = scene.Add<ChiefMediationHandler>("ChiefMediationHandler");
    // No frame has run yet, so the instance and the move to the persistent scene must come from
    // creation itself.
    EXPECT_EQ(ChiefMediationHandler::Instance.get(), &chief);
    EXPECT_FALSE(CG_MediationHandler::Instance);
    EXPECT_EQ(chief.gameObject().sceneHandle(), platform::World::kPersistentScene);
    for (const char* key : {"SetVolume", "BGMVolume", "SoundVolume"})
        EXPECT_FALSE(platform::Prefs::HasKey(key));
}

TEST(ChiefMediationHandler, EveryRequestProfilesThePlayerAndTheBannerGoesToTheTop) {
    AdsTestScene scene;
    auto& chief = StartedChief(scene);
    chief.RequestBanner();
    scene.Settle();

    // Two requests come from the start and the third from RequestBanner, so the loop checks the
    // same profile on all three formats.
    ASSERT_EQ(scene.engine.ads.Requests().size(), 3u);
    for (const auto& record : scene.engine.ads.Requests()) {
        SCOPED_TRACE(std::string(platform::ads::FormatName(record.format)));
        const auto& r = record.request;
        EXPECT_EQ(r.TestDevices(),
                  (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
        EXPECT_EQ(r.Keywords(), std::vector<std::string>{"game"});
        EXPECT_EQ(r.TargetGender(), platform::ads::Gender::Male);
        EXPECT_EQ(r.Birthday(), std::chrono::year_month_day(std::chrono::year{1985}, std::chrono::January,
                                                            std::chrono::day{1}));
        EXPECT_EQ(r.ChildDirected(), false);
        EXPECT_EQ(r.Extras(), (std::map<std::string, std::string>{{"color_bg", "9B30FF"}}));
    }
    EXPECT_EQ(scene.engine.ads.VisibleBanners(), std::vector<AdPosition>{AdPosition::Top});
}

TEST(ChiefMediationHandler, ShowingAFullScreenAdvertLeavesTheBannerInPlace) {
    for (auto show :
         {&ChiefMediationHandler::ShowInterstitial, &ChiefMediationHandler::ShowRewardBasedVideo}) {
        // A fresh scene per method keeps the first advert from still being on screen when the
        // second is shown.
        AdsTestScene scene;
        auto& chief = StartedChief(scene);
        chief.RequestBanner();
        scene.Settle();
        (chief.*show)();
        scene.Run(kFrame);
        // Without this check the banner count below would also pass if no advert had opened.
        EXPECT_NE(scene.engine.ads.Showing(), FullScreenAd::None);
        EXPECT_EQ(scene.engine.ads.VisibleBanners().size(), 1u);
    }
}

TEST(ChiefMediationHandler, ClosedVideoIsFollowedByItsOwnRequest) {
    AdsTestScene scene;
    auto& chief = StartedChief(scene);
    chief.ShowRewardBasedVideo();
    scene.Run(kFrame);
    ASSERT_TRUE(scene.engine.ads.AbandonVideo());
    scene.Run(kFrame);
    EXPECT_EQ(scene.log.Count("HandleRewardBasedVideoClosed event received"), 1);
    // One request from the start plus one made after the close.
    EXPECT_EQ(scene.Requests(AdFormat::RewardedVideo), 2);
}

TEST(ChiefMediationHandler, InterstitialFailuresAreOnlyLogged) {
    AdsTestScene scene(/*fill=*/0.0);
    scene.Add<ChiefMediationHandler>("ChiefMediationHandler");
    // Five seconds leave room for a retry, so a single request at the end shows that the failure
    // triggered none.
    scene.Run(5.0);
    EXPECT_EQ(scene.log.Count("HandleInterstitialFailedToLoad event received with message: No fill"), 1);
    EXPECT_EQ(scene.Requests(AdFormat::Interstitial), 1);
}

TEST(ChiefMediationHandler, PanelAddsTwoNativeButtonsThatDoNothing) {
    AdsTestScene scene;
    StartedChief(scene);
    std::vector<std::string> captions;
    // The order matters too: indices 5 and 6 below are the two native buttons.
    for (const auto& button : scene.engine.gui.Buttons()) captions.push_back(button.text);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Request\nBanner", "Destroy\nBanner", "Request\nInterstitial",
                                        "Show\nInterstitial", "Destroy\nInterstitial",
                                        "Request Native\nExpress Ad", "Destroy Native\nExpress Ad",
                                        "Request\nRewarded Video", "Show\nRewarded Video"}));
    const float w = static_cast<float>(platform::Screen::Current().width());
    const float h = static_cast<float>(platform::Screen::Current().height());
    // The second button starts at 0.225 of the height: 0.05 for the top, 0.15 for the first button
    // and a gap of 0.025.
    EXPECT_EQ(scene.engine.gui.Buttons()[5].rect,
              (platform::GuiRect{w * 0.55f, h * 0.05f, w * 0.35f, h * 0.15f}));
    EXPECT_EQ(scene.engine.gui.Buttons()[6].rect,
              (platform::GuiRect{w * 0.55f, h * 0.225f, w * 0.35f, h * 0.15f}));

    for (const char* native : {"Request Native\nExpress Ad", "Destroy Native\nExpress Ad"}) {
        scene.engine.gui.ClickButton(native);
        scene.Run(kFrame);
    }
    scene.Settle();
    EXPECT_EQ(scene.engine.ads.Requests().size(), 2u);
    EXPECT_EQ(scene.engine.ads.Showing(), FullScreenAd::None);
    // Rules out that nothing happened merely because a caption was not found.
    EXPECT_FALSE(scene.log.Contains("Debug GUI: no button"));

    // The counter-check: a click on a working button does reach the handler.
    scene.engine.gui.ClickButton("Request\nBanner");
    scene.Settle();
    EXPECT_EQ(scene.engine.ads.VisibleBanners(), std::vector<AdPosition>{AdPosition::Top});
}
