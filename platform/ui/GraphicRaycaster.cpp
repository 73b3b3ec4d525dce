#include "platform/ui/GraphicRaycaster.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

// The world rectangle is the rect size × lossy scale about the pivot, turned with the object; testing in
// the object's own space covers all of that at once.
bool RectContains(const Transform& t, Vector3 worldPoint) {
    if (!t.rect) return false;
    const Vector3 scale = t.lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;  // popped down to nothing: not there to touch
    const Vector3 p = t.InverseTransformPoint(worldPoint);
    const RectData& r = *t.rect;
    const float left = -r.pivot.x * r.size.x, bottom = -r.pivot.y * r.size.y;
    return p.x >= left && p.x < left + r.size.x && p.y >= bottom && p.y < bottom + r.size.y;
}

bool IsHitTarget(const SceneObject& o, Vector3 worldPoint) {
    for (const auto& c : o.components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->enabled() && g->raycastTarget) return RectContains(o.transform(), worldPoint);
    }
    return false;
}

bool PassesRaycasts(const SceneObject& o) {
    for (const auto& c : o.components()) {
        const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (g && g->enabled() && !g->blocksRaycasts) return true;
    }
    return false;
}

// Reverse draw order: the last child's subtree first, the object itself after its children.
SceneObject* TopmostHit(SceneObject& o, Vector3 worldPoint) {
    if (!o.activeInHierarchy() || o.destroyPending() || PassesRaycasts(o)) return nullptr;
    const auto& children = o.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (SceneObject* hit = TopmostHit(**it, worldPoint)) return hit;
    return IsHitTarget(o, worldPoint) ? &o : nullptr;
}

}  // namespace

GraphicRaycaster::GraphicRaycaster() { canvases_.reserve(16); }

SceneObject* GraphicRaycaster::Raycast(const World& world, Vector2 screen) {
    const Camera* camera = Camera::main(world);
    if (!camera) return nullptr;
    const Vector3 worldPoint = camera->ScreenToWorldPoint({screen.x, screen.y, Canvas::kPlaneDistance});
    Canvas::CollectInDrawOrder(world, canvases_);
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
        if (SceneObject* hit = TopmostHit((*it)->gameObject(), worldPoint)) return hit;
    return nullptr;
}

}  // namespace platform
