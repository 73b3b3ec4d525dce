#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class SceneObject;

// Layout data of UI objects. Anchors are always the parent's centre, so the anchored position is the
// pivot's offset from the centre of the parent's rectangle.
struct RectData {
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};
};

// Position, scale and rotation of a scene object within its parent. Rotations compose about z only:
// this is a 2D game and nothing rotates about another axis, so world Euler angles are the sums of the
// ancestors' angles.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return owner_; }

    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    Vector3 localEulerAngles;
    std::optional<RectData> rect;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;
    // Maps a point from this transform's local space to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // UI layout (objects with rect data; others answer their local position).
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    Vector2 sizeDelta() const { return rect ? rect->size : Vector2{}; }
    void SetSizeDelta(Vector2 s);
    Vector2 pivot() const { return rect ? rect->pivot : Vector2{0.5f, 0.5f}; }
    // The pivot stays where the object is placed, so the rectangle moves around it; children laid out on the
    // rectangle move with it.
    void SetPivot(Vector2 p);
    RectData& EnsureRect();

    Transform* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    // Re-parents this object; with keepWorld its world position, rotation and scale stay where they are.
    void SetParent(Transform* parent, bool keepWorld = true);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void SetSiblingIndex(int index);
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class World;
    Vector2 ParentRectCentreOffset() const;
    // Where the centre of rectangle `r` is, seen from its pivot.
    static Vector2 ParentCentreOf(const RectData& r);
    void MoveRectChildren(Vector2 by);
    std::vector<SceneObject*>& Siblings() const;

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<SceneObject*> children_;
};

}  // namespace platform
