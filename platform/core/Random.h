#pragma once

#include <cstdint>
#include <random>

namespace platform {

// Seedable random numbers with the ranges game code expects.
class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}
    void InitState(std::uint32_t seed) { engine_.seed(seed); }

    // Integer in [min, max): the upper bound is exclusive; an empty range answers min.
    int Range(int min, int max);
    // Float in [min, max], both bounds inclusive.
    float Range(float min, float max);
    // Float in [0, 1].
    float value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 engine_;
};

}  // namespace platform
