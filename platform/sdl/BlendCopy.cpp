#include "platform/sdl/BlendCopy.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// On x86 the blends also come eight pixels at a time, in functions built for AVX2 and taken only where the
// processor has it; the same binary runs on one without. Elsewhere (ARM, the browser) four at a time only.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define KITCHEN_WIDE_BLENDS 1
#include <immintrin.h>
#endif

// The kernels below are written once over the width of a block of pixels and always inlined into a row
// function of each width, so the wide one is compiled for AVX2 as a whole; no wide vector crosses a call.
// The compilers warn that passing a wide vector by value changes the calling convention without AVX:
// no such call is left once inlined, so the warning is off here.
#define KITCHEN_KERNEL inline __attribute__((always_inline))
#if defined(KITCHEN_WIDE_BLENDS)
#if defined(__clang__)
#if __has_warning("-Wpsabi")
#pragma clang diagnostic ignored "-Wpsabi"
#endif
#else
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
#endif

namespace platform::sdl {
namespace {

// A block of pixels, worked on with the compilers' vector extension, which both compilers we build with know
// and turn into vector instructions (SSE2 at the least) where plain loops over pixels stay scalar at -O2.
// `Pixels`: one pixel a 32-bit lane; `Channels`: the same bytes, two bytes a 16-bit lane.
// `Bytes`: the bytes alone; `Widened`: each byte in a 16-bit lane of its own.
struct Four {
    typedef Uint32 Pixels __attribute__((vector_size(16)));
    typedef Uint16 Channels __attribute__((vector_size(16)));
    typedef Uint8 Bytes __attribute__((vector_size(16)));
    typedef Uint16 Widened __attribute__((vector_size(32)));
};
#if defined(KITCHEN_WIDE_BLENDS)
struct Eight {
    typedef Uint32 Pixels __attribute__((vector_size(32)));
    typedef Uint16 Channels __attribute__((vector_size(32)));
    typedef Uint8 Bytes __attribute__((vector_size(32)));
    typedef Uint16 Widened __attribute__((vector_size(64)));
};
#endif

// Whether every lane of `mask` (each all ones or all zeros) is set.
KITCHEN_KERNEL bool All(Four::Pixels mask) {
#if defined(__SSE2__)
    return _mm_movemask_epi8(reinterpret_cast<__m128i>(mask)) == 0xffff;
#else
    return (mask[0] & mask[1] & mask[2] & mask[3]) != 0;
#endif
}
#if defined(KITCHEN_WIDE_BLENDS)
// Its two halves together (no AVX2 call here: this is inlined into the functions built for it).
KITCHEN_KERNEL bool All(Eight::Pixels mask) {
    Four::Pixels low, high;
    std::memcpy(&low, &mask, sizeof low);
    std::memcpy(&high, reinterpret_cast<const char*>(&mask) + sizeof low, sizeof high);
    return All(low & high);
}
#endif

template <class Block>
constexpr int kLanes = static_cast<int>(sizeof(typename Block::Pixels) / 4);

template <class Block>
KITCHEN_KERNEL typename Block::Pixels Load(const Uint32* p) {
    typename Block::Pixels v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class P>
KITCHEN_KERNEL void Store(Uint32* p, P v) {
    std::memcpy(p, &v, sizeof v);
}
// Whether every pixel of the block is wholly see-through.
template <class P>
KITCHEN_KERNEL bool Clear(P s) {
    return All(reinterpret_cast<P>((s & 0xff000000) == 0));
}
// Where `mask` is set (all ones), `a`; elsewhere `b`.
template <class P>
KITCHEN_KERNEL P Pick(P mask, P a, P b) {
    return (mask & a) | (~mask & b);
}

// SDL's per-pixel blend of a picture in the other byte order: red and blue swapped and processed together,
// green apart; its arithmetic to the bit, without branches.
template <class Block>
struct Fast {
    using P = typename Block::Pixels;
    KITCHEN_KERNEL P operator()(P s, P d) const {
        const P alpha = s >> 24;
        // Most blocks of a picture are wholly see-through (Row leaves those out) or wholly opaque: no
        // arithmetic for those.
        const P none = reinterpret_cast<P>(alpha == 0), whole = reinterpret_cast<P>(alpha == 255);
        if (All(whole)) {
            const P rb = s & 0xff00ff;
            return 0xff000000 | (s & 0xff00) | (rb >> 16) | (rb << 16);
        }
        P s1 = s & 0xff00ff;
        s1 = (s1 >> 16) | (s1 << 16);
        const P sg = s & 0xff00;
        const P d1 = d & 0xff00ff, dg = d & 0xff00;
        const P blended = ((d1 + (((s1 - d1) * alpha) >> 8)) & 0xff00ff) |
                          ((dg + (((sg - dg) * alpha) >> 8)) & 0xff00) | (alpha + (((d >> 24) * (alpha ^ 0xff)) >> 8)) << 24;
        const P opaque = 0xff000000 | sg | s1;
        return Pick(none, d, Pick(whole, opaque, blended));
    }
};

// x / 255 rounded down, exact for a product of two bytes (in 16 bits: it stays below 65536).
template <class C>
KITCHEN_KERNEL C By255(C x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// SDL's general blend: modulate, premultiply (unless opaque), then add what shows through, each product
// divided by 255 rounded down. Each byte in a 16-bit lane (a product of two bytes fits): a pixel's even bytes
// (blue and red, in the target's order) in one vector and its odd ones (green and alpha) in another, so
// splitting and joining them is masks and shifts in either width. `abgr`: the picture's red and blue lie the
// other way round from the target's; made with the modulation, in the target's order.
template <class Block, bool abgr>
struct General {
    using P = typename Block::Pixels;
    using C = typename Block::Channels;
    KITCHEN_KERNEL explicit General(SDL_Color m)
        : even(reinterpret_cast<C>(P{} + (Uint32{m.r} << 16 | m.b))),
          odd(reinterpret_cast<C>(P{} + (Uint32{m.a} << 16 | m.g))),
          faded(reinterpret_cast<C>(P{} + (Uint32{m.a} << 16 | m.a))),
          fadedRest(255 - faded),
          onlyFaded(m.r == 255 && m.g == 255 && m.b == 255) {}

    KITCHEN_KERNEL P operator()(P s, P d) const {
        C picture = reinterpret_cast<C>(s) & 0xff;
        if constexpr (abgr) {
            const P swapped = reinterpret_cast<P>(picture);
            picture = reinterpret_cast<C>((swapped >> 16) | (swapped << 16));
        }
        const C underEven = reinterpret_cast<C>(d) & 0xff, underOdd = reinterpret_cast<C>(d) >> 8;
        // An opaque block faded and not tinted (a cover fading out): modulating leaves its colour as it is
        // and makes its alpha the fade's, so the same sums take two products fewer a lane.
        if (onlyFaded && All(reinterpret_cast<P>(s >= 0xff000000))) {
            const C outEven = By255(picture * faded) + By255(fadedRest * underEven);
            const C outOdd = By255((reinterpret_cast<C>(s) >> 8) * faded) + By255(fadedRest * underOdd);
            return reinterpret_cast<P>(outEven | outOdd << 8);
        }
        const C shownEven = By255(picture * even);
        const C shownOdd = By255((reinterpret_cast<C>(s) >> 8) * odd);
        // The modulated alpha of each pixel in both of its lanes; green is premultiplied by it, the alpha
        // itself by 255. x × 255 / 255 is x, to the bit: premultiplying an opaque pixel leaves it as it is,
        // so every pixel is premultiplied.
        const P alpha = reinterpret_cast<P>(shownOdd) >> 16;
        const C a = reinterpret_cast<C>(alpha | alpha << 16);
        const C oddBy = reinterpret_cast<C>(alpha | 0xff0000);
        const C rest = 255 - a;
        const C outEven = By255(shownEven * a) + By255(rest * underEven);
        const C outOdd = By255(shownOdd * oddBy) + By255(rest * underOdd);
        return reinterpret_cast<P>(outEven | outOdd << 8);
    }

    C even, odd;
    C faded, fadedRest;  // the fade in every lane, and what it leaves
    bool onlyFaded;
};

// One row, a block at a time; the last few through a padded block. A block of the picture wholly
// see-through leaves what is under it as it is, whichever way it blends: it is neither read nor written.
template <class Block, class Blend>
KITCHEN_KERNEL void Row(const Uint32* src, Uint32* dst, int n, const Blend& blend) {
    constexpr int lanes = kLanes<Block>;
    int i = 0;
    for (; i + lanes <= n; i += lanes) {
        const auto s = Load<Block>(src + i);
        if (!Clear(s)) Store(dst + i, blend(s, Load<Block>(dst + i)));
    }
    if (i == n) return;
    Uint32 s[lanes] = {}, d[lanes] = {};
    std::memcpy(s, src + i, static_cast<std::size_t>(n - i) * 4);
    std::memcpy(d, dst + i, static_cast<std::size_t>(n - i) * 4);
    Store(d, blend(Load<Block>(s), Load<Block>(d)));
    std::memcpy(dst + i, d, static_cast<std::size_t>(n - i) * 4);
}

template <class Block>
KITCHEN_KERNEL void BlendRowOf(const Uint32* src, Uint32* dst, int n, bool abgr, SDL_Color mod,
                               CopyRounding rounding) {
    if (rounding == CopyRounding::Fast)
        Row<Block>(src, dst, n, Fast<Block>{});
    else if (abgr)
        Row<Block>(src, dst, n, General<Block, true>(mod));
    else
        Row<Block>(src, dst, n, General<Block, false>(mod));
}

// A row of `n` pixels of a picture blended over the target's: a function of each width, one chosen a copy.
using RowBlend = void (*)(const Uint32* src, Uint32* dst, int n, bool abgr, SDL_Color mod, CopyRounding rounding);

void BlendRowFour(const Uint32* src, Uint32* dst, int n, bool abgr, SDL_Color mod, CopyRounding rounding) {
    BlendRowOf<Four>(src, dst, n, abgr, mod, rounding);
}
#if defined(KITCHEN_WIDE_BLENDS)
__attribute__((target("avx2"))) void BlendRowEight(const Uint32* src, Uint32* dst, int n, bool abgr, SDL_Color mod,
                                                   CopyRounding rounding) {
    BlendRowOf<Eight>(src, dst, n, abgr, mod, rounding);
}
#endif

std::atomic<bool> wideAllowed{true};

RowBlend ChosenRowBlend() {
#if defined(KITCHEN_WIDE_BLENDS)
    if (WideBlends()) return BlendRowEight;
#endif
    return BlendRowFour;
}

// Where SDL's linear stretch samples one axis of `from` source pixels for `to` target pixels: target pixel
// `at` mixes source pixels `first` and `first` + 1, the second weighing `weight` 128ths. Past the ends it
// takes the end pixel whole.
class Sampling {
public:
    Sampling(int from, int to) : from_(from), to_(to) {
        step_ = static_cast<int>((static_cast<Uint32>(from) << 16) / static_cast<Uint32>(to));
        start_ = static_cast<int>((static_cast<Sint64>(step_) * 0x8000 + 0x8000) >> 16) - 0x8000;
        for (int i = 0, at = start_; i < to; ++i, at += step_) {
            if (at < 0)
                ++before_;
            else if ((at >> 16) > from - 2)
                ++after_;
        }
    }
    // Source pixel and weight of its next one.
    void At(int at, int& first, int& weight) const {
        if (at < before_) {
            first = 0;
            weight = 0;
        } else if (at >= to_ - after_) {
            first = from_ - 2;
            weight = 128;
        } else {
            const int fixed = start_ + at * step_;
            first = fixed >> 16;
            weight = (fixed >> 9) & 127;
        }
    }

private:
    int from_, to_, step_ = 0, start_ = 0, before_ = 0, after_ = 0;
};

#if defined(__SSE2__)
// SDL's SSE2 filter, in its fixed point and without rounding between its two steps, a row at a time. First
// the two source rows are mixed by the weights of the upper and the lower row (128ths, `down` the lower's):
// each byte of `count` pixels in a 16-bit lane, two lanes of four a pixel, into `mixed`.
template <class Block>
KITCHEN_KERNEL void MixRows(const Uint32* upper, const Uint32* lower, int count, int down, Uint32* mixed) {
    using Bytes = typename Block::Bytes;
    using Widened = typename Block::Widened;
    const auto up = static_cast<Uint16>(128 - down), low = static_cast<Uint16>(down);
    constexpr int lanes = kLanes<Block>;
    int i = 0;
    for (; i + lanes <= count; i += lanes) {
        Bytes a, b;
        std::memcpy(&a, upper + i, sizeof a);
        std::memcpy(&b, lower + i, sizeof b);
        const Widened mix = __builtin_convertvector(a, Widened) * up + __builtin_convertvector(b, Widened) * low;
        std::memcpy(mixed + 2 * i, &mix, sizeof mix);
    }
    for (; i < count; ++i) {
        Uint16 mix[4];
        for (int k = 0; k < 4; ++k)
            mix[k] = static_cast<Uint16>(((upper[i] >> (8 * k)) & 255) * up + ((lower[i] >> (8 * k)) & 255) * low);
        std::memcpy(mixed + 2 * i, mix, sizeof mix);
    }
}

// Then a target pixel from the mixed pixels `first` and `first` + 1, byte by byte the first's beside the
// second's, each pair weighed by `weights` (128ths of the first and of the second, in every pair of lanes)
// and summed: its four bytes in 32-bit lanes.
inline __m128i Across(const Uint32* mixed, Uint32 first, __m128i weights) {
    const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + 2 * first));
    const __m128i pairs = _mm_unpackhi_epi16(_mm_unpacklo_epi64(m, m), m);
    return _mm_srli_epi32(_mm_madd_epi16(pairs, weights), 14);
}

// `n` target pixels of a stretched row, four at a time: column x from `firsts`[x] with the four 32-bit
// words of `weights` from 4x.
inline void StretchRow(const Uint32* mixed, const Uint32* firsts, const Uint32* weights, int n, Uint32* out) {
    const auto weight = [weights](int x) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * x)); };
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i p0 = Across(mixed, firsts[x], weight(x));
        const __m128i p1 = Across(mixed, firsts[x + 1], weight(x + 1));
        const __m128i p2 = Across(mixed, firsts[x + 2], weight(x + 2));
        const __m128i p3 = Across(mixed, firsts[x + 3], weight(x + 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3)));
    }
    for (; x < n; ++x) {
        const __m128i p = _mm_packs_epi32(Across(mixed, firsts[x], weight(x)), _mm_setzero_si128());
        out[x] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(p, p)));
    }
}

