#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "framework/loading/LoadingWorld.h"
#include "platform/core/Threads.h"

using namespace loadingtest;
using Tovarix::LoadingScreen::Impl::LoadingScreen;

namespace {

// Frame counts below are frames after the request, at 60 frames a second: the cover's first second
// ends on frame 60, the load happens at the end of that frame, and the half-second waits take 30 frames
// each. Summed frame times may land a frame either way.
constexpr int kSlack = 1;

class LoadingScreenTest : public LoadingWorld {
protected:
    // A loading screen as the content builds it: the component on a root, the canvas below it holding
    // the background and the (hidden) black overlay. It registers with the hub on its first frame.
    LoadingScreen& Place(bool withCover = true) {
        platform::SceneObject& root = engine.world.CreateObject("LoadingScreen");
        LoadingScreen& screen = root.AddComponent<LoadingScreen>();
        if (withCover) {
            canvas = &engine.world.CreateObject("Canvas", &root.transform());
            background = &engine.world.CreateObject("Background", &canvas->transform());
            overlay = &engine.world.CreateObject("BlackOverlay", &canvas->transform());
            canvas->SetActive(false);
            overlay->SetActive(false);
            screen._canvas = canvas;
            screen._background = background;
            screen._blackOverlay = overlay;
        }
        driver.Frame();
        return screen;
    }

    bool Covered() const { return Active(*canvas) && Active(*background) && Active(*overlay); }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    int ScreenLogs() const {
        return static_cast<int>(std::count_if(journal.begin(), journal.end(),
                                              [](const std::string& e) { return e.starts_with("screen "); }));
    }

    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* background = nullptr;
    platform::SceneObject* overlay = nullptr;
};

struct CoverCase {
    const char* what;
    const char* scene;  // the scene to load; none for a fake loading screen
    float fakeDuration;
    bool showAd;
    int backgroundGone;  // frame on which the background is hidden: early only for an advert
    int coverGone;       // frame on which the overlay and the canvas are hidden
};

TEST_F(LoadingScreenTest, EachSequenceKeepsTheCoverForItsWaits) {
    const CoverCase cases[] = {
        {"load", "Home", 0, false, 91, 91},
        {"load with advert", "First", 0, true, 61, 121},
        {"short fake lasts a second", nullptr, 0.2f, false, 91, 91},
        {"fake with advert", nullptr, 2, true, 121, 181},
    };
    LoadingScreen& screen = Place();
    ASSERT_EQ(handler->LoadingScreen().get(), &screen);
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        const std::string from = Scene();
        if (c.scene)
            screen.LoadSceneAndShowLoadingScreen(c.scene, c.showAd);
        else
            screen.ShowFakeLoadingScreen(c.fakeDuration, c.showAd);
        EXPECT_TRUE(Covered());
        if (c.scene) {
            EXPECT_EQ(screen.Progress(), 0);
        }

        const int gone = FramesUntil([&] { return !Active(*background); });
        EXPECT_NEAR(gone, c.backgroundGone, kSlack);
        EXPECT_EQ(screen.Progress(), 100);
        EXPECT_EQ(Count("mediation interstitial"), c.showAd ? 1 : 0) << "asked for as the background goes";
        // Only an advert is shown on the bare black; otherwise the picture covers until the cover goes.
        EXPECT_EQ(Active(*overlay), c.showAd);
        const int uncovered = c.showAd ? FramesUntil([&] { return !Active(*canvas); }) : 0;
        EXPECT_NEAR(gone + uncovered, c.coverGone, kSlack);
        EXPECT_FALSE(Active(*canvas));
        EXPECT_FALSE(background->activeSelf());
        EXPECT_FALSE(overlay->activeSelf());
        EXPECT_EQ(Count("mediation interstitial"), c.showAd ? 1 : 0);
        if (c.scene) {
            EXPECT_EQ(Scene(), c.scene);
            EXPECT_EQ(journal.front(), "screen " + std::string(c.scene) + " in " + from)
                << "logged before the load";
            EXPECT_EQ(ScreenLogs(), 1);
        } else {
            EXPECT_EQ(Scene(), from);
            EXPECT_EQ(ScreenLogs(), 0);
        }
    }
}

// The scene behind the cover is read while the cover's second passes, not in the frame it loads.
TEST_F(LoadingScreenTest, TheCoverReadsItsSceneAheadOfTheLoad) {
    LoadingScreen& screen = Place();
    screen.LoadSceneAndShowLoadingScreen("Home", false);
    EXPECT_EQ(engine.scenes.prefetched().waiting(), platform::kHaveThreads ? 1u : 0u);
    ASSERT_NE(FramesUntil([&] { return Scene() == "Home"; }), -1);
    EXPECT_EQ(engine.scenes.prefetched().waiting(), 0u);
}

// Its wait over, the cover stays while the frames drawn under it still lack some of the scene's pictures (a
// slow device), and lifts the frame after they are whole; a scene never drawn whole is shown after the
// time-out.
TEST_F(LoadingScreenTest, TheCoverLiftsOnceTheSceneUnderItIsDrawnWhole) {
    LoadingScreen& screen = Place();
    for (const bool everWhole : {true, false}) {
        SCOPED_TRACE(everWhole ? "drawn whole later" : "never drawn whole");
        screen.LoadSceneAndShowLoadingScreen(everWhole ? "Home" : "First", false);
        engine.screen.SetPictureComplete(false);
        const int late = 100;
        EXPECT_EQ(FramesUntil([&] { return !Active(*canvas); }, late), -1) << "past its usual 91 frames";
        if (everWhole) {
            engine.screen.SetPictureComplete(true);
            EXPECT_NEAR(FramesUntil([&] { return !Active(*canvas); }), 1, kSlack);
        } else {
            const int timeOut = static_cast<int>(LoadingScreen::_drawnTimeOut * 60);
            // Two waits summed from frame times: a frame either way each.
            EXPECT_NEAR(late + FramesUntil([&] { return !Active(*canvas); }), 91 + timeOut, 2 * kSlack);
            engine.screen.SetPictureComplete(true);
        }
    }
}

