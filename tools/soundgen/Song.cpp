/*
 * Adding lines and drums only turns text into lists of timed notes and hits; Render then
 * synthesises each entry as its own short clip and mixes it into a buffer of the loop's length.
 * Note and drum starts both go through FrameOfBeat, so they share one frame grid. A malformed note
 * throws while its line is being added, but an unknown drum letter is only noticed during
 * rendering.
 */
#include "tools/soundgen/Song.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"

namespace soundgen {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Empty pieces are dropped, so repeated separators do no harm. The views point into the caller's
// text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

Sound RenderVoice(Song::Voice voice, double hz, double seconds) {
    switch (voice) {
        case Song::Voice::Lead: {
            Oscillator square(Oscillator::Shape::Square, 6), sine(Oscillator::Shape::Sine);
            // The extra 0.08 s holds the envelope's release, which starts once the written length
            // is over.
            return Sound::Generate(seconds + 0.08, [&](double t) {
                // Vibrato waits 0.15 s, then grows over 0.25 s to 0.4 percent of the pitch, so
                // short notes stay steady.
                const double vibrato = 1 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, std::max(0.0, t - 0.15) * 4);
                const double f = hz * vibrato;
                return (0.55 * square.Next(f) + 0.45 * sine.Next(f)) * Envelope::Held(t, seconds, 0.006, 0.09, 0.55, 0.08);
            });
        }
        case Song::Voice::Marimba:
            // The written length is ignored here: a struck bar rings for 0.6 s, with an overtone
            // that dies away five times faster than the fundamental.
            return Sound::Generate(0.6, [&](double t) {
                return std::sin(kTau * hz * t) * Envelope::Pluck(t, 0.002, 0.2) +
                       0.3 * std::sin(kTau * hz * 3.99 * t) * Envelope::Pluck(t, 0.001, 0.04);
            });
        case Song::Voice::Bass: {
            Oscillator body(Oscillator::Shape::Triangle, 7);
            return Sound::Generate(seconds + 0.05, [&](double t) {
                // The release begins at 90 percent of the note, which separates repeated bass
                // notes.
                return (body.Next(hz) + 0.4 * std::sin(kTau * hz * t)) * Envelope::Held(t, seconds * 0.9, 0.005, 0.15, 0.7, 0.05);
            });
        }
        case Song::Voice::Chord: {
            Oscillator tone(Oscillator::Shape::Triangle, 5);
            return Sound::Generate(0.25, [&](double t) { return tone.Next(hz) * Envelope::Pluck(t, 0.004, 0.07); });
        }
    }
    return {};
}

Sound RenderDrum(char drum, std::uint32_t seed) {
    Noise noise(seed);
    Filter filter(0.8);
    switch (drum) {
        case 'k': {
            double phase = 0;
            return Sound::Generate(0.22, [&](double t) {
                // The pitch falls from 155 Hz towards 45 Hz, so phase is accumulated frame by
                // frame; multiplying the current pitch by t would bend the sweep.
                phase += (45 + 110 * std::exp(-t / 0.03)) / Sound::kRate;
                return std::sin(kTau * phase) * Envelope::Pluck(t, 0.001, 0.08);
            });
        }
        case 's':
            return Sound::Generate(0.2, [&](double t) {
                return 0.8 * filter.Process(noise.Next(), 1900).band * Envelope::Pluck(t, 0.001, 0.06) +
                       0.4 * std::sin(kTau * 190 * t) * Envelope::Pluck(t, 0.001, 0.03);
            });
        case 'h':
            return Sound::Generate(0.06, [&](double t) {
                return filter.Process(noise.Next(), 6500).high * Envelope::Pluck(t, 0.0005, 0.015);
            });
    }
    throw std::invalid_argument(std::string("unknown drum '") + drum + "'");
}

}  // namespace

// Rounding the beat to whole frames fixes the grid for the entire song: 140 beats a minute gives
// 9450 frames.
Song::Song(double bpm, int beats)
    : framesPerBeat_(static_cast<std::size_t>(std::lround(Sound::kRate * 60.0 / bpm))), beats_(beats) {}

std::size_t Song::FrameOfBeat(double beat) const { return static_cast<std::size_t>(std::lround(beat * framesPerBeat_)); }

double Song::NoteHz(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const auto bad = [&] { return std::invalid_argument("not a note: \"" + std::string(name) + "\""); };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t at = 1;
    // Only a lower-case b is a flat, so Bb4 reads as note B lowered by one: 12 * 5 + 10 = 70, or
    // about 466 Hz.
    if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
    // The length test comes first, so a name such as "C#" is rejected before its missing octave
    // digit is read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') throw bad();
    const int midi = 12 * (name[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void Song::AddLine(std::string_view tokens, double stepBeats, Voice voice, float gain) {
    std::vector<std::string_view> steps;
    for (std::string_view token : Split(tokens, ' ')) {
        if (token != "|") steps.push_back(token);
    }
    if (double(steps.size()) * stepBeats > beats_) {
        throw std::invalid_argument("a line of " + std::to_string(steps.size()) + " steps is longer than the song");
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Holds are consumed by the note before them, so one that follows a rest, or opens the
        // line, stays silent.
        if (steps[i] == "-" || steps[i] == ".") continue;
        std::size_t length = 1;
        while (i + length < steps.size() && steps[i + length] == "-") ++length;
        // At 140 beats a minute, "C5 -" in half-beat steps is 2 * 0.5 * 9450 / 22050, about 0.43
        // s.
        const double seconds = double(length) * stepBeats * double(framesPerBeat_) / Sound::kRate;
        const std::size_t frame = FrameOfBeat(double(i) * stepBeats);
        for (std::string_view note : Split(steps[i], '+')) events_.push_back({frame, seconds, NoteHz(note), voice, gain});
    }
}

void Song::AddDrums(std::string_view pattern, float gain) {
    // An empty pattern would make the modulo below divide by zero.
    if (pattern.empty()) return;
    for (int sixteenth = 0; sixteenth < beats_ * 4; ++sixteenth) {
        const char drum = pattern[std::size_t(sixteenth) % pattern.size()];
        if (drum != '.') hits_.push_back({FrameOfBeat(sixteenth / 4.0), drum, gain});
    }
}

Sound Song::Render() const {
    Sound song(double(framesPerBeat_ * std::size_t(beats_)) / Sound::kRate);
    for (const Event& event : events_) song.Mix(RenderVoice(event.voice, event.hz, event.seconds), event.frame, event.gain, true);
    // Each hit gets its own seed, so repeated snares and hats differ slightly while every render
    // still gives the same result.
    std::uint32_t seed = 31;
    for (const Hit& hit : hits_) song.Mix(RenderDrum(hit.drum, seed++), hit.frame, hit.gain, true);
    // Saturation goes first because it rounds off the summed peaks; normalising afterwards sets
    // the final peak at 0.7.
    song.Saturate(1.2f);
    song.Normalise(0.7f);
    return song;
}

}  // namespace soundgen
