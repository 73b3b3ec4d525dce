#include "platform/headless/TestDriver.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace platform {

void TestDriver::Frame() { engine_.Frame(step_); }

void TestDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void TestDriver::Advance(float seconds) {
    Frames(static_cast<int>(std::lround(static_cast<double>(seconds) / step_)));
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

}  // namespace platform
