/*
 * Synthesises the game's sound effects from sines, simple waveforms and filtered noise. A maker
 * sets up its generators, lets `Sound::Generate` call a function of time for the frames, and may
 * layer several results with `Mix`. The generators keep state between frames, so they live outside
 * that function and are advanced as it runs. Looping clips are rendered a little too long and
 * joined by `MakeSeamless`. `Finished` comes last and sets the peak, so the gains inside a maker
 * matter only relative to one another. Noise seeds are constants, which keeps the clips
 * repeatable.
 */
#include "tools/soundgen/Effects.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"

namespace soundgen::Effects {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
// Both peaks stay below full scale, and loops are set lower than single effects.
constexpr float kEffectPeak = 0.8f;
constexpr float kLoopPeak = 0.6f;

// A sine whose pitch glides exponentially from `from` to `to` Hz over `glide` seconds.
class Glide {
public:
    Glide(double from, double to, double glide) : from_(from), to_(to), glide_(glide) {}
    // Adds up the phase frame by frame instead of computing it from `t`, so the wave does not jump
    // while the pitch moves. A call advances by one frame whatever `t` is, so call it exactly once
    // per frame.
    double Next(double t) {
        // Stops at 1, so the pitch rests at `to` after the glide. Halfway from 1500 to 900 Hz it
        // is at their geometric mean, about 1162 Hz.
        const double k = std::min(1.0, t / glide_);
        phase_ += from_ * std::pow(to_ / from_, k) / Sound::kRate;
        return std::sin(kTau * phase_);
    }

private:
    double from_, to_, glide_;
    double phase_ = 0;
};

// A struck metal bar: partials at inharmonic ratios, the high ones dying first.
Sound Bell(double hz, double seconds, double tau) {
    static constexpr double kRatios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    static constexpr double kGains[] = {1.0, 0.5, 0.35, 0.2, 0.1};
    return Sound::Generate(seconds, [&](double t) {
        double v = 0;
        for (int i = 0; i < 5; ++i) {
            // Partials near or above half the sample rate would fold back as false tones. The
            // limit is about 9922 Hz, so a 2637 Hz bell loses its two highest partials, at about
            // 10733 and 14240 Hz.
            if (hz * kRatios[i] > 0.45 * Sound::kRate) continue;
            // Partial `i` decays with time constant tau / (1 + i), so the fifth dies five times as
            // fast as the first.
            v += kGains[i] * std::sin(kTau * hz * kRatios[i] * t) * std::exp(-t * (1 + i) / tau);
        }
        return v * Envelope::Pluck(t, 0.002, 10 * seconds);
    });
}

// Band-passed noise whose centre follows `centre(t)`, shaped by `level(t)`.
template <class Centre, class Level>
Sound ShapedNoise(double seconds, std::uint32_t seed, double resonance, Centre&& centre, Level&& level) {
    // The filter's output depends on earlier frames, so noise and filter are created once for the
    // whole sound.
    Noise noise(seed);
    Filter filter(resonance);
    return Sound::Generate(seconds, [&](double t) { return filter.Process(noise.Next(), centre(t)).band * level(t); });
}

// Twelve semitones double the frequency and negative steps lower it: 330 Hz moved by -5 is about
// 247 Hz.
double Semitones(double hz, double n) { return hz * std::pow(2.0, n / 12); }

// Scaling a silent sound leaves it silent.
Sound Finished(Sound sound, float peak) {
    sound.Normalise(peak);
    return sound;
}

}  // namespace

Sound Click() {
    Glide tone(1500, 900, 0.04);
    Noise noise(11);
    return Finished(Sound::Generate(0.08, [&](double t) {
        return tone.Next(t) * Envelope::Pluck(t, 0.001, 0.018) + 0.3 * noise.Next() * Envelope::Pluck(t, 0.0005, 0.003);
    }), kEffectPeak);
}

Sound Toggle() {
    Glide low(950, 800, 0.03), high(1400, 1200, 0.03);
    return Finished(Sound::Generate(0.14, [&](double t) {
        // The second tick is delayed by shifting its envelope's time by 0.045 s; both glides
        // advance from the first frame.
        return low.Next(t) * Envelope::Pluck(t, 0.001, 0.015) + high.Next(t) * Envelope::Pluck(t - 0.045, 0.001, 0.025);
    }), kEffectPeak);
}

