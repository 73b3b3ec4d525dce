#pragma once

#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/tween/TweenCurve.h"

namespace platform {

class SceneObject;

// Loop restarts from the start value each cycle; PingPong runs forward and back. Both run until stopped,
// so they never complete.
enum class TweenLoop { None, Loop, PingPong };

struct TweenSettings {
    float duration = 1;  // seconds of scaled time; one pass for looping tweens
    TweenCurve curve = TweenCurve::EaseOutExpo;
    TweenLoop loop = TweenLoop::None;
    // Callbacks are method names sent to the components of `target`; the tweened object when unset.
    Ref<SceneObject> target{};
    std::string onComplete{};
    std::optional<int> completeArg{};  // sent with onComplete when given, else it gets no argument
};

}  // namespace platform
