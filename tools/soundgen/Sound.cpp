/*
 * Holds the sample buffer and the in-place operations on it. Levels may pass 1 while clips are
 * being mixed, since nothing here clamps them; Saturate and Normalise bring them back.
 * MakeSeamless is the one operation that changes a clip's length.
 */
#include "tools/soundgen/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Sound::Sound(double seconds) : samples_(Frames(seconds), 0.0f) {}

std::size_t Sound::Frames(double seconds) { return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate)); }

void Sound::Mix(const Sound& other, std::size_t at, float gain, bool wrap) {
    if (samples_.empty()) return;
    for (std::size_t i = 0; i < other.size(); ++i) {
        std::size_t target = at + i;
        if (target >= samples_.size()) {
            if (!wrap) break;
            target %= samples_.size();
        }
        samples_[target] += other[i] * gain;
    }
}

void Sound::Scale(float gain) {
    for (float& s : samples_) s *= gain;
}

void Sound::Normalise(float peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    // Skipping silence avoids a division by zero.
    if (loudest > 0) Scale(peak / loudest);
}

void Sound::Saturate(float drive) {
    // Dividing by tanh(drive) maps an input of 1 to exactly 1.
    const float norm = std::tanh(drive);
    for (float& s : samples_) s = std::tanh(s * drive) / norm;
}

void Sound::MakeSeamless(double seconds) {
    // Half the clip is the limit, so the head and tail being blended never overlap. With 10 frames
    // and an overlap of 2, frames 8 and 9 blend into 0 and 1, and 8 frames remain.
    const std::size_t overlap = std::min(Frames(seconds), samples_.size() / 2);
    if (overlap == 0) return;
    const std::size_t length = samples_.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        // Equal-power crossfade: the tail (which follows the last kept frame) fades out as the head fades in.
        const double x = (double(i) + 0.5) / double(overlap) * std::numbers::pi / 2;
        samples_[i] = static_cast<float>(samples_[i] * std::sin(x) + samples_[length + i] * std::cos(x));
    }
    samples_.resize(length);
}

void Sound::FadeOut(double seconds) {
    const std::size_t frames = std::min(Frames(seconds), samples_.size());
    // Counts back from the end, so the very last sample becomes 0.
    for (std::size_t i = 0; i < frames; ++i) samples_[samples_.size() - 1 - i] *= float(i) / float(frames);
}

}  // namespace soundgen
