/*
 * Checks mixing, normalising and loop joining on small generated sounds whose right answer can be
 * worked out by hand.
 */
#include "tools/soundgen/Sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

TEST(Sound, MixWrapsOnlyWhenAsked) {
    Sound ones = Sound::Generate(10.0 / Sound::kRate, [](double) { return 1.0; });
    Sound wrapped(20.0 / Sound::kRate), cut(20.0 / Sound::kRate);
    wrapped.Mix(ones, 15, 0.5f, true);
    cut.Mix(ones, 15, 0.5f);
    for (std::size_t i = 0; i < 20; ++i) {
        // Ten frames mixed in at 15 of 20 cover 15 to 19, and the other five land on 0 to 4 when
        // wrapping or are dropped when not.
        const bool covered = i >= 15 || i < 5;
        EXPECT_EQ(wrapped[i], covered ? 0.5f : 0.0f) << i;
        EXPECT_EQ(cut[i], i >= 15 ? 0.5f : 0.0f) << i;
    }
}

TEST(Sound, NormaliseLeavesSilenceSilent) {
    Sound silence(0.1);
    silence.Normalise(0.8f);
    for (float s : silence.Samples()) ASSERT_EQ(s, 0.0f);
    Sound quiet = Sound::Generate(0.1, [](double t) { return 0.1 * std::sin(2 * std::numbers::pi * 100 * t); });
    quiet.Normalise(0.8f);
    float peak = 0;
    for (float s : quiet.Samples()) peak = std::max(peak, std::abs(s));
    EXPECT_FLOAT_EQ(peak, 0.8f);
}

// A tone cut at an arbitrary point jumps at its seam; made seamless, the last frame leads smoothly into the first.
TEST(Sound, MakeSeamlessJoinsTheEndToTheStart) {
    // 97.3 Hz for 0.537 s is about 52.25 cycles, so the tone starts at zero and stops near its
    // crest, which makes the raw seam large.
    Sound tone = Sound::Generate(0.537, [](double t) { return std::sin(2 * std::numbers::pi * 97.3 * t); });
    const std::size_t before = tone.size();
    const float rawSeam = std::abs(tone[0] - tone[before - 1]);
    tone.MakeSeamless(0.1);
    EXPECT_EQ(tone.size(), before - Sound::Frames(0.1));
    const float seam = std::abs(tone[0] - tone[tone.size() - 1]);
    // The steepest change of a unit sine between two frames, about 0.028 here, serves as the
    // measure of a smooth join.
    const float oneStep = static_cast<float>(2 * std::numbers::pi * 97.3 / Sound::kRate);
    EXPECT_GT(rawSeam, 10 * oneStep);
    EXPECT_LE(seam, 1.5f * oneStep);
}

}  // namespace
}  // namespace soundgen
