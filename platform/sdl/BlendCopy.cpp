#include "platform/sdl/BlendCopy.h"

#include <cstring>

namespace platform::sdl {
namespace {

// Four pixels at once: the compilers' vector extension, which both compilers we build with know and turn
// into vector instructions (SSE2 at the least) where plain loops over pixels stay scalar at -O2.
typedef Uint32 Four __attribute__((vector_size(16)));
constexpr int kLanes = 4;

inline Four Load(const Uint32* p) {
    Four v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store(Uint32* p, Four v) { std::memcpy(p, &v, sizeof v); }
// Where `mask` is set (all ones), `a`; elsewhere `b`.
inline Four Pick(Four mask, Four a, Four b) { return (mask & a) | (~mask & b); }
// x / 255 rounded down, exact for a product of two bytes.
inline Four By255(Four x) { return (x + 1 + (x >> 8)) >> 8; }

// SDL's per-pixel blend of a picture in the other byte order: red and blue swapped and processed together,
// green apart; its arithmetic to the bit, without branches.
inline Four Fast(Four s, Four d) {
    const Four alpha = s >> 24;
    // Most blocks of a picture are wholly see-through or wholly opaque: no arithmetic for those.
    const Four none = reinterpret_cast<Four>(alpha == 0), whole = reinterpret_cast<Four>(alpha == 255);
    if ((none[0] & none[1] & none[2] & none[3]) != 0) return d;
    if ((whole[0] & whole[1] & whole[2] & whole[3]) != 0) {
        const Four rb = s & 0xff00ff;
        return 0xff000000 | (s & 0xff00) | (rb >> 16) | (rb << 16);
    }
    Four s1 = s & 0xff00ff;
    s1 = (s1 >> 16) | (s1 << 16);
    const Four sg = s & 0xff00;
    const Four d1 = d & 0xff00ff, dg = d & 0xff00;
    const Four blended = ((d1 + (((s1 - d1) * alpha) >> 8)) & 0xff00ff) | ((dg + (((sg - dg) * alpha) >> 8)) & 0xff00) |
                         (alpha + (((d >> 24) * (alpha ^ 0xff)) >> 8)) << 24;
    const Four opaque = 0xff000000 | sg | s1;
    return Pick(none, d, Pick(whole, opaque, blended));
}

// SDL's general blend: modulate, premultiply (unless opaque), then add what shows through. `redShift` and
// `blueShift` place the picture's red and blue.
template <int redShift, int blueShift>
inline Four General(Four s, Four d, const Four (&mod)[4]) {
    Four r = By255(((s >> redShift) & 255) * mod[0]);
    Four g = By255(((s >> 8) & 255) * mod[1]);
    Four b = By255(((s >> blueShift) & 255) * mod[2]);
    const Four a = By255((s >> 24) * mod[3]);
    const Four premultiply = reinterpret_cast<Four>(a < 255);
    r = Pick(premultiply, By255(r * a), r);
    g = Pick(premultiply, By255(g * a), g);
    b = Pick(premultiply, By255(b * a), b);
    const Four rest = 255 - a;
    return (a + By255(rest * (d >> 24))) << 24 | (r + By255(rest * ((d >> 16) & 255))) << 16 |
           (g + By255(rest * ((d >> 8) & 255))) << 8 | (b + By255(rest * (d & 255)));
}

// One row, four pixels at a time; the last few through a padded block.
template <class Blend>
void Row(const Uint32* src, Uint32* dst, int n, Blend blend) {
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) Store(dst + i, blend(Load(src + i), Load(dst + i)));
    if (i == n) return;
    Uint32 s[kLanes] = {}, d[kLanes] = {};
    std::memcpy(s, src + i, static_cast<std::size_t>(n - i) * 4);
    std::memcpy(d, dst + i, static_cast<std::size_t>(n - i) * 4);
    Store(d, blend(Load(s), Load(d)));
    std::memcpy(dst + i, d, static_cast<std::size_t>(n - i) * 4);
}

}  // namespace

bool BlendCopy(SDL_Surface& target, const SDL_Rect& clip, const void* pixels, int pitch, Uint32 format,
               SDL_Rect from, int x, int y, SDL_Color mod, CopyRounding rounding) {
    if (target.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const bool abgr = format == SDL_PIXELFORMAT_ABGR8888;
    if (!abgr && (format != SDL_PIXELFORMAT_ARGB8888 || rounding == CopyRounding::Fast)) return false;
    // Clipped as SDL clips a blit: the target rectangle first, the picture's rectangle with it.
    const SDL_Rect whole{0, 0, target.w, target.h};
    SDL_Rect bounds, area;
    if (!SDL_IntersectRect(&clip, &whole, &bounds)) return true;
    const SDL_Rect wanted{x, y, from.w, from.h};
    if (!SDL_IntersectRect(&wanted, &bounds, &area)) return true;
    from.x += area.x - x;
    from.y += area.y - y;
    if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return false;
    const Four mods[4] = {Four{} + mod.r, Four{} + mod.g, Four{} + mod.b, Four{} + mod.a};
    for (int row = 0; row < area.h; ++row) {
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + (from.y + row) * pitch) +
                          from.x;
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + (area.y + row) * target.pitch) +
                    area.x;
        if (rounding == CopyRounding::Fast)
            Row(src, dst, area.w, Fast);
        else if (abgr)
            Row(src, dst, area.w, [&mods](Four s, Four d) { return General<0, 16>(s, d, mods); });
        else
            Row(src, dst, area.w, [&mods](Four s, Four d) { return General<16, 0>(s, d, mods); });
    }
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
    return true;
}

}  // namespace platform::sdl
