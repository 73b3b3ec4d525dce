/*
 * Converts between local and world placement along the chain of parents, lays out UI children
 * around their parent's rectangle, and keeps the order of siblings. Only local values are stored;
 * world values are computed on each request, so moving a parent needs no update of its children.
 * The parent link and the sibling list, which for a root is the World's list, must change
 * together, and SetParent does both.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {
namespace {

Vector3 RotateZ(Vector3 v, float degrees) {
    // Skips the trigonometry and returns the vector exactly as it was. Otherwise (1, 0) turned by
    // 90 degrees becomes (0, 1), up to rounding.
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to 0 cannot be inverted; it yields 0 rather than infinity or NaN.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent_) {
        // The order is scale, rotate, move. With scale 2, angle 90 and position (10, 0), local (1,
        // 0) becomes (2, 0), then (0, 2), then (10, 2).
        p = RotateZ(Scale(p, t->localScale), t->localEulerAngles.z) + t->localPosition;
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse: the outermost ancestor first, and within each level the
    // position, then the rotation, then the scale.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = RotateZ(p - localPosition, -localEulerAngles.z);
    return {SafeDiv(p.x, localScale.x), SafeDiv(p.y, localScale.y), SafeDiv(p.z, localScale.z)};
}

// The local position lies in the parent's space, so the parent maps it and this transform's own
// scale and rotation play no part.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEulerAngles;
    // A plain sum that is not wrapped: 270 under 180 gives 450.
    for (const Transform* t = parent_; t; t = t->parent_) e = e + t->localEulerAngles;
    return e;
}

void Transform::SetEulerAngles(Vector3 world) { localEulerAngles = parent_ ? world - parent_->eulerAngles() : world; }

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    // Multiplies axis by axis and leaves out any rotation between the levels.
    for (const Transform* t = parent_; t; t = t->parent_) s = Scale(s, t->localScale);
    return s;
}

// One rule for UI children: they keep their anchored position, the offset from the centre of this
// rectangle, whether its pivot or its size changes.
void Transform::SetPivot(Vector2 p) {
    RectData& r = EnsureRect();
    // Taken before the change, so the difference is how far the centre moved. For a 100 by 100
    // rectangle, going from pivot (0.5, 0.5) to (0, 0) moves the centre from (0, 0) to (50, 50),
    // and the children follow by 50 on both axes.
    const Vector2 before = ParentCentreOf(r);
    r.pivot = p;
    MoveRectChildren(ParentCentreOf(r) - before);
}

void Transform::SetSizeDelta(Vector2 s) {
    RectData& r = EnsureRect();
    // With a central pivot the centre is (0, 0) at any size and the children stay put. With pivot
    // (0, 0), widening from 100 to 200 moves them by 50.
    const Vector2 before = ParentCentreOf(r);
    r.size = s;
    MoveRectChildren(ParentCentreOf(r) - before);
}

Vector2 Transform::ParentCentreOf(const RectData& r) {
    return {(0.5f - r.pivot.x) * r.size.x, (0.5f - r.pivot.y) * r.size.y};
}

void Transform::MoveRectChildren(Vector2 by) {
    if (by.x == 0 && by.y == 0) return;
    for (SceneObject* child : children_) {
        Transform& c = child->transform();
        // Children without rect data have no anchored position to keep, so their local position is
        // left alone.
        if (!c.rect) continue;
        c.localPosition.x += by.x;
        c.localPosition.y += by.y;
    }
}

RectData& Transform::EnsureRect() {
    if (!rect) rect.emplace();
    return *rect;
}

Vector2 Transform::ParentRectCentreOffset() const {
    // Without a parent rectangle the offset is zero, and the anchored position equals the local
    // one.
    if (!parent_ || !parent_->rect) return {};
    return ParentCentreOf(*parent_->rect);
}

Vector2 Transform::anchoredPosition() const {
    const Vector2 centre = ParentRectCentreOffset();
    return {localPosition.x - centre.x, localPosition.y - centre.y};
}

void Transform::SetAnchoredPosition(Vector2 p) {
    const Vector2 centre = ParentRectCentreOffset();
    localPosition.x = p.x + centre.x;
    localPosition.y = p.y + centre.y;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("child index " + std::to_string(index) + " out of range on '" + owner_.name + "'");
    return children_[static_cast<std::size_t>(index)]->transform();
}

// Resolved through parent_ on each call, so the answer changes as soon as parent_ does.
std::vector<SceneObject*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : owner_.world().roots_;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so an object counts as its own child; SetParent relies on that to
    // refuse an object as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) throw std::invalid_argument("cannot parent '" + owner_.name + "' under its own child");
    // World values are read while the old parent is still linked; afterwards they would come from
    // the new chain.
    const Vector3 worldPos = position();
    const Vector3 worldRot = eulerAngles();
    const Vector3 worldScale = lossyScale();
    // Siblings() means the old list here and the new one after parent_ is assigned, so the erase
    // must come before the assignment and the push_back after it.
    std::erase(Siblings(), &owner_);
    parent_ = parent;
    Siblings().push_back(&owner_);
    if (keepWorld) {
        SetPosition(worldPos);
        SetEulerAngles(worldRot);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        // World scale 2 under a parent of scale 4 gives local scale 0.5.
        localScale = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    // A child of a persistent root survives scene loads with it, a moved-out one joins its new scene.
    owner_.scene_ = parent_ ? parent_->owner_.scene_ : owner_.scene_;
    owner_.world().RefreshActive(owner_);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    auto it = std::find(siblings.begin(), siblings.end(), &owner_);
    siblings.erase(it);
    // The index is a place in the list without this object, which is also its final place: in A,
    // B, C, D, moving A to 2 gives B, C, A, D. Values out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, &owner_);
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &owner_) - siblings.begin());
}

}  // namespace platform
