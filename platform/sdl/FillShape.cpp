/*
 * Builds the outline of the filled part of a unit square in the caller's vector, replacing what it
 * held. Straight fills become a four-point rectangle. A radial fill starts with the centre, then
 * follows the square's edge from the start direction through the corners it passes to the end
 * direction.
 */
#include "platform/sdl/FillShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::sdl {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Where a ray from the centre at `degrees` leaves the unit square.
Vector2 Edge(float degrees) {
    const float r = degrees / kDegrees;
    const float dx = std::cos(r), dy = std::sin(r);
    // Stretches the longer component to 0.5, the distance from centre to side: at 45 degrees t is
    // about 0.707, which gives the corner (1, 1).
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

void Radial(int origin, bool clockwise, float amount, std::vector<Vector2>& out) {
    // Origins: 0 bottom, 1 right, 2 top, 3 left.
    static constexpr std::array<float, 4> kStart = {-90, 0, 90, 180};
    const float start = kStart[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
    const float sign = clockwise ? -1.0f : 1.0f;  // y is up, so clockwise turns towards smaller angles
    const float sweep = amount * 360;

    out.push_back({0.5f, 0.5f});
    out.push_back(Edge(start));
    // Corners the sweep passes, in the order it reaches them.
    std::array<float, 4> passed{};
    std::size_t count = 0;
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Degrees turned from the start to this corner, brought into 0..360: clockwise from the
        // bottom, corner 135 gives -225, then 135.
        float along = std::fmod(sign * (corner - start), 360.0f);
        if (along < 0) along += 360;
        if (along > 0 && along < sweep) passed[count++] = along;
    }
    // A clockwise sweep finds corners out of order: half a turn from the bottom finds 135, then
    // 45.
    std::sort(passed.begin(), passed.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = 0; i < count; ++i) out.push_back(Edge(start + sign * passed[i]));
    out.push_back(Edge(start + sign * sweep));
}

}  // namespace

void FillShape::Compute(FillMethod method, int origin, bool clockwise, float amount,
                        std::vector<Vector2>& out) {
    out.clear();
    const float f = std::clamp(amount, 0.0f, 1.0f);
    if (f <= 0) return;
    switch (method) {
        case FillMethod::Horizontal: {
            // Origin 1 fills from the far side: 0.25 covers x from 0.75 to 1.
            const float x0 = origin == 1 ? 1 - f : 0, x1 = origin == 1 ? 1 : f;
            out = {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
            return;
        }
        case FillMethod::Vertical: {
            const float y0 = origin == 1 ? 1 - f : 0, y1 = origin == 1 ? 1 : f;
            out = {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
            return;
        }
        case FillMethod::Radial360:
            Radial(origin, clockwise, f, out);
            return;
    }
}

}  // namespace platform::sdl
