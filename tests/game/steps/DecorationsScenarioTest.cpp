/*
 * Runs the scripts of the decorations fixture folder against its scene and expects each to pass.
 */
#include <gtest/gtest.h>

#include "game/steps/StepScene.h"

namespace {

using steptest::StepFixture;

class DecorationsScenarioTest : public steptest::StepScene {};

TEST_F(DecorationsScenarioTest, EveryScriptPasses) {
    steptest::ExpectEveryScriptPasses(StepFixture("decorations"), StepFixture("decorations") / "Decorations.json");
}

}  // namespace
