#include "game/guide/TapToDrag.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

using namespace platform;

namespace {

std::optional<Vector2> ScreenOf(const SceneObject& o) {
    const Camera* camera = Camera::main(o.world());
    if (!camera) return std::nullopt;
    const Vector3 p = camera->WorldToScreenPoint(o.transform().position());
    return Vector2{p.x, p.y};
}

// To every enabled handler of the item but the mover itself, each guarded; stops once a handler switched
// the item off (OnDisable has then ended the move).
template <class Handler, class Call>
void SendTo(TapToDrag& self, const char* method, Call call) {
    SceneObject& o = self.gameObject();
    const auto& components = o.components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size() && self.moving(); ++i) {
        Component& c = *components[i];
        auto* handler = dynamic_cast<Handler*>(&c);
        if (!handler || &c == &self || !c.isActiveAndEnabled()) continue;
        Guarded(o.name, c.type().name, method, [&] { call(*handler); });
    }
}

// Eased in and out, as a hand moves.
float Ease(float t) { return t * t * (3 - 2 * t); }

}  // namespace

void TapToDrag::OnPointerClick(const PointerEventData&) {
    Input& input = Engine::Current().input;
    if (moving() || input.pointerGuided() || targets.empty()) return;
    const auto start = ScreenOf(gameObject());
    if (!start) return;
    input.GuidePointer(*start);
    data_ = PointerEventData{.position = *start, .pressPosition = *start, .pointerDrag = &gameObject(),
                             .dragging = true};
    leg_ = 0;
    SendBeginDrag();
    // The first drag event puts the item under the (guided) finger, as a real drag's first move does.
    SendDrag();
    if (moving()) StartLeg();
}

void TapToDrag::StartLeg() {
    legTime_ = 0;
    legFrom_ = data_.position;
    const SceneObject* target = targets[static_cast<std::size_t>(leg_)].get();
    const auto goal = target ? ScreenOf(*target) : std::nullopt;
    if (!goal) return Finish();
    // Where the marker sits relative to the finger now decides where the finger has to go.
    const auto grip = marker ? ScreenOf(*marker) : std::nullopt;
    legTo_ = *goal - (grip ? *grip - legFrom_ : Vector2{});
}

void TapToDrag::Update() {
    if (!moving()) return;
    legTime_ += world().time.deltaTime;
    const float t = legSeconds > 0 ? std::min(1.0f, legTime_ / legSeconds) : 1.0f;
    const Vector2 next = legFrom_ + (legTo_ - legFrom_) * Ease(t);
    data_.delta = next - data_.position;
    data_.position = next;
    Engine::Current().input.GuidePointer(next);
    if (data_.delta.x != 0 || data_.delta.y != 0)
        SendDrag();
    if (!moving() || t < 1) return;
    if (++leg_ < static_cast<int>(targets.size())) return StartLeg();
    Finish();
}

void TapToDrag::Finish() {
    SendEndDrag();
    leg_ = -1;
    Engine::Current().input.EndGuide();
}

// Switched off on the way (a step hid the item): the move ends there, and the drag with it, as the event
// system does for a real finger.
void TapToDrag::OnDisable() {
    if (!moving()) return;
    leg_ = -1;
    Engine::Current().input.EndGuide();
}

void TapToDrag::OnDestroy() { OnDisable(); }

void TapToDrag::SendBeginDrag() {
    SendTo<IBeginDragHandler>(*this, "OnBeginDrag", [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
}

void TapToDrag::SendDrag() {
    SendTo<IDragHandler>(*this, "OnDrag", [this](IDragHandler& h) { h.OnDrag(data_); });
}

void TapToDrag::SendEndDrag() {
    SendTo<IEndDragHandler>(*this, "OnEndDrag", [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
}

void TapToDrag::Describe(TypeBuilder<TapToDrag>& t) {
    t.Field("targets", &TapToDrag::targets).Field("marker", &TapToDrag::marker).Field("legSeconds", &TapToDrag::legSeconds);
}
