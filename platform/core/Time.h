#pragma once

namespace platform {

// Frame timing as game code reads it. Scaled values stop at timeScale 0; unscaled ones never do.
struct Time {
    double time = 0;  // scaled seconds since start
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    long frameCount = 0;

    void Advance(float unscaledStep) {
        unscaledDeltaTime = unscaledStep;
        deltaTime = unscaledStep * timeScale;
        unscaledTime += unscaledStep;
        time += deltaTime;
        ++frameCount;
    }
};

}  // namespace platform
