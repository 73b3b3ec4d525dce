#pragma once

namespace platform::sdl {

// The window loop's real clock: the seconds since the last frame, capped so that a stall (a window being
// dragged, a breakpoint, a slow disk) moves the game on by one long frame instead of fast-forwarding it.
class FrameClock {
public:
    static constexpr float kLongestStep = 0.1f;

    explicit FrameClock(double now) : last_(now) {}

    // The step from the previous tick to `now` (seconds on any steady clock).
    float Tick(double now);

    // SDL's high-resolution counter in seconds.
    static double Now();

private:
    double last_;
};

}  // namespace platform::sdl
