#pragma once

#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace platform::sdl {

// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty. The renderer carries one down the object
// tree so that every object's rectangle reaches window pixels in one step, whatever the depth.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Images of the unit axes: how long one local unit is along each, and which way it points.
    Vector2 XAxis() const { return {a, b}; }
    Vector2 YAxis() const { return {c, d}; }

    // `outer` after `inner`.
    friend Affine2 operator*(const Affine2& outer, const Affine2& inner) {
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }

    // The map that takes (0, 0), (1, 0) and (0, 1) to these three points.
    static Affine2 Through(Vector2 origin, Vector2 xEnd, Vector2 yEnd) {
        return {xEnd.x - origin.x, xEnd.y - origin.y, yEnd.x - origin.x,
                yEnd.y - origin.y, origin.x,          origin.y};
    }
    // The transform's own position, rotation about z and scale, relative to its parent.
    static Affine2 Local(const Transform& t);
    // From the transform's local space to world space (z dropped: the camera looks straight down z).
    static Affine2 World(const Transform& t);
};

}  // namespace platform::sdl
