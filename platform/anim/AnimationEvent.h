#pragma once

#include <string>

#include "platform/core/FieldCodec.h"

namespace platform {

// Calls `method` (no argument) on the components of the animated object when the clip passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string method;

    static void Describe(StructBuilder<AnimationEvent>& b) {
        b.Field("time", &AnimationEvent::time).Field("method", &AnimationEvent::method);
    }
};

}  // namespace platform
