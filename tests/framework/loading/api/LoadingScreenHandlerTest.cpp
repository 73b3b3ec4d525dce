/*
 * Drives the handler with recording doubles that write to one shared journal, so a single
 * comparison checks both what was forwarded and in which order. Registering a screen initialises
 * it with the handler's own loader, ad and analytics objects. Requests then go to the screen
 * registered last, and one must be registered before any load is asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/common/ArgumentNullException.h"
#include "framework/loading/LoadingDoubles.h"
#include "framework/loading/api/LoadingScreenHandler.h"

using namespace loadingtest;
using Tovarix::LoadingScreen::Api::LoadingScreenHandler;

namespace {

// Member order matters: the journal must exist before the doubles that write to it, and the
// doubles before the handler that is built from them.
class Handler : public ::testing::Test {
protected:
    Journal journal;
    std::shared_ptr<RecordingSceneLoader> loader = std::make_shared<RecordingSceneLoader>(journal);
    std::shared_ptr<RecordingAdHandler> ads = std::make_shared<RecordingAdHandler>(journal);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>(journal);
    LoadingScreenHandler handler{loader, ads, analytics};
};

TEST_F(Handler, ForwardsEveryRequestUnchangedToTheScreenRegisteredLast) {
    auto first = std::make_shared<RecordingLoadingScreen>(journal, "first");
    auto second = std::make_shared<RecordingLoadingScreen>(journal, "second");
    handler.SetLoadingScreenInstance(first);
    handler.SetLoadingScreenInstance(second);
    EXPECT_EQ(handler.LoadingScreen(), second);
    EXPECT_EQ(journal, (Journal{"first: init", "second: init"}));
    for (const auto& screen : {first, second}) {
        EXPECT_EQ(screen->sceneLoader, loader);
        EXPECT_EQ(screen->adHandler, ads);
        EXPECT_EQ(screen->analyticsHandler, analytics);
    }

    // Drops the two init entries, so that the list below holds forwarded requests only.
    journal.clear();
    handler.LoadSceneWithoutLoadingScreen("Home");
    handler.LoadSceneAndShowLoadingScreen("Menu", false);
    handler.LoadSceneAndShowLoadingScreen("Oven", true);
    handler.ShowFakeLoadingScreen(2.5f, true);
    handler.ShowLoadingScreen();
    handler.HideLoadingScreen();
    EXPECT_EQ(journal, (Journal{"second: without Home", "second: with Menu", "second: with Oven and ad",
                                "second: fake 2.5 and ad", "second: show", "second: hide"}));
}

TEST_F(Handler, ReportsNoProgressOfItsOwn) {
    handler.SetLoadingScreenInstance(std::make_shared<RecordingLoadingScreen>(journal));
    // The double reports 42, so the 0 expected next cannot have come from the screen.
    ASSERT_EQ(handler.LoadingScreen()->Progress(), 42);
    EXPECT_EQ(handler.Progress(), 0);
}

TEST_F(Handler, WithoutARegisteredScreenFailsClearly) {
    // The rejected null leaves nothing registered, which is why the load on the next line still
    // throws.
    EXPECT_THROW(handler.SetLoadingScreenInstance(nullptr), Tovarix::Common::ArgumentNullException);
    EXPECT_THROW(handler.LoadSceneAndShowLoadingScreen("Home", false), std::logic_error);
}

}  // namespace
