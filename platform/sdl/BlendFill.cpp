#include "platform/sdl/BlendFill.h"

#include <cstring>

#include "platform/sdl/BlendCopy.h"

namespace platform::sdl {
namespace {

inline unsigned Times(unsigned a, unsigned b) { return a * b / 255; }

// `byte` × r / 255 rounded down, for a byte and r below 255, is `byte` × `by` / 65536 with by = r × 65536 /
// 255 rounded down, plus one: the latter is above the former by less than 255 / 65536, and the fraction of
// the former is at most 254 / 255, so the two never round to different integers. One multiply-high a
// byte, which compilers give a vector of bytes at a time.
inline Uint16 By(unsigned rest) { return static_cast<Uint16>((rest << 16) / 255 + 1); }
inline Uint8 Blend(Uint8 byte, Uint16 by, Uint8 add) {
    return static_cast<Uint8>(((static_cast<Uint32>(byte) * by) >> 16) + add);
}

// The rows of `area`, `block` bytes at a time (a loop compilers turn into vector operations of that width).
// `colour`: the colour's share of each byte of a block.
template <int block>
inline __attribute__((always_inline)) void FillRows(SDL_Surface& surface, const SDL_Rect& area, Uint16 by,
                                                    const Uint8* colour) {
    // A copy of its own, which the rows cannot overlap: the loop needs no check for that to be vectorised.
    Uint8 add[block];
    std::memcpy(add, colour, block);
    const int bytes = area.w * 4;
    for (int y = area.y; y < area.y + area.h; ++y) {
        Uint8* row = static_cast<Uint8*>(surface.pixels) + y * surface.pitch + area.x * 4;
        int i = 0;
        for (; i + block <= bytes; i += block)
            for (int k = 0; k < block; ++k) row[i + k] = Blend(row[i + k], by, add[k]);
        for (; i < bytes; ++i) row[i] = Blend(row[i], by, add[i % block]);
    }
}

constexpr int kBlock = 16, kWideBlock = 32;

void FillRowsNarrow(SDL_Surface& surface, const SDL_Rect& area, Uint16 by, const Uint8* add) {
    FillRows<kBlock>(surface, area, by, add);
}
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
// Thirty-two bytes at a time where the processor has AVX2 (as the copies' blends choose).
__attribute__((target("avx2"))) void FillRowsWide(SDL_Surface& surface, const SDL_Rect& area, Uint16 by,
                                                  const Uint8* add) {
    FillRows<kWideBlock>(surface, area, by, add);
}
#endif

}  // namespace

bool BlendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color colour) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &whole, &area)) return true;
    const unsigned a = colour.a, rest = 255 - a;
    if (a == 0) return true;  // what is under it as it was
    // The colour's share of each byte of a pixel, in the pixel's own byte order, eight pixels over: the
    // rows are worked on as bytes, a block at a time.
    const Uint32 share = a << 24 | Times(colour.r, a) << 16 | Times(colour.g, a) << 8 | Times(colour.b, a);
    Uint8 add[kWideBlock];
    for (int i = 0; i < kWideBlock; i += 4) std::memcpy(add + i, &share, 4);
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    const Uint16 by = By(rest);
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
    if (WideBlends())
        FillRowsWide(surface, area, by, add);
    else
#endif
        FillRowsNarrow(surface, area, by, add);
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace platform::sdl
