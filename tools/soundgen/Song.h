#pragma once

#include <string_view>
#include <vector>

#include "tools/soundgen/Sound.h"

namespace soundgen {

// A short looping tune written as lines of notes. Notes that ring past the end continue at the start, so the
// rendered clip loops without a gap or a click.
class Song {
public:
    enum class Voice { Lead, Marimba, Bass, Chord };

    // beats: the loop's length; it is a whole number of frames per beat.
    Song(double bpm, int beats);

    // One token per step of `stepBeats`: a note ("C5", "F#4", "Bb3", or several joined by '+'), "-" to hold the
    // previous note one more step, "." for a rest. Bars may be separated by "|" for reading; it takes no time.
    void AddLine(std::string_view tokens, double stepBeats, Voice voice, float gain);
    // One character per sixteenth: 'k' kick, 's' snare, 'h' hi-hat, '.' nothing; the pattern repeats.
    void AddDrums(std::string_view pattern, float gain);

    Sound Render() const;

    // Frequency of a note name such as "A4" (440 Hz); throws std::invalid_argument on anything else.
    static double NoteHz(std::string_view name);

private:
    struct Event {
        std::size_t frame;
        double seconds;
        double hz;
        Voice voice;
        float gain;
    };
    struct Hit {
        std::size_t frame;
        char drum;
        float gain;
    };

    std::size_t FrameOfBeat(double beat) const;

    std::size_t framesPerBeat_;
    int beats_;
    std::vector<Event> events_;
    std::vector<Hit> hits_;
};

}  // namespace soundgen