// Both steps for a row, four pixels at a time or eight.
using RowStretch = void (*)(const Uint32* upper, const Uint32* lower, int taken, int down, Uint32* mixed,
                            const Uint32* firsts, const Uint32* weights, int n, Uint32* out);

void StretchRowFour(const Uint32* upper, const Uint32* lower, int taken, int down, Uint32* mixed, const Uint32* firsts,
                    const Uint32* weights, int n, Uint32* out) {
    MixRows<Four>(upper, lower, taken, down, mixed);
    StretchRow(mixed, firsts, weights, n, out);
}

#if defined(KITCHEN_WIDE_BLENDS)
// Across for two target pixels at once, `first`'s in the lower half of the register and `second`'s in the
// upper: the 256-bit operations act on each half as the 128-bit ones on the whole.
__attribute__((target("avx2"))) inline __m256i AcrossTwo(const Uint32* mixed, Uint32 first, Uint32 second,
                                                        const Uint32* weights) {
    const __m256i m =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + 2 * first))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + 2 * second)), 1);
    const __m256i pairs = _mm256_unpackhi_epi16(_mm256_unpacklo_epi64(m, m), m);
    return _mm256_srli_epi32(_mm256_madd_epi16(pairs, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights))), 14);
}

__attribute__((target("avx2"))) void StretchRowEight(const Uint32* upper, const Uint32* lower, int taken, int down,
                                                     Uint32* mixed, const Uint32* firsts, const Uint32* weights, int n,
                                                     Uint32* out) {
    MixRows<Eight>(upper, lower, taken, down, mixed);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const Uint32* f = firsts + x;
        const Uint32* w = weights + 4 * x;
        // Halves (pixels) 0 2 | 1 3 and 4 6 | 5 7 packed, then 0 2 4 6 | 1 3 5 7 put in order.
        const __m256i low = _mm256_packs_epi32(AcrossTwo(mixed, f[0], f[1], w), AcrossTwo(mixed, f[2], f[3], w + 8));
        const __m256i high = _mm256_packs_epi32(AcrossTwo(mixed, f[4], f[5], w + 16), AcrossTwo(mixed, f[6], f[7], w + 24));
        const __m256i pixels = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(low, high),
                                                           _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), pixels);
    }
    StretchRow(mixed, firsts + x, weights + 4 * x, n - x, out + x);
}
#endif

