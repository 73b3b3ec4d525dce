#pragma once

#include <cmath>
#include <numbers>

// Amplitude shapes over time t in seconds, all starting at once (no silent lead-in) and never above 1.
namespace soundgen::Envelope {

// Exponential decay with time constant tau, after a linear attack.
inline double Pluck(double t, double attack, double tau) {
    if (t < 0) return 0;
    return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}

// Attack, then a fall to `sustain` with time constant tau, held until `length`, then a linear release.
inline double Held(double t, double length, double attack, double tau, double sustain, double release) {
    if (t < 0 || t > length + release) return 0;
    const double level = t < attack ? t / attack : sustain + (1 - sustain) * std::exp(-(t - attack) / tau);
    if (t <= length) return level;
    const double atEnd = length < attack ? length / attack : sustain + (1 - sustain) * std::exp(-(length - attack) / tau);
    return atEnd * (1 - (t - length) / release);
}

// A smooth rise and fall over `length`, loudest in the middle.
inline double Swell(double t, double length) {
    if (t < 0 || t > length) return 0;
    const double s = std::sin(std::numbers::pi * t / length);
    return s * s;
}

}  // namespace soundgen::Envelope
