/*
 * Sets the static recipe number to 2, then hands the vegetables folder and its cutting scene to
 * the shared script check.
 */
#include <gtest/gtest.h>

#include "game/shell/CommonManager.h"
#include "game/steps/StepScene.h"

namespace {

using steptest::StepFixture;

class VegetablesCutScenarioTest : public steptest::StepScene {};

TEST_F(VegetablesCutScenarioTest, TheStartingRecipesVegetablesAreCutThrough) {
    CommonManager::receipeID = 2;
    steptest::ExpectEveryScriptPasses(StepFixture("vegetables"), StepFixture("vegetables") / "VegetablesCut.json");
}

}  // namespace
