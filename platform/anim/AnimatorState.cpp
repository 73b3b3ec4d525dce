/*
 * Works out how long a state runs and lists the fields that scene data can set.
 */
#include "platform/anim/AnimatorState.h"

#include <algorithm>

namespace platform {
namespace {
template <class T>
float LastKey(const std::vector<Keyframe<T>>& keys) {
    // The last key is the latest only because tracks are kept in ascending time.
    return keys.empty() ? 0.0f : keys.back().time;
}
}  // namespace

float AnimatorState::Length() const {
    // An explicit length wins even when keys or events lie beyond it.
    if (length > 0) return length;
    float end = std::max({LastKey(position), LastKey(scale), LastKey(rotation), LastKey(alpha)});
    // Events have no checked order, so all are compared: last key 0.5, event at 0.8, length 0.8.
    for (const AnimationEvent& e : events) end = std::max(end, e.time);
    return end;
}

void AnimatorState::Describe(StructBuilder<AnimatorState>& b) {
    b.Field("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("loop", &AnimatorState::loop)
        .Field("next", &AnimatorState::next)
        .Field("position", &AnimatorState::position)
        .Field("scale", &AnimatorState::scale)
        .Field("rotation", &AnimatorState::rotation)
        .Field("alpha", &AnimatorState::alpha)
        .Field("transitions", &AnimatorState::transitions)
        .Field("events", &AnimatorState::events);
}

}  // namespace platform
