#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

// A tester's readout of the last rewarded video's outcome; its two methods are bound in scene data.
class TestCode_RequestVideoReward : public platform::Component {
public:
    // The readout created last.
    static inline platform::Ref<TestCode_RequestVideoReward> Instance;

    static void Describe(platform::TypeBuilder<TestCode_RequestVideoReward>& t);

    void Awake() override;
    void Start() override;

    void GiveReward();
    void GiveNoReward();

    platform::Ref<platform::Text> RewardVideoText;
};
