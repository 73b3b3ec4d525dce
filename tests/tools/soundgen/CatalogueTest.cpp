/*
 * Renders the clips in the table and measures the samples, so a bad recipe fails here instead of
 * in the game. The first test looks at the names alone. The second calls `make` for one entry
 * after another and checks range, start, repeatability and length, then the seam of those marked
 * as loops, using `Rms` and `Peak` on windows of frames.
 */
#include "tools/soundgen/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace soundgen {
namespace {

// The window must lie inside the sound and `count` must not be zero, since the sum is divided by
// it.
double Rms(const Sound& sound, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += double(sound[i]) * sound[i];
    return std::sqrt(sum / double(count));
}

float Peak(const Sound& sound, std::size_t from, std::size_t count) {
    float peak = 0;
    for (std::size_t i = from; i < from + count; ++i) peak = std::max(peak, std::abs(sound[i]));
    return peak;
}

TEST(Catalogue, NamesAreUniqueFileNames) {
    std::set<std::string> seen;
    for (const ClipRecipe& clip : Catalogue()) {
        const std::string name(clip.name);
        EXPECT_TRUE(seen.insert(name).second) << "duplicate clip " << name;
        EXPECT_FALSE(name.empty());
        // `all_of` is true for an empty string, which is why emptiness has its own check above.
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }))
            << name;
    }
    for (const char* needed : {"click", "drop", "reveal", "pour", "sizzle", "chop", "stir", "coin", "star", "fanfare",
                               "page_turn", "whoosh", "boing", "claim", "music_menu", "music_cooking"}) {
        EXPECT_TRUE(seen.count(needed)) << "missing clip " << needed;
    }
}

// Every clip is audible from its first frame, stays in range, is the same on every run, and a loop ends at the
// level it starts with (no fade-out before the seam, no jump across it).
TEST(Catalogue, ClipsAreLoudInRangeRepeatableAndLoopCleanly) {
    for (const ClipRecipe& clip : Catalogue()) {
        SCOPED_TRACE(std::string(clip.name));
        const Sound sound = clip.make();
        // An ASSERT, because the 0.02 s and 0.05 s windows below would read past the end of a
        // shorter clip.
        ASSERT_GT(sound.size(), Sound::Frames(0.05));
        EXPECT_TRUE(std::all_of(sound.Samples().begin(), sound.Samples().end(),
                                [](float s) { return std::isfinite(s) && std::abs(s) <= 1.0f; }));
        EXPECT_GE(Peak(sound, 0, sound.size()), 0.5f);
        EXPECT_GT(Peak(sound, 0, Sound::Frames(0.02)), 0.02f) << "silent start";
        // Runs the recipe a second time and compares sample by sample, so noise seeded from a
        // clock would fail.
        EXPECT_EQ(sound.Samples(), clip.make().Samples());

        const bool music = clip.name.starts_with("music_");
        if (music) {
            EXPECT_GE(sound.Seconds(), 8.0);
            EXPECT_LE(sound.Seconds(), 16.0);
        } else {
            EXPECT_LE(sound.Seconds(), 4.0);
        }
        if (clip.loops) {
            const std::size_t window = Sound::Frames(0.05);
            const double head = Rms(sound, 0, window), tail = Rms(sound, sound.size() - window, window);
            // Dividing the louder end by the quieter one makes the test work in both directions. A
            // silent end gives infinity, or NaN when both are silent, and neither is below 4.
            EXPECT_LT(std::max(head, tail) / std::min(head, tail), 4.0) << "head " << head << ", tail " << tail;
            float largestStep = 0;
            for (std::size_t i = 1; i < sound.size(); ++i) largestStep = std::max(largestStep, std::abs(sound[i] - sound[i - 1]));
            // The jump from the last frame back to the first may be no larger than the biggest
            // step between neighbouring frames inside the clip.
            EXPECT_LE(std::abs(sound[0] - sound[sound.size() - 1]), largestStep);
        }
    }
}

}  // namespace
}  // namespace soundgen