// Columns `skip` to `skip` + `n` of a picture of `width` × `height` stretched to `toWidth` × `toHeight`, a
// row at a time. Its room, kept by the caller: where each column samples the source (first pixel and the
// weights of it and the next), the two source rows mixed over the pixels the columns take, the row made.
class Stretcher {
public:
    Stretcher(int width, int height, int toWidth, int toHeight, int skip, int n, std::vector<Uint32>& room)
        : rows_(height, toHeight), n_(n), stretch_(StretchRowFour) {
#if defined(KITCHEN_WIDE_BLENDS)
        if (WideBlends()) stretch_ = StretchRowEight;
#endif
        int last = 0, weight = 0;
        const Sampling columns(width, toWidth);
        columns.At(skip, first_, weight);
        columns.At(skip + n - 1, last, weight);
        taken_ = last + 2 - first_;
        const auto w = static_cast<std::size_t>(n);
        // Sixteen bytes of weights a column, eight of a mixed pixel.
        const std::size_t size = 6 * w + 2 * static_cast<std::size_t>(taken_);
        if (room.size() < size) room.resize(size);
        stretched_ = room.data();
        firsts_ = stretched_ + w;
        weights_ = firsts_ + w;
        mixed_ = weights_ + 4 * w;
        for (int x = 0; x < n; ++x) {
            int at = 0;
            columns.At(skip + x, at, weight);
            firsts_[x] = static_cast<Uint32>(at - first_);
            const auto next = static_cast<short>(weight), own = static_cast<short>(128 - weight);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(weights_ + 4 * x),
                             _mm_set_epi16(next, own, next, own, next, own, next, own));
        }
    }

    // Stretched row `y` of the picture in `pixels`; valid until the next call.
    const Uint32* Row(const void* pixels, int pitch, int y) {
        int top = 0, down = 0;
        rows_.At(y, top, down);
        // Rows that sample the source alike (past its ends, say) stretch to the same row.
        if (top != lastTop_ || down != lastDown_) {
            const auto* upper = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + top * pitch);
            const auto* lower = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + (top + 1) * pitch);
            stretch_(upper + first_, lower + first_, taken_, down, mixed_, firsts_, weights_, n_, stretched_);
            lastTop_ = top;
            lastDown_ = down;
        }
        return stretched_;
    }

