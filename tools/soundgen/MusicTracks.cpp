/*
 * Each function writes one tune as text, giving Song three pitched lines and a drum pattern over
 * the same 32 beats, and returns the rendered loop. Song refuses a line longer than that, while a
 * shorter one would leave its last beats without notes. The gains only set the balance between
 * parts, because rendering ends by levelling the whole mix.
 */
#include "tools/soundgen/MusicTracks.h"

#include "tools/soundgen/Song.h"

namespace soundgen::MusicTracks {

Sound Menu() {
    // 8 bars of C - Am - F - G at 140 beats a minute: 13.7 s.
    Song song(140, 32);
    // 64 steps of half a beat fill the 32 beats. The space that ends the first literal keeps its
    // bar mark separate from the next note.
    song.AddLine("C5 - E5 G5 - - E5 - | A5 - G5 E5 - - C5 - | F5 - A5 C6 - - A5 - | G5 - - - D5 - . . | "
                 "E5 - G5 C6 - - D6 - | C6 - A5 E5 - - A5 - | F5 - A5 G5 - E5 D5 - | D5 - G5 - B4 - D5 -",
                 0.5, Song::Voice::Lead, 0.5f);
    song.AddLine("C3 G2 C3 G2 | A2 E2 A2 E2 | F2 C3 F2 C3 | G2 D3 G2 B2 | "
                 "C3 G2 C3 G2 | A2 E2 A2 E2 | F2 C3 F2 C3 | G2 D3 G2 B2",
                 1.0, Song::Voice::Bass, 0.55f);
    song.AddLine(". C4+E4+G4 . C4+E4+G4 | . A3+C4+E4 . A3+C4+E4 | . A3+C4+F4 . A3+C4+F4 | . B3+D4+G4 . B3+D4+G4 | "
                 ". C4+E4+G4 . C4+E4+G4 | . A3+C4+E4 . A3+C4+E4 | . A3+C4+F4 . A3+C4+F4 | . B3+D4+G4 . B3+D4+G4",
                 1.0, Song::Voice::Chord, 0.12f);
    // Sixteen characters last one four-beat bar, so the pattern plays eight times.
    song.AddDrums("k.h.s.h.k.h.s.hh", 0.35f);
    return song.Render();
}

Sound Cooking() {
    // 8 bars of F - Bb - C - F | Dm - Bb - C - C at 150 beats a minute: 12.8 s.
    Song song(150, 32);
    song.AddLine("A5 C6 A5 F5 C5 F5 A5 C6 | D6 - Bb5 - F5 - D5 - | E5 G5 C6 G5 E5 G5 Bb5 - | A5 - F5 - C5 - . . | "
                 "D5 F5 A5 D6 - A5 F5 - | F5 Bb5 D6 - C6 Bb5 A5 - | G5 - E5 - G5 - C6 - | Bb5 - G5 - E5 - C5 -",
                 0.5, Song::Voice::Marimba, 0.6f);
    song.AddLine("F2 - F3 - C3 - F3 - | Bb2 - Bb3 - F3 - Bb3 - | C3 - C4 - G3 - C4 - | F2 - F3 - C3 - A2 - | "
                 "D3 - D4 - A3 - D4 - | Bb2 - Bb3 - F3 - Bb3 - | C3 - C4 - G3 - C4 - | C3 - E3 - G3 - E3 -",
                 0.5, Song::Voice::Bass, 0.5f);
    song.AddLine(". F4+A4+C5 . F4+A4+C5 | . F4+Bb4+D5 . F4+Bb4+D5 | . E4+G4+C5 . E4+G4+C5 | . F4+A4+C5 . F4+A4+C5 | "
                 ". D4+F4+A4 . D4+F4+A4 | . F4+Bb4+D5 . F4+Bb4+D5 | . E4+G4+C5 . E4+G4+Bb4 | . E4+G4+Bb4 . E4+G4+C5",
                 1.0, Song::Voice::Chord, 0.1f);
    song.AddDrums("k.hhs.hhk.hhs.hh", 0.3f);
    return song.Render();
}

}  // namespace soundgen::MusicTracks
