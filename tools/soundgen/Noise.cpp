/*
 * Steps a 32-bit state that stays nonzero once seeded nonzero, then scales it to floats and
 * ranges.
 */
#include "tools/soundgen/Noise.h"

namespace soundgen {

float Noise::Next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(double(state_) / 2147483647.5 - 1.0);
}

double Noise::Between(double low, double high) { return low + (high - low) * (double(Next()) + 1) / 2; }

}  // namespace soundgen
