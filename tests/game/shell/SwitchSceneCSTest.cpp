#include <gtest/gtest.h>

#include "ShellScene.h"
#include "game/shell/SwitchSceneCS.h"

namespace shelltest {
namespace {

platform::EngineConfig SwitchContent() {
    platform::EngineConfig c;
    c.contentDir = Fixture("switch");
    return c;
}

// The panel carries the switch, as in the game's scenes; the audio player persists.
struct SwitchScene : ShellScene {
    SwitchScene() : ShellScene(SwitchContent()) {
        engine.scenes.LoadScene("Kitchen");
        engine.scenes.ProcessPending();
        engine.world.DontDestroyOnLoad(MakePlayer(engine).gameObject());
        SettingsManager& panel = MakePanel(engine);
        sw = &panel.gameObject().AddComponent<SwitchSceneCS>();
        driver.Advance(0.5f);  // the panel has found the player
    }
    std::string Scene() const { return engine.scenes.GetActiveScene().name; }
    SwitchSceneCS* sw = nullptr;
};

TEST(SwitchSceneCS, LoadsTheLatestRequestedSceneAfterAClick) {
    SwitchScene s;
    s.sw->Call("LoadLevel", std::string("Garden"));
    EXPECT_EQ(s.Started("btnClickSrc"), 1);
    s.driver.Advance(0.1f);
    s.sw->Call("LoadLevel", std::string("Home"));  // both delayed calls load the latest name
    s.driver.Advance(0.15f);
    EXPECT_EQ(s.Scene(), "Kitchen");
    s.driver.Advance(0.1f);
    EXPECT_EQ(s.Scene(), "Home");
    EXPECT_EQ(s.Started("btnClickSrc"), 2);
}

TEST(SwitchSceneCS, ReloadsTheCurrentSceneWithOneClick) {
    SwitchScene s;
    platform::Ref<platform::SceneObject> before = s.engine.world.FindByPath("Kitchen");
    s.sw->LoadCurrentScene();
    s.driver.Frame();
    EXPECT_EQ(s.Scene(), "Kitchen");
    EXPECT_FALSE(before);  // a fresh copy of the scene
    EXPECT_NE(s.engine.world.FindByPath("Kitchen"), nullptr);
    EXPECT_EQ(s.Started("btnClickSrc"), 1);
}

}  // namespace
}  // namespace shelltest
