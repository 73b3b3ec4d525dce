/*
 * Walks the active part of a scene tree and answers small questions about single objects,
 * Pressable building on Visible and both reading effective values that take in the object's
 * ancestors.
 */
#include "app/autoplay/SceneReading.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

using namespace platform;

void ForEachActive(const SceneObject& o, const std::function<void(const SceneObject&)>& fn) {
    // An inactive object ends the walk here, so its whole subtree is skipped; parents reach fn
    // before their children.
    if (!o.activeInHierarchy()) return;
    fn(o);
    for (const SceneObject* child : o.transform().children()) ForEachActive(*child, fn);
}

void ForEachActive(const World& world, const std::function<void(const SceneObject&)>& fn) {
    for (const SceneObject* root : world.roots()) ForEachActive(*root, fn);
}

// The canvas scales its children, so the scale is compared with the canvas's own.
bool Visible(const SceneObject& o) {
    const Graphic* g = o.GetComponent<Graphic>();
    if (g && g->EffectiveAlpha() < 0.9f) return false;
    const Transform* top = &o.transform();
    while (top->parent()) top = top->parent();
    const Vector3 mine = o.transform().lossyScale(), canvas = top->lossyScale();
    // Under a canvas scaled to 2, an object at 0.8 fails (0.8 is not above 1.0) and one at 1.2
    // passes; abs keeps mirrored objects visible.
    return std::abs(mine.x) > 0.5f * std::abs(canvas.x) && std::abs(mine.y) > 0.5f * std::abs(canvas.y);
}

bool Pressable(const SceneObject& o) {
    const Button* b = o.GetComponent<Button>();
    return b && b->IsInteractable() && Visible(o);
}

bool ParentIs(const SceneObject& o, std::string_view name) {
    const Transform* parent = o.transform().parent();
    return parent && parent->gameObject().name == name;
}

bool IsInside(const SceneObject* hit, const SceneObject& o) {
    // A null hit skips the loop and answers false.
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &o) return true;
    return false;
}
