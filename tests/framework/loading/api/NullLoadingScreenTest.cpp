/*
 * Runs the null loading screen against recording doubles. It shows no cover, yet it still carries
 * out real load requests through the loader it was given in Init, which must come first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/loading/LoadingDoubles.h"
#include "framework/loading/api/NullLoadingScreen.h"

using namespace loadingtest;
using Tovarix::LoadingScreen::Api::NullLoadingScreen;

namespace {

TEST(NullLoadingScreen, AsksForTheAdvertThenLogsThenLoadsWhetherOrNotAnAdvertWasWanted) {
    Journal journal;
    NullLoadingScreen screen;
    screen.Init(std::make_shared<RecordingSceneLoader>(journal),
                std::make_shared<RecordingAdHandler>(journal), std::make_shared<RecordingAnalytics>(journal));

    screen.LoadSceneAndShowLoadingScreen("Home", false);
    screen.LoadSceneAndShowLoadingScreen("Menu", true);
    screen.LoadSceneWithoutLoadingScreen("Oven");
    // Three entries for each request: the advert flag, false for Home and true for Menu, changes
    // nothing.
    const Journal once = {"interstitial with callbacks", "screen Home", "load Home single",
                          "interstitial with callbacks", "screen Menu", "load Menu single",
                          "interstitial with callbacks", "screen Oven", "load Oven single"};
    EXPECT_EQ(journal, once);

    screen.ShowFakeLoadingScreen(3, true);
    screen.ShowLoadingScreen();
    screen.HideLoadingScreen();
    // The journal is unchanged, so the fake, show and hide calls reached none of the doubles.
    EXPECT_EQ(journal, once);
    EXPECT_EQ(screen.Progress(), 0);
}

}  // namespace
