#pragma once

#include <vector>

#include "platform/core/FieldCodec.h"

namespace platform {

// One key of an animation track: in scene data {"time": 0.25, "value": [0, 40]} (or a plain number).
template <class T>
struct Keyframe {
    float time = 0;
    T value{};

    static void Describe(StructBuilder<Keyframe>& b) {
        b.Field("time", &Keyframe::time).Field("value", &Keyframe::value);
    }
};

// The track's value at `time`, linear between keys and held before the first and after the last. Keys are in
// ascending time; the track is not empty.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe<T>& b = keys[i];
        if (time > b.time) continue;
        const Keyframe<T>& a = keys[i - 1];
        const float span = b.time - a.time;
        return span > 0 ? a.value + (b.value - a.value) * ((time - a.time) / span) : b.value;
    }
    return keys.back().value;
}

}  // namespace platform
