#include "platform/sdl/BlendFill.h"

#include <cstring>

namespace platform::sdl {
namespace {

inline unsigned Times(unsigned a, unsigned b) { return a * b / 255; }

// `byte` × r / 255 rounded down, for a byte and r below 255, is `byte` × `by` / 65536 with by = r × 65536 /
// 255 rounded down, plus one: the latter is above the former by less than 255 / 65536, and the fraction of
// the former is at most 254 / 255, so the two never round to different integers. One multiply-high a
// byte, which compilers give sixteen bytes at a time.
inline Uint16 By(unsigned rest) { return static_cast<Uint16>((rest << 16) / 255 + 1); }
inline Uint8 Blend(Uint8 byte, Uint16 by, Uint8 add) {
    return static_cast<Uint8>(((static_cast<Uint32>(byte) * by) >> 16) + add);
}

}  // namespace

bool BlendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color colour) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &whole, &area)) return true;
    const unsigned a = colour.a, rest = 255 - a;
    if (a == 0) return true;  // what is under it as it was
    // The colour's share of each byte of a pixel, in the pixel's own byte order, four pixels over: the
    // loop below works on bytes, sixteen at a time, which compilers turn into vector operations.
    constexpr int kBlock = 16;
    const Uint32 share = a << 24 | Times(colour.r, a) << 16 | Times(colour.g, a) << 8 | Times(colour.b, a);
    Uint8 add[kBlock];
    for (int i = 0; i < kBlock; i += 4) std::memcpy(add + i, &share, 4);
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    const int bytes = area.w * 4;
    const Uint16 by = By(rest);
    for (int y = area.y; y < area.y + area.h; ++y) {
        Uint8* row = static_cast<Uint8*>(surface.pixels) + y * surface.pitch + area.x * 4;
        int i = 0;
        for (; i + kBlock <= bytes; i += kBlock)
            for (int k = 0; k < kBlock; ++k) row[i + k] = Blend(row[i + k], by, add[k]);
        for (; i < bytes; ++i) row[i] = Blend(row[i], by, add[i % kBlock]);
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace platform::sdl
