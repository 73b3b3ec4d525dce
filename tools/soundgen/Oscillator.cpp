/*
 * Sums sine harmonics at a stored phase, then moves the phase on, so the pitch may change between
 * calls without a jump in the wave.
 */
#include "tools/soundgen/Oscillator.h"

#include <cmath>
#include <numbers>

#include "tools/soundgen/Sound.h"

namespace soundgen {

float Oscillator::Next(double hz) {
    constexpr double kCeiling = 0.42 * Sound::kRate;
    const double angle = 2 * std::numbers::pi * phase_;
    double value = 0;
    if (shape_ == Shape::Sine) {
        value = std::sin(angle);
    } else {
        const bool oddOnly = shape_ != Shape::Saw;
        const int step = oddOnly ? 2 : 1;
        double sign = 1;
        // Odd-only shapes double the limit to keep their harmonic count: a 1000 Hz square stops
        // after k = 9, as 11000 exceeds the 9261 Hz ceiling.
        for (int k = 1; k <= maxHarmonics_ * step && k * hz < kCeiling; k += step) {
            if (shape_ == Shape::Triangle) {
                value += sign * std::sin(k * angle) / (k * k);
                sign = -sign;
            } else {
                value += std::sin(k * angle) / k;
            }
        }
        value *= shape_ == Shape::Triangle ? 8 / (std::numbers::pi * std::numbers::pi) : (oddOnly ? 4 : 2) / std::numbers::pi;
    }
    phase_ += hz / Sound::kRate;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

}  // namespace soundgen
