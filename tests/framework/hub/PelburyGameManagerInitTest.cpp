#include <gtest/gtest.h>

#include <functional>

#include "framework/ads/api/IAdvertisement.h"
#include "framework/analytics/api/AnalyticsHandler.h"
#include "framework/analytics/impl/GoogleAnalyticsService.h"
#include "framework/hub/SwitchingWorld.h"
#include "framework/loading/api/ILoadingScreenHandler.h"
#include "framework/loading/houseads/SwitchScene.h"
#include "framework/loading/impl/LoadingScreen.h"
#include "framework/notifications/api/NotificationHandler.h"

using Tovarix::PelburyGameManager;
using Tovarix::LoadingScreen::Impl::LoadingScreen;

namespace {

using PelburyGameManagerInit = hubtest::SwitchingWorld;

const std::function<void()> kFirstReads[] = {
    [] { PelburyGameManager::Advertisement(); },
    [] { PelburyGameManager::LoadingScreenHandler(); },
    [] { PelburyGameManager::NotificationHandler(); },
    [] { PelburyGameManager::AnalyticsHandler(); },
};

LoadingScreen* Registered() {
    return dynamic_cast<LoadingScreen*>(PelburyGameManager::LoadingScreenHandler()->LoadingScreen().get());
}

TEST_F(PelburyGameManagerInit, TheFirstReadOfAnyMemberPublishesAllFourAndOneSessionObject) {
    for (const auto& firstRead : kFirstReads) {
        PelburyGameManager::UseInit(Tovarix::PelburyGameManagerInit);
        const int sessionsBefore = Roots("AnalyticsBehaviourSession");
        firstRead();

        ASSERT_NE(PelburyGameManager::Advertisement(), nullptr);
        EXPECT_EQ(PelburyGameManager::Advertisement()->AdHandler().Identifier(), "Single");
        EXPECT_NE(dynamic_cast<Tovarix::Notifications::Api::NotificationHandler*>(
                      PelburyGameManager::NotificationHandler().get()),
                  nullptr);
        const auto* analytics = dynamic_cast<Tovarix::Analytics::Api::AnalyticsHandler*>(
            PelburyGameManager::AnalyticsHandler().get());
        ASSERT_NE(analytics, nullptr);
        EXPECT_NE(dynamic_cast<Tovarix::Analytics::Impl::GoogleAnalyticsService*>(
                      analytics->AnalyticsService().get()),
                  nullptr);
        // The placeholder: a loading screen of no scene object, not the shared instance.
        LoadingScreen* placeholder = Registered();
        ASSERT_NE(placeholder, nullptr);
        EXPECT_FALSE(placeholder->isActiveAndEnabled());
        EXPECT_NE(placeholder, LoadingScreen::Instance());

        for (const auto& read : kFirstReads) read();
        driver.Frames(3);
        EXPECT_EQ(Roots("AnalyticsBehaviourSession"), sessionsBefore + 1);
        EXPECT_EQ(Registered(), placeholder);
    }
}

TEST_F(PelburyGameManagerInit, TheSessionObjectOutlivesSceneLoads) {
    Open("First");
    driver.Frame();
    PelburyGameManager::LoadingScreenHandler()->LoadSceneWithoutLoadingScreen("Home");
    driver.Frames(3);
    EXPECT_EQ(engine.scenes.GetActiveScene().name, "Home");
    EXPECT_EQ(Roots("AnalyticsBehaviourSession"), 1);
}

TEST_F(PelburyGameManagerInit, ThePlaceholderLoadsAtOnceUntilASceneLoadingScreenStartsWhichThenStays) {
    auto& early =
        engine.world.CreateObject("Early switch").AddComponent<Tovarix::HouseAds::Api::SwitchScene>();
    early.LoadLevelWithLoadingScreenAndAd("Next");
    driver.Frame();
    EXPECT_EQ(engine.scenes.GetActiveScene().name, "Next");
    EXPECT_EQ(interstitials, 0);

    LoadingScreen* scenes = LoadingScreen::Instance();
    ASSERT_NE(scenes, nullptr);
    EXPECT_FALSE(Registered() == scenes) << "registers before its first frame, not when created";
    driver.Frame();
    EXPECT_EQ(Registered(), scenes);

    PelburyGameManager::LoadingScreenHandler()->LoadSceneWithoutLoadingScreen("First");
    driver.Frames(3);
    EXPECT_EQ(engine.scenes.GetActiveScene().name, "First");
    EXPECT_EQ(Roots("LoadingScreen"), 1);
    EXPECT_EQ(LoadingScreen::Instance(), scenes);
    EXPECT_EQ(Registered(), scenes);
}

}  // namespace
