/*
 * Runs each text script of the mixing fixture against the scene and fails with the runner's output
 * if a script does not pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/steps/MixingStepScene.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/headless/ScenarioScript.h"

namespace {

class MixingScenarioTest : public steptest::MixingStepScene {};

// Every script in the fixture's scripts folder plays the scene from its start and must pass as a whole.
TEST_F(MixingScenarioTest, EveryScriptPasses) {
    const std::filesystem::path folder = steptest::MixingContent() / "scripts";
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        ++scripts;
        SCOPED_TRACE(entry.path().filename().string());
        // A new engine for each script keeps one script's state out of the next; the fixture's own
        // engine is not used to play them.
        platform::Engine scriptEngine(steptest::MixingConfig());
        std::ifstream file(entry.path());
        std::stringstream text, out;
        text << file.rdbuf();
        platform::ScenarioRunner runner(scriptEngine, out);
        EXPECT_EQ(runner.Run(platform::ScenarioScript::Parse(text.str())), 0) << out.str();
        EXPECT_GT(runner.passed(), 0);
    }
    // With an empty folder the loop would check nothing and the test would pass, so at least one
    // script is required.
    EXPECT_GT(scripts, 0);
}

}  // namespace