Sound Drop() {
    Glide thump(260, 85, 0.09);
    Noise noise(12);
    Filter soft(0.7);
    return Finished(Sound::Generate(0.26, [&](double t) {
        const double body = thump.Next(t) * Envelope::Pluck(t, 0.002, 0.07);
        const double tap = soft.Process(noise.Next(), 900).low * Envelope::Pluck(t, 0.001, 0.02);
        // The sum may exceed 1 here, because `Finished` scales the whole sound afterwards.
        return body + 1.5 * tap;
    }), kEffectPeak);
}

Sound Pop() {
    Glide pop(320, 1150, 0.05);
    return Finished(Sound::Generate(0.16, [&](double t) { return pop.Next(t) * Envelope::Pluck(t, 0.002, 0.04); }),
                    kEffectPeak);
}

Sound Reveal() {
    Sound sound(0.75);
    const double notes[] = {1318.5, 1568.0, 2093.0};
    // Three rising bells start 70 ms apart, each a little softer. The last starts at 0.14 s and
    // ends at 0.59 s, inside the 0.75 s buffer.
    for (int i = 0; i < 3; ++i) sound.Mix(Bell(notes[i], 0.45, 0.12), Sound::Frames(0.07 * i), 1.0f - 0.15f * i);
    Noise noise(13);
    Filter air(0.6);
    sound.Mix(Sound::Generate(0.6, [&](double t) {
        return air.Process(noise.Next(), 6000).high * Envelope::Swell(t, 0.6) * 0.15;
    }), 0);
    return Finished(sound, kEffectPeak);
}

Sound Pour() {
    Noise noise(14), wobble(15);
    Filter stream(2.0);
    Oscillator glug(Oscillator::Shape::Sine);
    double glugHz = 500;
    return Finished(Sound::Generate(2.4, [&](double t) {
        // The stream gurgles: its centre and loudness wander a few times a second.
        const double wander = std::sin(kTau * 6.5 * t) + 0.5 * std::sin(kTau * 9.7 * t + 1);
        // Fades in over 0.08 s and out over the last 0.35 s. The 2.4 here must match the length
        // given to `Generate`, or the pour ends abruptly or falls silent early.
        const double level = std::min(1.0, t / 0.08) * std::min(1.0, (2.4 - t) / 0.35);
        // A rare high noise value draws a new bubble pitch, which is held until the next such
        // value.
        if (wobble.Next() > 0.9993f) glugHz = wobble.Between(350, 800);
        const double bubbles = glug.Next(glugHz * (1 + 0.3 * std::sin(kTau * 30 * t))) * 0.25 * (0.6 + 0.4 * wander);
        return (stream.Process(noise.Next(), 900 + 250 * wander).band * (0.8 + 0.2 * wander) + bubbles) * level;
    }), kEffectPeak);
}

Sound Plop() {
    Glide drop(700, 180, 0.08);
    Noise noise(16);
    Filter splash(1.2);
    return Finished(Sound::Generate(0.35, [&](double t) {
        return drop.Next(t) * Envelope::Pluck(t, 0.002, 0.05) +
               0.6 * splash.Process(noise.Next(), 2200).band * Envelope::Pluck(t - 0.03, 0.01, 0.06);
    }), kEffectPeak);
}

Sound Sizzle() {
    constexpr double kLength = 3.0, kOverlap = 0.25;
    Noise noise(17), crackle(18);
    Filter hiss(0.6), pop(3.0);
    // Starting at an age of 1 s makes the decay exp(-250), so no crackle is heard before the first
    // trigger.
    double crackleAge = 1;
    return Finished([&] {
        Sound sound = Sound::Generate(kLength + kOverlap, [&](double t) {
            const double flutter = 0.75 + 0.25 * std::sin(kTau * 3.1 * t) * std::sin(kTau * 0.7 * t);
            // A trigger resets the age, and the snap then fades with a time constant of 4 ms. The
            // same noise source also feeds the snap, so removing either call changes the whole
            // crackle pattern.
            if (crackle.Next() > 0.9985f) crackleAge = 0;
            crackleAge += 1.0 / Sound::kRate;
            const double snap = pop.Process(crackle.Next(), 3000).band * std::exp(-crackleAge / 0.004) * 1.2;
            return hiss.Process(noise.Next(), 5200).high * flutter + snap;
        });
        // Takes the extra 0.25 s off again, leaving 3 s. This comes before `Finished` because
        // joining the ends can change the peak.
        sound.MakeSeamless(kOverlap);
        return sound;
    }(), kLoopPeak);
}

Sound Chop() {
    Glide thud(190, 70, 0.06);
    Noise noise(19);
    Filter blade(1.5);
    return Finished(Sound::Generate(0.2, [&](double t) {
        return thud.Next(t) * Envelope::Pluck(t, 0.001, 0.045) +
               0.9 * blade.Process(noise.Next(), 3200).band * Envelope::Pluck(t, 0.0005, 0.012);
    }), kEffectPeak);
}

