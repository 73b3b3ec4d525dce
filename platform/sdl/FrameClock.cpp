/*
 * Measures frame steps in seconds; a reading earlier than the last gives 0.
 */
#include "platform/sdl/FrameClock.h"

#include <SDL.h>

#include <algorithm>

namespace platform::sdl {

float FrameClock::Tick(double now) {
    const double step = std::clamp(now - last_, 0.0, static_cast<double>(kLongestStep));
    // Stored uncapped, so time beyond the cap is dropped, not carried over.
    last_ = now;
    return static_cast<float>(step);
}

double FrameClock::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace platform::sdl
