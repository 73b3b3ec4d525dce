/*
 * Hands each of two fixture folders, with the scene file inside it, to the shared script check:
 * one for stirring by circling, one for the mixer machine.
 */
#include <gtest/gtest.h>

#include "game/steps/StepScene.h"

namespace {

using steptest::StepFixture;

class StirringScenarioTest : public steptest::StepScene {};

TEST_F(StirringScenarioTest, StirringByCirclingPlaysThrough) {
    steptest::ExpectEveryScriptPasses(StepFixture("stirring"), StepFixture("stirring") / "Stirring.json");
}

TEST_F(StirringScenarioTest, TheMixerMachinePlaysThrough) {
    steptest::ExpectEveryScriptPasses(StepFixture("mixer_machine"), StepFixture("mixer_machine") / "MixerMachine.json");
}

}  // namespace
