#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Log.h"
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