Sound Stir() {
    // Two strokes a second; the whole pattern repeats every second, so the clip loops without a seam. Long
    // enough for a long stir on a channel that does not loop.
    constexpr double kLength = 4.0;
    Noise noise(20);
    Filter swish(1.4);
    return Finished([&] {
        Sound sound = Sound::Generate(kLength + 0.1, [&](double t) {
            // Runs from 0 to 1 in every half second: at 0.75 s it is 0.5, the middle of the second
            // stroke.
            const double stroke = std::fmod(t, 0.5) / 0.5;
            // The floor of 0.25 keeps the swish audible between strokes.
            const double level = 0.25 + 0.75 * Envelope::Swell(stroke, 1.0);
            return swish.Process(noise.Next(), 700 + 900 * Envelope::Swell(stroke, 1.0)).band * level;
        });
        // The extra 0.1 s is at the same point of the stroke pattern as the clip's start, because
        // 4 s holds eight whole strokes. Another length should keep a whole number of strokes.
        sound.MakeSeamless(0.1);
        return sound;
    }(), kLoopPeak);
}

Sound Mixer() {
    // As long as the mixer runs, so that it also works on a channel that does not loop.
    constexpr double kLength = 4.0;
    Oscillator motor(Oscillator::Shape::Saw, 12), whine(Oscillator::Shape::Sine);
    Noise noise(21);
    Filter body(0.9);
    return Finished([&] {
        Sound sound = Sound::Generate(kLength + 0.1, [&](double t) {
            // The motor drifts 1 % around 118 Hz four times a second. Four seconds hold sixteen
            // whole drifts, so the overlap meets the start at the same pitch.
            const double hz = 118 * (1 + 0.01 * std::sin(kTau * 4 * t));
            const double hum = body.Process(motor.Next(hz), 900).low;
            // The whine is tied to eight times the motor's pitch, so the two drift together.
            return 0.8 * hum + 0.12 * whine.Next(hz * 8) + 0.08 * noise.Next();
        });
        sound.MakeSeamless(0.1);
        return sound;
    }(), kLoopPeak);
}

Sound Sprinkle() {
    Noise noise(22);
    Filter rattle(1.0);
    return Finished(Sound::Generate(0.62, [&](double t) {
        double level = 0;
        // Three bursts, at 0, 0.2 and 0.4 s, open the same running noise.
        for (int shake = 0; shake < 3; ++shake) level += Envelope::Pluck(t - 0.2 * shake, 0.01, 0.045);
        return rattle.Process(noise.Next(), 5500).high * level;
    }), kEffectPeak);
}

Sound Coin() {
    Oscillator first(Oscillator::Shape::Square, 5), second(Oscillator::Shape::Square, 5);
    return Finished(Sound::Generate(0.42, [&](double t) {
        // The low note gives way to the higher one at 0.07 s. `second` is not advanced before
        // that, so it begins at its own starting phase.
        if (t < 0.07) return first.Next(987.8) * 0.8;
        return second.Next(1318.5) * 0.8 * Envelope::Pluck(t - 0.07, 0.002, 0.12);
    }), kEffectPeak);
}

Sound Star() {
    Sound sound(1.0);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    // The last of the four bells starts at 0.24 s and ends at 0.94 s, so the 1 s buffer holds it
    // whole.
    for (int i = 0; i < 4; ++i) sound.Mix(Bell(notes[i], 0.7, 0.2), Sound::Frames(0.08 * i), 1.0f - 0.1f * i);
    Noise noise(23);
    Filter shimmer(0.6);
    sound.Mix(Sound::Generate(0.9, [&](double t) {
        return shimmer.Process(noise.Next(), 6500).high * Envelope::Pluck(t - 0.25, 0.05, 0.2) * 0.25;
    }), 0);
    return Finished(sound, kEffectPeak);
}

