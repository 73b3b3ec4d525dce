#pragma once

#include <SDL.h>

namespace platform::sdl {

// A frame's allowance of time for costly work that can wait (rasters, text): once it is spent, further
// pieces are left for a later frame. The first piece of a frame is always allowed, so everything is done
// in the end whatever a piece costs.
class FrameBudget {
public:
    // Starts a frame that may spend `ms` milliseconds (0 or less: no limit, as for a picture).
    void Begin(double ms) {
        spent_ = false;
        deadline_ = ms <= 0 ? 0
                            : SDL_GetPerformanceCounter() +
                                  static_cast<Uint64>(ms / 1000 * static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    // Whether this frame has a limit at all.
    bool limited() const { return deadline_ != 0; }
    // Whether one more piece may be done now; if so it counts as this frame's work.
    bool Allow() {
        if (spent_ && deadline_ != 0 && SDL_GetPerformanceCounter() > deadline_) return false;
        spent_ = true;
        return true;
    }

private:
    Uint64 deadline_ = 0;  // performance-counter time after which no more pieces are done
    bool spent_ = false;   // a piece was done this frame
};

}  // namespace platform::sdl
