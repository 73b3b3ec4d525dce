/*
 * Builds a transform's 2D map, and its map to world space by recursing up through the parents.
 */
#include "platform/sdl/Affine2.h"

#include <cmath>
#include <numbers>

#include "platform/core/Transform.h"

namespace platform::sdl {

// Scales before it turns: at 90 degrees, scale 2 and position 0, (1, 0) goes to (0, 2).
Affine2 Affine2::Local(const Transform& t) {
    const float r = t.localEulerAngles.z * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    const Vector3 s = t.localScale;
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.localPosition.x, t.localPosition.y};
}

Affine2 Affine2::World(const Transform& t) {
    const Affine2 local = Local(t);
    return t.parent() ? World(*t.parent()) * local : local;
}

}  // namespace platform::sdl
