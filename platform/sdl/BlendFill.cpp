#include "platform/sdl/BlendFill.h"

#include <cstring>

namespace platform::sdl {
namespace {

inline unsigned Times(unsigned a, unsigned b) { return a * b / 255; }

// `byte` × `rest` / 255 rounded down, plus `add`: for a product of two bytes (x + 1 + x / 256) / 256 is
// exactly x / 255.
inline Uint8 Blend(Uint8 byte, unsigned rest, Uint8 add) {
    const unsigned x = byte * rest;
    return static_cast<Uint8>(((x + 1 + (x >> 8)) >> 8) + add);
}

}  // namespace

bool BlendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color colour) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &whole, &area)) return true;
    const unsigned a = colour.a, rest = 255 - a;
    // The colour's share of each byte of a pixel, in the pixel's own byte order, four pixels over: the
    // loop below works on bytes, sixteen at a time, which compilers turn into vector operations.
    constexpr int kBlock = 16;
    const Uint32 share = a << 24 | Times(colour.r, a) << 16 | Times(colour.g, a) << 8 | Times(colour.b, a);
    Uint8 add[kBlock];
    for (int i = 0; i < kBlock; i += 4) std::memcpy(add + i, &share, 4);
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    const int bytes = area.w * 4;
    for (int y = area.y; y < area.y + area.h; ++y) {
        Uint8* row = static_cast<Uint8*>(surface.pixels) + y * surface.pitch + area.x * 4;
        int i = 0;
        for (; i + kBlock <= bytes; i += kBlock)
            for (int k = 0; k < kBlock; ++k) row[i + k] = Blend(row[i + k], rest, add[k]);
        for (; i < bytes; ++i) row[i] = Blend(row[i], rest, add[i % kBlock]);
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace platform::sdl