TEST_F(LoadingScreenTest, AFakeLoadingScreenReportsItsProgressAsItGoes) {
    LoadingScreen& screen = Place();
    screen.ShowFakeLoadingScreen(2, false);
    driver.Frames(59);
    EXPECT_NEAR(screen.Progress(), 50, 1);
    driver.Frames(63);
    EXPECT_EQ(screen.Progress(), 100);
}

TEST_F(LoadingScreenTest, RequestsWhileASequenceRunsAreDropped) {
    LoadingScreen& screen = Place();
    screen.LoadSceneAndShowLoadingScreen("Home", false);
    screen.LoadSceneAndShowLoadingScreen("First", true);
    driver.Frames(30);
    screen.ShowFakeLoadingScreen(5, true);
    handler->LoadSceneAndShowLoadingScreen("First", false);
    ASSERT_NE(FramesUntil([&] { return !Active(*canvas); }), -1);
    EXPECT_EQ(Scene(), "Home");
    EXPECT_EQ(journal, (Journal{"screen Home in "}));

    // Once it is over, the next request runs.
    screen.LoadSceneAndShowLoadingScreen("First", false);
    ASSERT_NE(FramesUntil([&] { return !Active(*canvas); }), -1);
    EXPECT_EQ(Scene(), "First");
    EXPECT_EQ(ScreenLogs(), 2);
}

TEST_F(LoadingScreenTest, ALoadWithoutTheCoverRunsBesideASequenceAndLeavesTheCoverAlone) {
    LoadingScreen& screen = Place();
    screen.LoadSceneWithoutLoadingScreen("First");
    driver.Frame();
    EXPECT_EQ(Scene(), "First");
    EXPECT_FALSE(Active(*canvas));

    screen.ShowFakeLoadingScreen(2, false);
    driver.Frames(10);
    screen.LoadSceneWithoutLoadingScreen("Home");
    driver.Frame();
    EXPECT_EQ(Scene(), "Home");
    EXPECT_TRUE(Covered());
    EXPECT_NEAR(FramesUntil([&] { return !Active(*canvas); }), 151 - 11, kSlack);
    EXPECT_EQ(journal, (Journal{"screen First in ", "screen Home in First"}));
}

TEST_F(LoadingScreenTest, WithoutCoverObjectsOrAMediationHandlerTheSequenceStillRunsToItsEnd) {
    Tovarix::LoadingScreen::Api::InterstitialHook::Install({});
    LoadingScreen& screen = Place(false);
    screen.LoadSceneAndShowLoadingScreen("Home", true);
    EXPECT_NE(FramesUntil([&] { return Scene() == "Home"; }), -1);
    driver.Frames(125);
    screen.LoadSceneAndShowLoadingScreen("First", true);
    EXPECT_NE(FramesUntil([&] { return Scene() == "First"; }), -1);
    EXPECT_EQ(ScreenLogs(), 2);
}

TEST_F(LoadingScreenTest, TheFirstScreenStaysTheSharedOneAndALaterCopyRemovesItself) {
    LoadingScreen& first = Place();
    ASSERT_EQ(LoadingScreen::Instance(), &first);
    platform::SceneObject& copy = engine.world.CreateObject("LoadingScreen copy");
    copy.AddComponent<LoadingScreen>();
    EXPECT_TRUE(copy.destroyPending());
    driver.Frames(2);
    EXPECT_EQ(engine.world.FindByPath("LoadingScreen copy"), nullptr);
    EXPECT_EQ(LoadingScreen::Instance(), &first);
    EXPECT_EQ(handler->LoadingScreen().get(), &first);

    // The shared one survives scene loads; the copy in the loaded scene gives way to it.
    first.LoadSceneWithoutLoadingScreen("First");
    driver.Frames(3);
    EXPECT_EQ(Scene(), "First");
    EXPECT_EQ(LoadingScreen::Instance(), &first);
    EXPECT_EQ(handler->LoadingScreen().get(), &first);
}

TEST_F(LoadingScreenTest, AScreenWithoutASceneObjectLoadsAtOnceWithoutCoverOrAdvert) {
    LoadingScreen placeholder;
    handler->SetLoadingScreenInstance(
        std::shared_ptr<Tovarix::LoadingScreen::Api::ILoadingScreen>(std::shared_ptr<void>(), &placeholder));
    handler->LoadSceneAndShowLoadingScreen("Home", true);
    driver.Frame();
    EXPECT_EQ(Scene(), "Home");
    handler->LoadSceneWithoutLoadingScreen("First");
    handler->ShowFakeLoadingScreen(1, true);
    driver.Frames(3);
    EXPECT_EQ(Scene(), "First");
    EXPECT_EQ(journal, (Journal{"screen Home in ", "screen First in Home"}));
    EXPECT_EQ(placeholder.Progress(), 0);
}

}  // namespace
