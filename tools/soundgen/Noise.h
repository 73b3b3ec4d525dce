#pragma once

#include <cstdint>

namespace soundgen {

// White noise from a fixed seed, so that every run writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

    // Uniform in [-1, 1].
    float Next();
    // Uniform in [low, high].
    double Between(double low, double high);

private:
    std::uint32_t state_;
};

}  // namespace soundgen
