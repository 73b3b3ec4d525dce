#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class Input;
class SceneObject;
class World;

// Turns the primary pointer into UI events, once a frame after input is read. A press goes to what the
// pointer is over (GraphicRaycaster); each event goes to the first object, walking up from the one hit,
// with an enabled component handling it, and to every such component on that object.
//  - down, and later up, go to their handlers found at the press;
//  - once the pointer is 10 pixels or more from the press point, begin drag, drag (each frame it moves) and
//    end drag (at the release) go to the drag handler found at the press, wherever the pointer is;
//  - a release over the object that took the press is a click, unless a drag began.
// An object that is switched off or destroyed while pressed or dragged gets nothing more from that press.
// While the pointer is guided (Input::GuidePointer) no new press is routed.
// Nothing is allocated per frame.
class EventSystem {
public:
    static constexpr float kDragThreshold = 10;  // pixels

    void Process(const Input& input, World& world);

    bool isPressed() const { return pressed_; }
    bool isDragging() const { return dragging_; }

private:
    void Press(World& world, Vector2 position);
    void Move(Vector2 position);
    void Release(World& world, Vector2 position);
    void ForgetLostTargets();

    GraphicRaycaster raycaster_;
    PointerEventData data_;
    bool pressed_ = false;
    bool dragging_ = false;
    Vector2 lastPosition_;
    Ref<SceneObject> downTarget_, upTarget_, clickTarget_, dragTarget_;
};

}  // namespace platform
