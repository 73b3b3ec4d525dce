#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {

// Visits the enabled canvases that have no canvas above them, depth-first in sibling order.
template <class F>
void ForEachRootCanvas(const SceneObject& o, F& visit) {
    if (!o.activeInHierarchy() || o.destroyPending()) return;
    if (Canvas* c = o.GetComponent<Canvas>()) {
        if (c->enabled()) visit(*c);
        return;  // anything below belongs to this canvas
    }
    for (const SceneObject* child : o.transform().children()) ForEachRootCanvas(*child, visit);
}

template <class F>
void ForEachRootCanvas(const World& world, F visit) {
    for (const SceneObject* root : world.roots()) ForEachRootCanvas(*root, visit);
}

}  // namespace

bool Canvas::IsNested() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

void Canvas::Layout() {
    if (IsNested()) return;
    const Camera* camera = Camera::main(world());
    if (!camera) return;  // nothing to stand in front of yet
    const Screen& screen = Screen::Current();
    const float unit = 2 * camera->orthographicSize / kReferenceHeight;

    Transform& t = transform();
    t.SetPosition(camera->transform().position() + Vector3{0, 0, kPlaneDistance});
    t.SetEulerAngles({});
    const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3{1, 1, 1};
    if (parentScale.x != 0 && parentScale.y != 0 && parentScale.z != 0)
        t.localScale = {unit / parentScale.x, unit / parentScale.y, unit / parentScale.z};
    RectData& rect = t.EnsureRect();
    rect.size = {kReferenceHeight * screen.aspect(), kReferenceHeight};
    rect.pivot = {0.5f, 0.5f};
}

void Canvas::LayoutAll(const World& world) {
    ForEachRootCanvas(world, [](Canvas& c) { c.Layout(); });
}

void Canvas::CollectInDrawOrder(const World& world, std::vector<Canvas*>& out) {
    out.clear();
    // Inserting after every equal one keeps hierarchy order among equal sorting orders, without the
    // temporary buffer a stable sort would allocate.
    ForEachRootCanvas(world, [&out](Canvas& c) {
        auto at =
            std::upper_bound(out.begin(), out.end(), c.sortingOrder,
                             [](int order, const Canvas* other) { return order < other->sortingOrder; });
        out.insert(at, &c);
    });
}

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder).Method("Layout", &Canvas::Layout);
}

}  // namespace platform
