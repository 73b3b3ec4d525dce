#pragma once

#include <SDL.h>

namespace platform::sdl {

// Blends `colour` (its alpha below 255) over `rect` of an ARGB8888 surface, clipped to the surface: pixel
// for pixel what SDL's own blended fill gives (colour times alpha plus what is under it times the rest,
// each product rounded down), sixteen bytes at a time (thirty-two where the processor has AVX2), at a
// fraction of its cost. False, touching nothing, for a surface of another layout.
bool BlendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color colour);

}  // namespace platform::sdl
