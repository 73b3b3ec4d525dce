#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/FillMethod.h"

namespace platform::sdl {

// The part of an image that a fill amount leaves visible, in the image's unit square (u to the right,
// v up), as a polygon to be drawn as a fan of triangles around its first point: a radial fill is not
// convex past half, but every point of it can see the centre.
struct FillShape {
    // Empty for nothing visible.
    static void Compute(FillMethod method, int origin, bool clockwise, float amount,
                        std::vector<Vector2>& out);
};

}  // namespace platform::sdl