private:
    Sampling rows_;
    int n_, first_ = 0, taken_ = 0, lastTop_ = -1, lastDown_ = -1;
    RowStretch stretch_;
    Uint32 *stretched_ = nullptr, *firsts_ = nullptr, *weights_ = nullptr, *mixed_ = nullptr;
};
#endif

// Each row of `from` of a 32-bit picture placed with its top left at (`x`, `y`) over `target`, clipped as SDL
// clips a blit (the target rectangle first, the picture's rectangle with it): `row`(source, target, count).
template <class Row>
bool EachRow(SDL_Surface& target, const SDL_Rect& clip, const void* pixels, int pitch, SDL_Rect from, int x, int y,
             Row row) {
    const SDL_Rect whole{0, 0, target.w, target.h};
    SDL_Rect bounds, area;
    if (!SDL_IntersectRect(&clip, &whole, &bounds)) return true;
    const SDL_Rect wanted{x, y, from.w, from.h};
    if (!SDL_IntersectRect(&wanted, &bounds, &area)) return true;
    from.x += area.x - x;
    from.y += area.y - y;
    if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return false;
    for (int r = 0; r < area.h; ++r) {
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + (from.y + r) * pitch) +
                          from.x;
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + (area.y + r) * target.pitch) +
                    area.x;
        row(src, dst, area.w);
    }
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
    return true;
}

}  // namespace

