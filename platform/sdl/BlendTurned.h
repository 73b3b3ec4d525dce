#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/BlendCopy.h"

namespace platform::sdl {

// A picture drawn turned, as SDL_RenderCopyEx hands it to the software renderer.
struct TurnedCopy {
    SDL_Rect at;        // the copy's rectangle in target pixels, its position and size each truncated
    SDL_FPoint centre;  // what it turns about, from the rectangle's top left: half the rectangle's own size
    double angle = 0;   // degrees, clockwise on the screen
    bool mirrored = false;  // flipped top to bottom before it turns
};

// Room a turned draw works in, kept by its caller so that a frame allocates nothing once it has grown.
struct TurnRoom {
    // One row of the turned picture, before it is blended; first what a stretch works in.
    std::vector<Uint32> row;
    // The picture stretched to its drawn size, when it is drawn scaled.
    std::vector<Uint32> picture;
};

// Blends the whole of a 32-bit picture with alpha (`width` × `height`, ABGR8888 or ARGB8888), drawn turned,
// over the ARGB8888 `target`, clipped to `clip`: pixel for pixel what SDL's software renderer gives with its
// linear filter. SDL turns the picture into a temporary surface the size of the turned rectangle's bounds
// (its own bilinear filter in 16.16 fixed point; a quarter turn moves pixels without mixing them), then
// blends that surface, plain or with the modulation `mod` (`rounding` says which). Here each row of that
// surface is made where the picture lands in it and blended at once: no surface, none of its wholly
// see-through corners, and the blend four pixels at a time. Drawn scaled (`turn.at` not the picture's
// size), SDL first stretches the picture into a surface of that size, as this does into `room`.
// `visible`: the part of the picture outside which every pixel is wholly see-through (TextureLook), or the
// whole of it; what lands outside it is not mixed at all. False, touching nothing, for another layout, or
// where SDL takes other arithmetic than x86's.
bool BlendTurned(SDL_Surface& target, const SDL_Rect& clip, const void* pixels, int pitch, Uint32 format,
                 int width, int height, const SDL_Rect& visible, const TurnedCopy& turn, SDL_Color mod,
                 CopyRounding rounding, TurnRoom& room);

}  // namespace platform::sdl
