/*
 * Writes a rewarded video's outcome into a text element. Start sets the neutral line, and each
 * bound method then replaces the whole text, so the latest outcome is what shows. RewardVideoText
 * must be set before Start, as it is used without a check.
 */
#include "game/ads/TestCode_RequestVideoReward.h"

void TestCode_RequestVideoReward::Describe(platform::TypeBuilder<TestCode_RequestVideoReward>& t) {
    t.Field("RewardVideoText", &TestCode_RequestVideoReward::RewardVideoText)
        .Method("GiveReward", &TestCode_RequestVideoReward::GiveReward)
        .Method("GiveNoReward", &TestCode_RequestVideoReward::GiveNoReward);
}

void TestCode_RequestVideoReward::Awake() { Instance = this; }

void TestCode_RequestVideoReward::Start() { RewardVideoText->text = "Reward video status: "; }

void TestCode_RequestVideoReward::GiveReward() {
    RewardVideoText->text = "Reward video status: ONCOMPLETE Reward has been given!";
}

void TestCode_RequestVideoReward::GiveNoReward() {
    RewardVideoText->text = "Reward video status: ONFAILED Reward has not been given!";
}
