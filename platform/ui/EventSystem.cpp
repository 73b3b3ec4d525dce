#include "platform/ui/EventSystem.h"

#include <string_view>

#include "platform/core/Guard.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace platform {
namespace {

bool Live(const SceneObject& o) { return o.activeInHierarchy() && !o.destroyPending(); }

template <class H>
bool Handles(const Component& c) {
    return dynamic_cast<const H*>(&c) != nullptr;
}

bool HandlesDrag(const Component& c) {
    return Handles<IBeginDragHandler>(c) || Handles<IDragHandler>(c) || Handles<IEndDragHandler>(c);
}

// The first object from `start` up with an enabled component that `handles` accepts.
SceneObject* FindUpwards(SceneObject* start, bool (*handles)(const Component&)) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components())
            if (c->isActiveAndEnabled() && handles(*c)) return &t->gameObject();
    }
    return nullptr;
}

// Calls `method` on every enabled H of the target, each guarded; stops when a handler switches the object
// off or destroys it.
template <class H, class Call>
void Send(const Ref<SceneObject>& target, std::string_view method, Call call) {
    SceneObject* o = target.get();
    if (!o) return;
    const auto& components = o->components();
    const std::size_t count = components.size();  // components added by a handler wait for the next event
    for (std::size_t i = 0; i < count && i < components.size() && Live(*o); ++i) {
        Component& c = *components[i];
        auto* handler = dynamic_cast<H*>(&c);
        if (!handler || !c.isActiveAndEnabled()) continue;
        Guarded(o->name, c.type().name, method, [&] { call(*handler); });
    }
}

void ForgetUnlessLive(Ref<SceneObject>& r) {
    if (const SceneObject* o = r.get(); o && !Live(*o)) r = nullptr;
}

}  // namespace

void EventSystem::Process(const Input& input, World& world) {
    // A guided move drives the drag handlers itself; a finger meanwhile starts nothing.
    if (input.pointerGuided() && !pressed_) return;
    const bool down = input.GetMouseButtonDown(0);
    if (!down && !pressed_) return;
    const bool up = input.GetMouseButtonUp(0), held = input.GetMouseButton(0);
    const Vector2 position = input.mousePosition();

    ForgetLostTargets();
    // A press while one is in progress means the first was released between frames; the up edge seen
    // this frame is then that release, and the new press ends on a later frame.
    const bool secondPress = pressed_ && down;
    if (secondPress) Release(world, position);
    if (down) Press(world, input.pressPosition());
    Move(position);
    if (pressed_ && ((up && !secondPress) || !held)) Release(world, position);
}

void EventSystem::ForgetLostTargets() {
    // Checked every frame, so an object switched off and on again between two events stays forgotten.
    ForgetUnlessLive(downTarget_);
    ForgetUnlessLive(upTarget_);
    ForgetUnlessLive(clickTarget_);
    ForgetUnlessLive(dragTarget_);
    data_.pointerDrag = dragTarget_;
}

void EventSystem::Press(World& world, Vector2 position) {
    SceneObject* hit = raycaster_.Raycast(world, position);
    pressed_ = true;
    dragging_ = false;
    lastPosition_ = position;
    downTarget_ = FindUpwards(hit, &Handles<IPointerDownHandler>);
    upTarget_ = FindUpwards(hit, &Handles<IPointerUpHandler>);
    clickTarget_ = FindUpwards(hit, &Handles<IPointerClickHandler>);
    dragTarget_ = FindUpwards(hit, &HandlesDrag);
    data_ = PointerEventData{.position = position,
                             .pressPosition = position,
                             .pointerPress = downTarget_ ? downTarget_ : clickTarget_,
                             .pointerDrag = dragTarget_};
    Send<IPointerDownHandler>(downTarget_, "OnPointerDown", [this](auto& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(Vector2 position) {
    if (!pressed_) return;
    data_.delta = position - lastPosition_;
    data_.position = position;
    lastPosition_ = position;
    if (!dragging_ && dragTarget_ && (position - data_.pressPosition).Length() >= kDragThreshold) {
        dragging_ = data_.dragging = true;
        Send<IBeginDragHandler>(dragTarget_, "OnBeginDrag", [this](auto& h) { h.OnBeginDrag(data_); });
    }
    if (dragging_ && (data_.delta.x != 0 || data_.delta.y != 0))
        Send<IDragHandler>(dragTarget_, "OnDrag", [this](auto& h) { h.OnDrag(data_); });
}

void EventSystem::Release(World& world, Vector2 position) {
    data_.position = position;
    Send<IPointerUpHandler>(upTarget_, "OnPointerUp", [this](auto& h) { h.OnPointerUp(data_); });
    if (!dragging_ && clickTarget_ &&
        FindUpwards(raycaster_.Raycast(world, position), &Handles<IPointerClickHandler>) ==
            clickTarget_.get()) {
        Send<IPointerClickHandler>(clickTarget_, "OnPointerClick",
                                   [this](auto& h) { h.OnPointerClick(data_); });
    }
    if (dragging_) Send<IEndDragHandler>(dragTarget_, "OnEndDrag", [this](auto& h) { h.OnEndDrag(data_); });

    pressed_ = dragging_ = false;
    downTarget_ = upTarget_ = clickTarget_ = dragTarget_ = nullptr;
    data_ = PointerEventData{};
}

}  // namespace platform
