/*
 * Advances two chained integrators by one input sample, updating them twice on that same input;
 * low_ and band_ carry the history between calls, so each signal needs its own instance.
 */
#include "tools/soundgen/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Sound.h"

namespace soundgen {

Filter::Output Filter::Process(float in, double cutoffHz) {
    constexpr double kOversampledRate = 2.0 * Sound::kRate;
    // The cap of about 6785 Hz keeps f near 0.93 at most.
    const double hz = std::clamp(cutoffHz, 20.0, kOversampledRate / 6.5);
    const double f = 2 * std::sin(std::numbers::pi * hz / kOversampledRate);
    double high = 0;
    for (int pass = 0; pass < 2; ++pass) {
        low_ += f * band_;
        high = in - low_ - damping_ * band_;
        band_ += f * high;
    }
    return {static_cast<float>(low_), static_cast<float>(band_), static_cast<float>(high)};
}

}  // namespace soundgen
