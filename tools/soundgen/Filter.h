#pragma once

namespace soundgen {

// State-variable filter giving low-, band- and high-pass outputs at once; run at twice the clip rate so that
// cut-offs up to a third of the clip rate stay stable.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    // resonance: 0.5 (mild) to about 10 (ringing).
    explicit Filter(double resonance = 0.7) : damping_(1 / resonance) {}

    Output Process(float in, double cutoffHz);

private:
    double damping_;
    double low_ = 0, band_ = 0;
};

}  // namespace soundgen
