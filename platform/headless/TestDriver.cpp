/*
 * Drives the engine as a user would: each input change is written to engine_.input and followed by
 * a frame, so the engine runs with that state before the next change. Gestures are built from
 * Press, MoveTo and Release, and time passes only through Frame, so the hooks surround each step.
 * The ScreenPointOf and ScreenRectOf queries project objects through the main camera and run no
 * frame.
 */
#include "platform/headless/TestDriver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/ui/Camera.h"

namespace platform {

void TestDriver::Frame() {
    if (beforeFrame_) beforeFrame_();
    engine_.Frame(step_);
    if (afterFrame_) afterFrame_();
}

void TestDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Rounds up to whole frames: with a step of 0.02, 0.05 seconds is 2.5 steps and runs 3 frames.
// Zero or less runs none.
void TestDriver::Advance(float seconds) {
    // The slack keeps a time that is a whole number of steps, written in decimals, at that number.
    Frames(static_cast<int>(std::ceil(static_cast<double>(seconds) / step_ - 1e-3)));
}

void TestDriver::Press(Vector2 screen) {
    engine_.input.SetPointer(screen);
    engine_.input.PressPointer();
    Frame();
}

void TestDriver::MoveTo(Vector2 screen, int steps) {
    const Vector2 from = engine_.input.mousePosition();
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        // Starts at i = 1 because the pointer is already at from, and ends exactly on the target:
        // 0 to 100 in 4 steps visits 25, 50, 75, 100.
        engine_.input.SetPointer(from + (screen - from) * (static_cast<float>(i) / steps));
        Frame();
    }
}

void TestDriver::Release() {
    engine_.input.ReleasePointer();
    Frame();
}

void TestDriver::Tap(Vector2 screen) {
    Press(screen);
    Release();
}

void TestDriver::Key(platform::Key key) {
    engine_.input.PressKey(key);
    Frame();
    engine_.input.ReleaseKey(key);
    Frame();
}

std::optional<Vector2> TestDriver::ScreenPointOf(const SceneObject& object) const {
    const Camera* camera = Camera::main(engine_.world);
    if (!camera) return std::nullopt;
    const Transform& t = object.transform();
    Vector3 centre = t.position();
    if (t.rect) {
        const Vector2 pivot = t.rect->pivot, size = t.rect->size;
        // Local coordinates start at the pivot, a fraction of the size: pivot (0, 0) with size
        // (100, 40) puts the centre at (50, 20).
        centre = t.TransformPoint({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
    }
    const Vector3 screen = camera->WorldToScreenPoint(centre);
    return Vector2{screen.x, screen.y};
}

std::optional<std::pair<Vector2, Vector2>> TestDriver::ScreenRectOf(const SceneObject& object) const {
    const Camera* camera = Camera::main(engine_.world);
    if (!camera) return std::nullopt;
    const Transform& t = object.transform();
    if (!t.rect) {
        const auto p = ScreenPointOf(object);
        // Safe to dereference, since ScreenPointOf answers nullopt only without a main camera,
        // which was ruled out above.
        return std::pair{*p, *p};
    }
    const Vector2 pivot = t.rect->pivot, size = t.rect->size;
    const Vector3 a = camera->WorldToScreenPoint(t.TransformPoint({-pivot.x * size.x, -pivot.y * size.y, 0}));
    const Vector3 b =
        camera->WorldToScreenPoint(t.TransformPoint({(1 - pivot.x) * size.x, (1 - pivot.y) * size.y, 0}));
    // Projection can swap the corners, as under a negative scale, so min and max restore their
    // order.
    return std::pair{Vector2{std::min(a.x, b.x), std::min(a.y, b.y)}, Vector2{std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void TestDriver::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    MoveTo(to, steps);
    Release();
}

void TestDriver::Swipe(Vector2 from, Vector2 direction, float pixels, int steps) {
    const float length = direction.Length();
    // A zero direction would divide by zero; it gives a drag that stays in place instead.
    const Vector2 unit = length > 0 ? direction * (1 / length) : Vector2{};
    Drag(from, from + unit * pixels, steps);
}

void TestDriver::Circle(Vector2 centre, float turns, float radius) {
    constexpr int kMovesPerTurn = 36;
    Press(centre + Vector2{radius, 0});
    // Half a turn makes 18 moves of 10 degrees each. Zero or negative turns leave only the press
    // and release.
    const int moves = static_cast<int>(std::lround(turns * kMovesPerTurn));
    for (int i = 1; i <= moves; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kMovesPerTurn;
        engine_.input.SetPointer(centre + Vector2{radius * std::cos(angle), radius * std::sin(angle)});
        Frame();
    }
    Release();
}

}  // namespace platform
