/*
 * Plays every script of the prawn cleaning, prawn frying and beef oven scenes from start to end.
 */
#include <gtest/gtest.h>

#include "game/steps/StepScene.h"

namespace {

using steptest::StepFixture;

// The fixture's own engine stays without a scene; each script gets a fresh one, and a folder
// without scripts fails.
class PrawnAndBeefScenarioTest : public steptest::StepScene {};

TEST_F(PrawnAndBeefScenarioTest, PrawnCleaningPlaysThrough) {
    steptest::ExpectEveryScriptPasses(StepFixture("prawn_clean"), StepFixture("prawn_clean") / "PrawnClean.json");
}

TEST_F(PrawnAndBeefScenarioTest, PrawnFryingPlaysThrough) {
    steptest::ExpectEveryScriptPasses(StepFixture("prawn_fry"), StepFixture("prawn_fry") / "PrawnFry.json");
}

TEST_F(PrawnAndBeefScenarioTest, TheBeefOvenPlaysThrough) {
    steptest::ExpectEveryScriptPasses(StepFixture("beef_oven"), StepFixture("beef_oven") / "BeefOven.json");
}

}  // namespace
