#pragma once

#include <string>

#include "platform/core/FieldCodec.h"

namespace platform {

// Leaves the state it belongs to for `to` as soon as `trigger` is set.
struct AnimatorTransition {
    std::string trigger;
    std::string to;

    static void Describe(StructBuilder<AnimatorTransition>& b) {
        b.Field("trigger", &AnimatorTransition::trigger).Field("to", &AnimatorTransition::to);
    }
};

}  // namespace platform
