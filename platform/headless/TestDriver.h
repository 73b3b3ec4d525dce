#pragma once

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace platform {

class Engine;
class SceneObject;

// Drives a headless engine the way a player would, one fixed step per frame.
class TestDriver {
public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;

    explicit TestDriver(Engine& engine, float step = kDefaultStep) : engine_(engine), step_(step) {}

    float step() const { return step_; }
    void SetStep(float step) { step_ = step; }

    void Frame();
    void Frames(int count);
    // Whole frames covering `seconds` of unscaled time (1.8 s at 1/60 s is 108 frames).
    void Advance(float seconds);

    // Pointer in screen pixels, origin bottom-left. Each call runs one frame.
    void Press(Vector2 screen);
    void MoveTo(Vector2 screen, int steps = 8);
    void Release();
    void Tap(Vector2 screen);
    void Key(platform::Key key);

private:
    Engine& engine_;
    float step_;
};

}  // namespace platform