Sound Fanfare() {
    // G4 C5 E5 in quick steps, then a held C major chord with a little vibrato.
    struct Note {
        double start, length, hz;
        float gain;
    };
    const std::vector<Note> notes = {{0.0, 0.13, 392.0, 1.0f},  {0.14, 0.13, 523.3, 1.0f}, {0.28, 0.13, 659.3, 1.0f},
                                     {0.42, 1.5, 784.0, 0.5f},  {0.42, 1.5, 523.3, 0.45f}, {0.42, 1.5, 659.3, 0.45f},
                                     {0.42, 1.5, 1046.5, 0.4f}};
    Sound sound(2.3);
    for (const Note& note : notes) {
        // A new oscillator and filter per note: the chord's notes overlap, and shared state would
        // carry one note's phase and filter memory into the next.
        Oscillator brass(Oscillator::Shape::Saw, 8);
        Filter mellow(0.8);
        // Renders 0.4 s beyond the note's length to leave room for its release.
        sound.Mix(Sound::Generate(note.length + 0.4, [&](double t) {
            const double vibrato = t > 0.3 ? 1 + 0.006 * std::sin(kTau * 5.5 * t) : 1;
            // The low-pass closes from 4000 towards 1500 Hz, so a note starts bright and mellows
            // as it is held.
            const double bright = 1500 + 2500 * std::exp(-t / 0.3);
            return mellow.Process(brass.Next(note.hz * vibrato), bright).low *
                   Envelope::Held(t, note.length, 0.02, 0.2, 0.7, 0.35);
        }), Sound::Frames(note.start), note.gain);
    }
    Noise noise(24);
    Filter cymbal(0.6);
    // The noise crash is mixed in at 0.42 s, together with the held chord.
    sound.Mix(Sound::Generate(1.6, [&](double t) {
        return cymbal.Process(noise.Next(), 7000).high * Envelope::Pluck(t, 0.005, 0.4) * 0.35;
    }), Sound::Frames(0.42));
    return Finished(sound, kEffectPeak);
}

Sound PageTurn() {
    // The noise band climbs from 1200 Hz to 3300 Hz over the 0.42 s.
    return Finished(ShapedNoise(0.42, 25, 0.8, [](double t) { return 1200 + 5000 * t; },
                                [](double t) {
                                    // Swings the loudness between 0.4 and 1.0, 38 times a second,
                                    // for the rustle of paper.
                                    const double flutter = 0.7 + 0.3 * std::sin(kTau * 38 * t);
                                    return Envelope::Held(t, 0.12, 0.03, 0.1, 0.8, 0.28) * flutter;
                                }), kEffectPeak);
}

Sound Whoosh() {
    // The length 0.6 appears in the centre, the swell and the fade-out as well, so change them
    // together.
    return Finished(ShapedNoise(0.6, 26, 1.6, [](double t) { return 350 + 2400 * Envelope::Swell(t, 0.6); },
                                [](double t) {
                                    // Heard at once, loudest as it passes, gone at the end.
                                    return std::min(1.0, t / 0.01) * (0.3 + 0.7 * Envelope::Swell(t, 0.6)) *
                                           std::min(1.0, (0.6 - t) / 0.15);
                                }), kEffectPeak);
}

Sound Boing() {
    Oscillator spring(Oscillator::Shape::Triangle, 5);
    return Finished(Sound::Generate(0.6, [&](double t) {
        // The pitch swings by up to 18 % eleven times a second, and the swing dies away like a
        // spring coming to rest.
        const double wobble = 1 + 0.18 * std::sin(kTau * 11 * t) * std::exp(-t / 0.25);
        // Sinks five semitones, from 330 to about 247 Hz, during the first 0.5 s and then stays
        // there.
        const double hz = Semitones(330, -5 * std::min(1.0, t / 0.5)) * wobble;
        return spring.Next(hz) * Envelope::Pluck(t, 0.003, 0.22);
    }), kEffectPeak);
}

Sound Claim() {
    Sound sound(1.3);
    sound.Mix(Bell(2093.0, 0.8, 0.25), 0);
    sound.Mix(Bell(2637.0, 0.8, 0.25), Sound::Frames(0.09));
    // This seeded source picks the clinks' pitches as well as their small delays, so another draw
    // from it changes the clinks that follow.
    Noise when(27);
    for (int i = 0; i < 9; ++i) {
        Glide clink(when.Between(2500, 4200), when.Between(2300, 3800), 0.02);
        // Clinks start about 80 ms apart with up to 40 ms of scatter. The ninth starts by 0.88 s
        // and ends by 1.0 s, well inside the 1.3 s buffer.
        sound.Mix(Sound::Generate(0.12, [&](double t) { return clink.Next(t) * Envelope::Pluck(t, 0.001, 0.03); }),
                  Sound::Frames(0.2 + 0.08 * i + when.Between(0, 0.04)), 0.35f);
    }
    return Finished(sound, kEffectPeak);
}

// At 1568 Hz the highest partial is about 8467 Hz, below the bell's limit, so all five sound.
Sound Ding() { return Finished(Bell(1568.0, 1.5, 0.6), kEffectPeak); }

}  // namespace soundgen::Effects
