/*
 * Checks that the status text starts with a bare prefix and that each outcome, called by name,
 * replaces the previous one.
 */
#include <gtest/gtest.h>

#include "game/ads/AdsTestScene.h"
#include "game/ads/TestCode_RequestVideoReward.h"
#include "platform/ui/Text.h"

TEST(TestCode_RequestVideoReward, ShowsTheOutcomeOfTheLastVideo) {
    AdsTestScene scene;
    auto& text = scene.Add<platform::Text>("Status");
    auto& readout = scene.Add<TestCode_RequestVideoReward>("Readout");
    readout.RewardVideoText = &text;
    EXPECT_EQ(TestCode_RequestVideoReward::Instance.get(), &readout);
    // The prefix is written once a frame runs, so the text must be assigned before this.
    scene.Run(1.0 / 60);
    EXPECT_EQ(text.text, "Reward video status: ");

    ASSERT_TRUE(readout.Call("GiveReward"));
    EXPECT_EQ(text.text, "Reward video status: ONCOMPLETE Reward has been given!");
    ASSERT_TRUE(readout.Call("GiveNoReward"));
    EXPECT_EQ(text.text, "Reward video status: ONFAILED Reward has not been given!");
}
