#pragma once

#include <cmath>

#include "platform/headless/TestDriver.h"

namespace steptest {

// Runs `step` (one frame by default) until `done` holds, for at most `seconds` of frames; whether it held.
// A step that never comes fails its test instead of hanging it.
template <class Done, class Step>
bool RunUntil(platform::TestDriver& driver, float seconds, Done done, Step step) {
    for (long frames = std::lround(seconds / driver.step()); !done(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

template <class Done>
bool RunUntil(platform::TestDriver& driver, float seconds, Done done) {
    return RunUntil(driver, seconds, done, [&] { driver.Frame(); });
}

}  // namespace steptest
