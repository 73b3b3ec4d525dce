#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class SceneObject;

// What a pointer handler is told. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    Vector2 position{};
    Vector2 delta{};  // since the previous frame
    Vector2 pressPosition{};
    Ref<SceneObject> pointerPress{};  // the object that took the press
    Ref<SceneObject> pointerDrag{};   // the object that takes the drag
    int button = 0;
    bool dragging = false;
};

}  // namespace platform
