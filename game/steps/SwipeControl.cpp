/*
 * Measures the stroke between a pointer press and its release, and invokes at most one of four
 * direction events for it. Update stores the two positions and reduces the stroke to a unit
 * vector, which Report sorts by axis. Length plays no part: strokes of (0, 3) and (0, 300) both
 * become (0, 1).
 */
#include "game/steps/SwipeControl.h"

#include "platform/engine/Engine.h"

namespace {

platform::Vector2 Normalised(platform::Vector2 v) {
    const float length = v.Length();
    // A click without movement has length 0; returning the zero vector avoids dividing by it, and
    // Report's strict sign tests then match no direction.
    return length > 0 ? platform::Vector2{v.x / length, v.y / length} : platform::Vector2{};
}

bool Listened(const platform::BoundEvent<>& e) { return e.PersistentCount() > 0; }

}  // namespace

void SwipeControl::Update() {
    if (!isDetecting) return;
    const platform::Input& input = platform::Engine::Current().input;
    // The press is handled before the release, so a click that starts and ends within one frame
    // measures from its own press.
    if (input.GetMouseButtonDown(0)) firstPressPos = input.mousePosition();
    // Judged once, at the release: the stroke is over and must not be reported again on later frames.
    if (input.GetMouseButtonUp(0)) {
        secondPressPos = input.mousePosition();
        currentSwipe = Normalised(secondPressPos - firstPressPos);
        Report();
    }
}

void SwipeControl::Report() {
    const float x = currentSwipe.x;
    const float y = currentSwipe.y;
    // On a unit vector 0.5 is the sine of 30 degrees. A stroke of (30, 100) becomes about (0.29,
    // 0.96) and counts as up; (100, 100) becomes (0.71, 0.71) and fits neither band.
    const bool vertical = -0.5f < x && x < 0.5f;
    const bool horizontal = -0.5f < y && y < 0.5f;
    // A direction is reported when its own switch is on and its event has a listener; the switches
    // start off.
    if (y > 0 && vertical && Up && Listened(SwipeUp)) SwipeUp.Invoke();
    if (y < 0 && vertical && Down && Listened(SwipeDown)) SwipeDown.Invoke();
    if (x < 0 && horizontal && Left && Listened(SwipeLeft)) SwipeLeft.Invoke();
    if (x > 0 && horizontal && Right && Listened(SwipeRight)) SwipeRight.Invoke();
}

void SwipeControl::Describe(platform::TypeBuilder<SwipeControl>& t) {
    t.Field("Left", &SwipeControl::Left)
        .Field("Right", &SwipeControl::Right)
        .Field("Up", &SwipeControl::Up)
        .Field("Down", &SwipeControl::Down)
        .Field("isDetecting", &SwipeControl::isDetecting)
        .Field("SwipeLeft", &SwipeControl::SwipeLeft)
        .Field("SwipeRight", &SwipeControl::SwipeRight)
        .Field("SwipeUp", &SwipeControl::SwipeUp)
        .Field("SwipeDown", &SwipeControl::SwipeDown);
}
