#pragma once

#include "tools/soundgen/Sound.h"

// The two looping music tracks.
namespace soundgen::MusicTracks {

Sound Menu();     // home screen and recipe book: bouncy, in C major
Sound Cooking();  // cooking steps: a lighter marimba tune, in F major

}  // namespace soundgen::MusicTracks
