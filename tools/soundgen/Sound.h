#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// A mono clip as float samples in [-1, 1] at the game's clip rate.
class Sound {
public:
    static constexpr int kRate = 22050;

    Sound() = default;
    explicit Sound(double seconds);

    static std::size_t Frames(double seconds);
    // A clip of `seconds` whose frame i is sample(i / kRate).
    template <class SampleAt>
    static Sound Generate(double seconds, SampleAt&& sample) {
        Sound sound(seconds);
        for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = static_cast<float>(sample(double(i) / kRate));
        return sound;
    }

    std::size_t size() const { return samples_.size(); }
    double Seconds() const { return double(samples_.size()) / kRate; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    const std::vector<float>& Samples() const { return samples_; }

    // Adds `other` starting at frame `at`. With `wrap`, whatever runs past the end continues at the start, so the
    // ringing tails of a loop land in its first beats instead of being cut off at the seam.
    void Mix(const Sound& other, std::size_t at, float gain = 1, bool wrap = false);
    void Scale(float gain);
    // Scales so that the loudest sample is `peak`; a silent clip stays silent.
    void Normalise(float peak);
    // Soft clipping, so that stacked voices round off instead of overflowing.
    void Saturate(float drive);
    // Crossfades the last `seconds` into the start and drops them: the end then runs on into the start.
    void MakeSeamless(double seconds);
    void FadeOut(double seconds);

private:
    std::vector<float> samples_;
};

}  // namespace soundgen
