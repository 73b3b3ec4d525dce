#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <utility>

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
    // Called after every frame the driver runs, e.g. to draw each one; empty to stop.
    void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }
    // Called before every frame the driver runs, e.g. to time it; empty to stop.
    void SetBeforeFrame(std::function<void()> beforeFrame) { beforeFrame_ = std::move(beforeFrame); }
    void Frames(int count);
    // Whole frames covering `seconds` of unscaled time (1.8 s at 1/60 s is 108 frames).
    void Advance(float seconds);

    // Pointer in screen pixels, origin bottom-left. Each call runs one frame.
    void Press(Vector2 screen);
    void MoveTo(Vector2 screen, int steps = 8);
    void Release();
    void Tap(Vector2 screen);
    void Key(platform::Key key);

    // Where an object shows on screen: the centre of its rectangle (or its position) seen by the main
    // camera; nullopt without a camera.
    std::optional<Vector2> ScreenPointOf(const SceneObject& object) const;
    // The lower-left and upper-right screen corners of the object's rectangle (a point without one).
    std::optional<std::pair<Vector2, Vector2>> ScreenRectOf(const SceneObject& object) const;
    // Gestures made of the pointer calls above; each starts and ends with the pointer up.
    void Drag(Vector2 from, Vector2 to, int steps = 12);
    void Swipe(Vector2 from, Vector2 direction, float pixels = 300, int steps = 6);
    // Full turns around the centre at `radius` pixels, 36 moves a turn.
    void Circle(Vector2 centre, float turns, float radius = 120);

private:
    Engine& engine_;
    float step_;
    std::function<void()> beforeFrame_, afterFrame_;
};

}  // namespace platform
