#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/anim/Keyframe.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"

namespace platform {

// A named state of an animator with its small keyframe clip. Only the tracks a state has touch the object:
// position is an offset from where the object stood when its animator first moved it; scale (x, y) and
// rotation (z, degrees) are local values; alpha is handed to the renderer through the animator.
struct AnimatorState {
    std::string name;
    float length = 0;  // seconds; 0 means up to the last key or event
    bool loop = false;
    std::string next;  // entered when a state that does not loop has run its length
    std::vector<Keyframe<Vector2>> position;
    std::vector<Keyframe<Vector2>> scale;
    std::vector<Keyframe<float>> rotation;
    std::vector<Keyframe<float>> alpha;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationEvent> events;

    float Length() const;

    static void Describe(StructBuilder<AnimatorState>& b);
};

}  // namespace platform
