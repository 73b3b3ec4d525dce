#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"

// Switches an animated character or panel between its open and closed states by trigger. Both triggers
// are cleared first, so a quick Open, Close, Open ends open.
class BotAnimationControl : public platform::Component {
public:
    // The object's own animator unless scene data names another.
    platform::Ref<platform::Animator> anim;

    void Start() override;

    void Open();
    void Close();

    static void Describe(platform::TypeBuilder<BotAnimationControl>& t);
};
