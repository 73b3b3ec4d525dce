#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/engine/Engine.h"
#include "platform/headless/ScenarioRunner.h"

using namespace platform;

namespace {
EngineConfig NoContent() {
    EngineConfig c;
    c.contentDir = "/nonexistent-content";
    return c;
}
}  // namespace

class ScenarioRunnerTest : public testing::Test {
protected:
    ScenarioRunnerTest() : engine(NoContent()) {
        SceneObject& canvas = engine.world.CreateObject("Canvas");
        SceneObject& next = engine.world.CreateObject("NextBtn", &canvas.transform());
        next.transform().localPosition = {1, 2, 0};
        next.SetActive(false);
    }
    int Run(const std::string& text) {
        ScenarioRunner runner(engine, out);
        return runner.Run(ScenarioScript::Parse(text));
    }
    Engine engine;
    std::ostringstream out;
};

TEST_F(ScenarioRunnerTest, PassingScriptReportsCountsAndExitsZero) {
    const int code = Run(R"(
prefs-clear
pref-int CoinCount 585
wait 0.5
expect active "Canvas/NextBtn" false
set-active "Canvas/NextBtn" true
expect active "Canvas/NextBtn" true
expect position "Canvas/NextBtn" 1 2
expect pref-int CoinCount 585
expect no-pref StarCount
call "Canvas" NoSuchMethod
expect log "No method 'NoSuchMethod'"
)");
    EXPECT_EQ(code, 0) << out.str();
    EXPECT_EQ(out.str(), "6 passed, 0 failed\n");
    EXPECT_EQ(engine.world.time.frameCount, 30);
}

TEST_F(ScenarioRunnerTest, FailedExpectationNamesLineExpectationAndFinding) {
    const int code = Run("expect active \"Canvas/NextBtn\" false\nexpect pref-int CoinCount 500\n"
                         "expect active \"Canvas/Missing\" true\nwait abc\nfly away\n");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out.str(),
              "line 2: expect pref-int CoinCount 500: found no key 'CoinCount'\n"
              "line 3: expect active \"Canvas/Missing\" true: no object at 'Canvas/Missing'\n"
              "line 4: wait abc: 'abc' is not a number\n"
              "line 5: fly away: unknown command 'fly'\n"
              "1 passed, 4 failed\n");
}

// "wait" runs whole frames covering the time: 0.29 s is 18 frames of 1/60 s, 1.8 s exactly 108.
TEST_F(ScenarioRunnerTest, WaitRunsWholeFramesCoveringTheTime) {
    EXPECT_EQ(Run("wait 0.29\n"), 0) << out.str();
    EXPECT_EQ(engine.world.time.frameCount, 18);
    EXPECT_EQ(Run("wait 1.8\n"), 0) << out.str();
    EXPECT_EQ(engine.world.time.frameCount, 18 + 108);
}

// What each expectation sees, on objects made here; the failing lines name what was found.
TEST_F(ScenarioRunnerTest, ExpectationsOfObjectsSoundsDelayedCallsAndRequests) {
    Application::Reset();
    SceneObject& canvas = *engine.world.FindByPath("Canvas");
    for (int i = 0; i < 2; ++i) engine.world.CreateObject("Coin", &canvas.transform());
    SceneObject& gear = engine.world.CreateObject("Gear", &canvas.transform());
    gear.AddComponent<Button>().SetEnabled(false);  // locked by switching its button off
    gear.AddComponent<Image>().sprite = engine.assets.AddSprite("gear", 10, 10);
    AudioSource& music = engine.world.CreateObject("Music").AddComponent<AudioSource>();
    music.SetClip(engine.assets.AddClip("tune", 5));
    engine.world.CreateObject("Play", &canvas.transform()).AddComponent<Button>();
    music.Invoke("Play", 1);
    Application::OpenURL("https://example.com/more");

    const int code = Run(R"(expect count "Canvas/Coin" 2
expect count "Canvas/Coin" 3
expect interactable "Canvas/Play" true
expect interactable "Canvas/Gear" true
expect sprite "Canvas/Gear" gear
expect field "Music" AudioSource.clip tune
expect field "Music" AudioSource.loop true
expect stopped Music
expect invoking "Music" AudioSource.Play true
cancel-invoke "Music" AudioSource.Play
expect invoking "Music" AudioSource.Play false
call "Music" AudioSource.Play
expect playing Music tune
expect sound-count Music tune 1
expect sound-count Music 2
expect muted Music
destroy "Canvas/Coin"
frames 1
expect count "Canvas/Coin" 1
expect quit false
expect opened-url "https://example.com/more"
)");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out.str(),
              "line 2: expect count \"Canvas/Coin\" 3: found 2\n"
              "line 4: expect interactable \"Canvas/Gear\" true: found a disabled Button\n"
              "line 7: expect field \"Music\" AudioSource.loop true: found \"false\"\n"
              "line 15: expect sound-count Music 2: found 1\n"
              "line 16: expect muted Music: found not muted\n"
              "12 passed, 5 failed\n");
    Application::Reset();
}