bool WideBlends() {
#if defined(KITCHEN_WIDE_BLENDS)
    static const bool has = SDL_HasAVX2() == SDL_TRUE;
    return has && wideAllowed.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

void AllowWideBlends(bool allowed) { wideAllowed.store(allowed, std::memory_order_relaxed); }

bool Blendable(const SDL_Surface& target, Uint32 format, CopyRounding rounding) {
    if (target.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (format == SDL_PIXELFORMAT_ABGR8888) return true;
    return format == SDL_PIXELFORMAT_ARGB8888 && rounding == CopyRounding::General;
}

SDL_Texture* EmptyReadableTexture(SDL_Renderer* renderer, Uint32 format, int width, int height) {
    SDL_RendererInfo info;
    if ((format != SDL_PIXELFORMAT_ABGR8888 && format != SDL_PIXELFORMAT_ARGB8888) ||
        SDL_GetRendererInfo(renderer, &info) != 0)
        return nullptr;
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return SDL_CreateTexture(renderer, format, software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                             width, height);
}

SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface& surface) {
    if (SDL_Texture* texture = EmptyReadableTexture(renderer, surface.format->format, surface.w, surface.h)) {
        if (SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch) == 0) return texture;
        SDL_DestroyTexture(texture);
    }
    return SDL_CreateTextureFromSurface(renderer, &surface);
}

