#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/AnimatorState.h"
#include "platform/core/FieldCodec.h"

namespace platform {

// The states of one animator; the first is where it starts. In scene data an array of states, checked
// when read: names are unique, every transition and `next` names a state, keys run forward in time.
struct AnimatorController {
    std::vector<AnimatorState> states;

    // Index of the named state, -1 when there is none.
    int Find(std::string_view name) const;
    bool HasTrigger(std::string_view trigger) const;
};

template <>
struct FieldCodec<AnimatorController> {
    static void Read(const nlohmann::json& j, AnimatorController& out, FieldReader& r);
};

}  // namespace platform
