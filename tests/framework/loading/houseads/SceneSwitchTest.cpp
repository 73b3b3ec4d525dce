/*
 * Follows scene switches from the two components through the published handler to a recording
 * screen, whose journal shows which kind of load was asked for. The screen only records, so no
 * scene changes here. The automatic component needs a SwitchScene beside it on the same object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/loading/LoadingWorld.h"

using namespace loadingtest;
using Tovarix::HouseAds::Api::AutomaticSceneSwitch;
using Tovarix::HouseAds::Api::SwitchScene;

namespace {

class SceneSwitch : public LoadingWorld {
protected:
    // The screen member is already built when the constructor body runs, and the base class has
    // published the handler by then.
    SceneSwitch() { handler->SetLoadingScreenInstance(screen); }

    std::shared_ptr<RecordingLoadingScreen> screen = std::make_shared<RecordingLoadingScreen>(journal);
};

TEST_F(SceneSwitch, EachSwitchGoesThroughTheHandlerTheFirstCallFound) {
    SwitchScene& switcher = engine.world.CreateObject("Switch").AddComponent<SwitchScene>();
    journal.clear();
    switcher.LoadLevel("Home");
    // Published later, a handler is not seen: the first one is kept.
    Publish(std::make_shared<Tovarix::LoadingScreen::Api::LoadingScreenHandler>(nullptr, nullptr, nullptr));
    // Had the switcher looked the handler up again, this request would go to the new one and be
    // missing from the journal.
    switcher.LoadLevelWithLoadingScreen("Menu");
    ASSERT_TRUE(switcher.Call("LoadLevelWithLoadingScreenAndAd", std::string("Oven")));
    EXPECT_EQ(journal, (Journal{"screen: without Home", "screen: with Menu", "screen: with Oven and ad"}));
}

TEST_F(SceneSwitch, TheAutomaticSwitchLoadsHomeASecondAfterItsSceneStartsWithoutTheCover) {
    platform::SceneObject& object = engine.world.CreateObject("Auto");
    object.AddComponent<SwitchScene>();
    object.AddComponent<AutomaticSceneSwitch>();
    journal.clear();
    // At 60 frames a second, 58 frames end just short of the second and 61 lie just past it, which
    // leaves room for rounding in the summed frame times.
    driver.Frames(58);
    EXPECT_TRUE(journal.empty());
    driver.Frames(3);
    EXPECT_EQ(journal, (Journal{"screen: without Home"}));
    driver.Frames(120);
    EXPECT_EQ(journal.size(), 1u) << "it switches once";
}

TEST_F(SceneSwitch, TheAutomaticSwitchDoesNothingWithoutASwitchSceneOnItsObject) {
    engine.world.CreateObject("Auto").AddComponent<AutomaticSceneSwitch>();
    journal.clear();
    driver.Frames(120);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
