/*
 * Checks note parsing, line length and the wrapped ending of a `Song` by measuring rendered frames
 * and expecting exceptions for bad text.
 */
#include "tools/soundgen/Song.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace soundgen {
namespace {

TEST(Song, NoteNamesGiveEqualTemperedPitches) {
    EXPECT_DOUBLE_EQ(Song::NoteHz("A4"), 440.0);
    EXPECT_NEAR(Song::NoteHz("C4"), 261.63, 0.01);
    EXPECT_NEAR(Song::NoteHz("F#4"), 369.99, 0.01);
    EXPECT_NEAR(Song::NoteHz("Bb3"), 233.08, 0.01);
    EXPECT_NEAR(Song::NoteHz("A5"), 880.0, 1e-9);
    // Among the refused names are a letter outside A to G, a lower-case letter, a two-digit octave
    // and names without an octave.
    for (const char* bad : {"", "A", "H4", "C10", "Cx4", "c4", "A#"}) {
        EXPECT_THROW(Song::NoteHz(bad), std::invalid_argument) << bad;
    }
}

TEST(Song, LengthIsWholeBeatsAndLongLinesAreRefused) {
    Song song(140, 8);
    const std::size_t framesPerBeat = 9450;  // 22050 * 60 / 140
    EXPECT_EQ(song.Render().size(), 8 * framesPerBeat);
    // Nine one-beat notes do not fit in 8 beats. The next line has eight notes, and its bar marks
    // take no time.
    EXPECT_THROW(song.AddLine("C4 D4 E4 F4 G4 A4 B4 C5 D5", 1.0, Song::Voice::Lead, 1), std::invalid_argument);
    EXPECT_NO_THROW(song.AddLine("C4 | D4 E4 F4 G4 | A4 B4 C5", 1.0, Song::Voice::Lead, 1));
    EXPECT_THROW(song.AddLine("C4 Q4", 1.0, Song::Voice::Lead, 1), std::invalid_argument);
}

// A note on the last step rings on into the first frames, so the loop has no gap at its seam.
TEST(Song, TailsOfTheLastNotesWrapToTheStart) {
    Song song(120, 2);
    // Four half-beat steps fill the 2 beats, 1 s at 120 beats a minute, so C5 starts at 0.75 s and
    // the window from 0.3 to 0.7 s must be exactly silent.
    song.AddLine(". . . C5", 0.5, Song::Voice::Lead, 1);
    const Sound sound = song.Render();
    float start = 0;
    for (std::size_t i = 0; i < Sound::Frames(0.02); ++i) start = std::max(start, std::abs(sound[i]));
    EXPECT_GT(start, 0.05f);
    float middle = 0;
    for (std::size_t i = Sound::Frames(0.3); i < Sound::Frames(0.7); ++i) middle = std::max(middle, std::abs(sound[i]));
    EXPECT_EQ(middle, 0.0f);
}

}  // namespace
}  // namespace soundgen