void SetBlendedAndFiltered(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

bool BlendCopy(SDL_Surface& target, const SDL_Rect& clip, const void* pixels, int pitch, Uint32 format,
               SDL_Rect from, int x, int y, SDL_Color mod, CopyRounding rounding) {
    if (!Blendable(target, format, rounding)) return false;
    const bool abgr = format == SDL_PIXELFORMAT_ABGR8888;
    const RowBlend blendRow = ChosenRowBlend();
    return EachRow(target, clip, pixels, pitch, from, x, y, [&](const Uint32* src, Uint32* dst, int n) {
        blendRow(src, dst, n, abgr, mod, rounding);
    });
}

bool PlainCopy(SDL_Surface& target, const SDL_Rect& clip, const void* pixels, int pitch, Uint32 format,
               SDL_Rect from, int x, int y) {
    if (target.format->format != SDL_PIXELFORMAT_ARGB8888 || format != SDL_PIXELFORMAT_ARGB8888) return false;
    return EachRow(target, clip, pixels, pitch, from, x, y, [](const Uint32* src, Uint32* dst, int n) {
        std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(Uint32));
    });
}

bool Stretchable(const SDL_Surface& target, const SDL_Rect& clip, Uint32 format, int width, int height,
                 const SDL_Rect& to, CopyRounding rounding) {
#if defined(__SSE2__)
    if (!Blendable(target, format, rounding) || width < 2 || height < 2 || to.w < 1 || to.h < 1) return false;
    const SDL_Rect whole{0, 0, target.w, target.h};
    SDL_Rect inside;
    return SDL_IntersectRect(&clip, &whole, &inside) && SDL_IntersectRect(&to, &inside, &inside) &&
           inside.w == to.w && inside.h == to.h;
#else
    // Elsewhere SDL's stretch takes other arithmetic (NEON's, or its plain C): SDL draws it.
    (void)target, (void)clip, (void)format, (void)width, (void)height, (void)to, (void)rounding;
    return false;
#endif
}

