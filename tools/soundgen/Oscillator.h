#pragma once

namespace soundgen {

// A periodic wave with a running phase, built from harmonics that stay below the clip rate's limit so that
// high notes do not fold back into harsh tones.
class Oscillator {
public:
    enum class Shape { Sine, Triangle, Square, Saw };

    explicit Oscillator(Shape shape, int maxHarmonics = 9) : shape_(shape), maxHarmonics_(maxHarmonics) {}

    // The sample at the current phase, then advances by one frame at `hz`.
    float Next(double hz);

private:
    Shape shape_;
    int maxHarmonics_;
    double phase_ = 0;  // in turns, [0, 1)
};

}  // namespace soundgen