SDL_Rect StretchedFrom(int width, int height, const SDL_Rect& source, const SDL_Rect& to) {
    if (width < 2 || height < 2 || to.w < 1 || to.h < 1) return {};
    // Where a column (row) samples is never to the left of (above) where the one before it does.
    const auto within = [](int from, int toSize, int first, int last, int& begin, int& end) {
        const Sampling sampling(from, toSize);
        begin = end = 0;
        for (int at = 0; at < toSize; ++at) {
            int pixel = 0, weight = 0;
            sampling.At(at, pixel, weight);
            if (pixel < first) begin = at + 1;
            if (pixel + 1 <= last) end = at + 1;
        }
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    within(width, to.w, source.x, source.x + source.w - 1, left, right);
    within(height, to.h, source.y, source.y + source.h - 1, top, bottom);
    if (right <= left || bottom <= top) return {};
    return {to.x + left, to.y + top, right - left, bottom - top};
}

SDL_Rect StretchReach(int width, int height, const SDL_Rect& source, const SDL_Rect& to) {
    if (width < 2 || height < 2 || to.w < 1 || to.h < 1 || source.w < 1 || source.h < 1) return {};
    // A column (row) mixes its first pixel and the next: it reaches the source if either lies in it.
    const auto reach = [](int from, int toSize, int first, int last, int& begin, int& end) {
        const Sampling sampling(from, toSize);
        begin = toSize;
        end = 0;
        for (int at = 0; at < toSize; ++at) {
            int pixel = 0, weight = 0;
            sampling.At(at, pixel, weight);
            if (pixel + 1 >= first && pixel <= last) {
                begin = std::min(begin, at);
                end = at + 1;
            }
        }
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    reach(width, to.w, source.x, source.x + source.w - 1, left, right);
    reach(height, to.h, source.y, source.y + source.h - 1, top, bottom);
    if (right <= left || bottom <= top) return {};
    return {to.x + left, to.y + top, right - left, bottom - top};
}

bool BlendStretched(SDL_Surface& target, const SDL_Rect& clip, const void* pixels, int pitch, Uint32 format,
                    int width, int height, const SDL_Rect& to, const SDL_Rect& part, SDL_Color mod,
                    CopyRounding rounding, std::vector<Uint32>& row) {
#if defined(__SSE2__)
    if (!Stretchable(target, clip, format, width, height, to, rounding)) return false;
    SDL_Rect drawn;
    if (!SDL_IntersectRect(&part, &to, &drawn)) return true;
    Stretcher stretcher(width, height, to.w, to.h, drawn.x - to.x, drawn.w, row);
    if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return false;
    const RowBlend blendRow = ChosenRowBlend();
    const bool abgr = format == SDL_PIXELFORMAT_ABGR8888;
    for (int y = drawn.y - to.y; y < drawn.y - to.y + drawn.h; ++y) {
        const Uint32* stretched = stretcher.Row(pixels, pitch, y);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + (to.y + y) * target.pitch) + drawn.x;
        blendRow(stretched, dst, drawn.w, abgr, mod, rounding);
    }
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
    return true;
#else
    (void)target, (void)clip, (void)pixels, (void)pitch, (void)format, (void)width, (void)height, (void)to,
        (void)part, (void)mod, (void)rounding, (void)row;
    return false;
#endif
}

bool StretchPicture(const void* pixels, int pitch, int width, int height, int w, int h, std::vector<Uint32>& out,
                    std::vector<Uint32>& room) {
#if defined(__SSE2__)
    if (width < 2 || height < 2 || w < 1 || h < 1) return false;
    const auto rowSize = static_cast<std::size_t>(w);
    if (out.size() < rowSize * static_cast<std::size_t>(h)) out.resize(rowSize * static_cast<std::size_t>(h));
    Stretcher stretcher(width, height, w, h, 0, w, room);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y) * rowSize, stretcher.Row(pixels, pitch, y), rowSize * 4);
    return true;
#else
    (void)pixels, (void)pitch, (void)width, (void)height, (void)w, (void)h, (void)out, (void)room;
    return false;
#endif
}

}  // namespace platform::sdl
