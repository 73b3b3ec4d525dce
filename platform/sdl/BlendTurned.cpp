#include "platform/sdl/BlendTurned.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::sdl {
namespace {

constexpr int kHalf = 1 << 15;  // a half in 16.16 fixed point

// Where SDL puts the turned picture: the bounds of its pixels' centres turned about `centre`, from the
// copy's top left, and the cosine and sine it walks the picture with. Its own arithmetic, step by step.
struct Bounds {
    SDL_Rect box;
    double cosine, sine;
    int quarters;  // for a whole number of quarter turns, how many (0-3) after whole turns; else -1
};

Bounds TurnedBounds(int width, int height, double angle, SDL_FPoint centre) {
    const double radians = angle * (std::numbers::pi / 180.0);
    const double s = std::sin(radians), c = std::cos(radians);
    double xs[4], ys[4];
    const double corners[4][2] = {
        {0.5, 0.5}, {width - 0.5, 0.5}, {0.5, height - 0.5}, {width - 0.5, height - 0.5}};
    for (int i = 0; i < 4; ++i) {
        const double x = corners[i][0] - centre.x, y = corners[i][1] - centre.y;
        xs[i] = c * x - s * y + centre.x;
        ys[i] = s * x + c * y + centre.y;
    }
    const int minX = static_cast<int>(std::floor(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]))));
    const int maxX = static_cast<int>(std::ceil(std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]))));
    const int minY = static_cast<int>(std::floor(std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]))));
    const int maxY = static_cast<int>(std::ceil(std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]))));
    // The picture is walked from the target back, so the turn is taken the other way.
    Bounds b{{minX, minY, maxX - minX, maxY - minY}, c, -s, -1};
    // A whole number of quarter turns is exact: sizes swapped or kept.
    const auto quarters = static_cast<int>(angle / 90);
    if (quarters == angle / 90) {
        b.quarters = ((quarters % 4) + 4) % 4;
        if (b.quarters & 1) {
            b.box.w = height;
            b.box.h = width;
            b.cosine = 0;
            b.sine = b.quarters == 1 ? -1 : 1;
        } else {
            b.box.w = width;
            b.box.h = height;
            b.cosine = b.quarters == 0 ? 1 : -1;
            b.sine = 0;
        }
    }
    return b;
}

// a / b rounded down and up, for b other than 0.
Sint64 FloorDiv(Sint64 a, Sint64 b) {
    const Sint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
Sint64 CeilDiv(Sint64 a, Sint64 b) { return -FloorDiv(-a, b); }

// Narrows [first, last] to the steps x at which the whole part of `start` + x·`step` (16.16) lies in [low,
// high].
void Within(Sint64 start, Sint64 step, Sint64 low, Sint64 high, Sint64& first, Sint64& last) {
    const Sint64 from = low * 65536, to = high * 65536 + 65535;
    if (step == 0) {
        if (start < from || start > to) last = first - 1;
        return;
    }
    const Sint64 a = step > 0 ? CeilDiv(from - start, step) : CeilDiv(to - start, step);
    const Sint64 b = step > 0 ? FloorDiv(to - start, step) : FloorDiv(from - start, step);
    first = std::max(first, a);
    last = std::min(last, b);
}

#if defined(__SSE2__)
// d × f / 65536 rounded down in each 16-bit lane, for d in -255..255 and f in 0..65535: the signed high
// product takes f as f - 65536 where its top bit is set, and d added back there undoes that.
inline __m128i Part(__m128i d, __m128i f) {
    return _mm_add_epi16(_mm_mulhi_epi16(d, f), _mm_and_si128(d, _mm_srai_epi16(f, 15)));
}

// SDL's bilinear mix of two pixels of `upper` and the two below them in `lower`: across by `ex`, then down
// by `ey` (in 65536ths), each byte apart and each step rounded down. Both rows mixed across at once.
inline Uint32 Mix(const Uint8* upper, const Uint8* lower, int ex, int ey) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i up = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper)), zero);
    const __m128i down = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower)), zero);
    const __m128i left = _mm_unpacklo_epi64(up, down), right = _mm_unpackhi_epi64(up, down);
    const __m128i across =
        _mm_add_epi16(left, Part(_mm_sub_epi16(right, left), _mm_set1_epi16(static_cast<short>(ex))));
    const __m128i below = _mm_unpackhi_epi64(across, across);
    const __m128i mixed =
        _mm_add_epi16(across, Part(_mm_sub_epi16(below, across), _mm_set1_epi16(static_cast<short>(ey))));
    return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
}
#else
// One byte of SDL's bilinear mix: across by `ex`, then down by `ey` (in 65536ths), each step rounded down.
inline Uint32 MixByte(Uint32 p00, Uint32 p01, Uint32 p10, Uint32 p11, int shift, int ex, int ey) {
    const int c00 = static_cast<int>((p00 >> shift) & 255), c01 = static_cast<int>((p01 >> shift) & 255);
    const int c10 = static_cast<int>((p10 >> shift) & 255), c11 = static_cast<int>((p11 >> shift) & 255);
    const int top = ((((c01 - c00) * ex) >> 16) + c00) & 0xff;
    const int bottom = ((((c11 - c10) * ex) >> 16) + c10) & 0xff;
    return static_cast<Uint32>(((((bottom - top) * ey) >> 16) + top) & 0xff) << shift;
}

inline Uint32 Mix(const Uint8* upper, const Uint8* lower, int ex, int ey) {
    Uint32 p[4];
    std::memcpy(p, upper, 8);
    std::memcpy(p + 2, lower, 8);
    return MixByte(p[0], p[1], p[2], p[3], 0, ex, ey) | MixByte(p[0], p[1], p[2], p[3], 8, ex, ey) |
           MixByte(p[0], p[1], p[2], p[3], 16, ex, ey) | MixByte(p[0], p[1], p[2], p[3], 24, ex, ey);
}
#endif

inline Uint32 PixelAt(const Uint8* pixels, Sint64 offset) {
    Uint32 p;
    std::memcpy(&p, pixels + offset, sizeof p);
    return p;
}

#if defined(__SSE2__)
// Two pixels of SDL's blend of a picture in the target's own layout, unmodulated, in 16-bit lanes: each
// channel (picture × alpha >> 8) + (under × (255 - alpha) >> 8), the picture's alpha taken times 255.
inline __m128i OwnLayoutPair(__m128i s, __m128i d) {
    const __m128i alpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i times = _mm_or_si128(alpha, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    const __m128i rest = _mm_xor_si128(alpha, _mm_set1_epi16(255));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, times), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, rest), 8));
}

// SDL's blit of a picture in the target's own layout with its own alpha, unmodulated: its MMX loop, which
// x86 machines take. A wholly see-through pixel leaves the target as it is, an opaque one replaces it.
// `swap`: the row is in the other byte order (red and blue the other way round), as SDL's copy of a
// stretched picture into the target's layout turns it.
void OwnLayoutRow(const Uint32* src, Uint32* dst, int n, bool swap) {
    const __m128i zero = _mm_setzero_si128(), low = _mm_set1_epi32(0xff), middle = _mm_set1_epi32(0xff00ff00);
    const auto block = [&](const Uint32* from, Uint32* to) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
        if (swap)
            s = _mm_or_si128(_mm_and_si128(s, middle),
                             _mm_or_si128(_mm_and_si128(_mm_srli_epi32(s, 16), low),
                                          _mm_slli_epi32(_mm_and_si128(s, low), 16)));
        const __m128i blended =
            _mm_packus_epi16(OwnLayoutPair(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                             OwnLayoutPair(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        const __m128i alpha = _mm_srli_epi32(s, 24);
        const __m128i none = _mm_cmpeq_epi32(alpha, zero), whole = _mm_cmpeq_epi32(alpha, low);
        const __m128i out = _mm_or_si128(_mm_and_si128(whole, s), _mm_andnot_si128(whole, blended));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                         _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, out)));
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) block(src + i, dst + i);
    if (i == n) return;
    Uint32 s[4] = {}, d[4] = {};
    std::memcpy(s, src + i, static_cast<std::size_t>(n - i) * 4);
    std::memcpy(d, dst + i, static_cast<std::size_t>(n - i) * 4);
    block(s, d);
    std::memcpy(dst + i, d, static_cast<std::size_t>(n - i) * 4);
}
#endif

// A picture to turn: its pixels, layout and see-through margin.
struct Picture {
    const Uint8* pixels;
    int pitch, width, height;
    SDL_Rect visible;
};

// How a turned row, made in the picture's layout, reaches the target: through BlendCopy, or SDL's blend of
// a picture in the target's own layout.
struct RowBlend {
    SDL_Surface& target;
    SDL_Rect shown;  // the part of the target the turned picture may change
    Uint32 format;
    SDL_Color mod;
    CopyRounding rounding;
    bool ownLayout;

    // `n` pixels of `row` at target pixel (x, y), inside `shown`.
    void operator()(const Uint32* row, int n, int x, int y) const {
        if (n < 1) return;
#if defined(__SSE2__)
        if (ownLayout) {
            auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + y * target.pitch) + x;
            OwnLayoutRow(row, dst, n, format == SDL_PIXELFORMAT_ABGR8888);
            return;
        }
#endif
        BlendCopy(target, shown, row, n * 4, format, {0, 0, n, 1}, x, y, mod, rounding);
    }
};

// A quarter turn moves the pixels: SDL walks the picture with a byte step across and one down.
void QuarterTurn(const Picture& p, const Bounds& bounds, bool mirrored, int left, int top,
                 const RowBlend& blend, std::vector<Uint32>& row) {
    const Sint64 down = mirrored ? -p.pitch : p.pitch;
    Sint64 across = 0, next = 0;
    int signX = 1, signY = 1;
    switch (bounds.quarters) {
        case 0:
            across = 4;
            next = down - p.width * across;
            break;
        case 1:
            across = -down;
            next = 4 - across * p.height;
            signY = -1;
            break;
        case 2:
            across = -4;
            next = -p.width * across - down;
            signX = signY = -1;
            break;
        default:
            across = down;
            next = -across * p.height - 4;
            signX = -1;
            break;
    }
    if (mirrored) signY = -signY;
    Sint64 start = 0;
    if (signX < 0) start += (p.width - 1) * 4;
    if (signY < 0) start += static_cast<Sint64>(p.height - 1) * p.pitch;
    const Sint64 rowStep = bounds.box.w * across + next;
    const SDL_Rect& shown = blend.shown;
    const int first = shown.x - left;
    for (int y = shown.y - top; y < shown.y + shown.h - top; ++y) {
        const Sint64 at = start + y * rowStep + first * across;
        for (int x = 0; x < shown.w; ++x)
            row[static_cast<std::size_t>(x)] = PixelAt(p.pixels, at + x * across);
        blend(row.data(), shown.w, shown.x, top + y);
    }
}

// SDL's filtered walk: from each target pixel's centre back into the picture, 16.16 fixed point, its step
// across a row the turn's cosine and sine. It mixes four pixels where all four lie in the picture and leaves
// the rest see-through; mirrored, the rows are read bottom up.
void FilteredTurn(const Picture& p, const Bounds& bounds, const TurnedCopy& turn, int left, int top,
                  const RowBlend& blend, std::vector<Uint32>& row) {
    const SDL_Rect& box = bounds.box;
    const SDL_Rect& shown = blend.shown;
    const int isin = static_cast<int>(bounds.sine * 65536.0),
              icos = static_cast<int>(bounds.cosine * 65536.0);
    const int cx = static_cast<int>(turn.centre.x * 65536.0), cy = static_cast<int>(turn.centre.y * 65536.0);
    const int lastY = p.height - 1;
    const SDL_Rect& v = p.visible;
    // Columns and rows whose pixel and the next are not both in the see-through margin.
    const int fromColumn = std::max(0, v.x - 1), toColumn = std::min(p.width - 2, v.x + v.w - 1);
    const int fromRow = std::max(0, v.y - 1), toRow = std::min(p.height - 2, v.y + v.h - 1);
    for (int y = shown.y - top; y < shown.y + shown.h - top; ++y) {
        const double fromX = box.x + 0 + 0.5 - turn.centre.x;
        const double fromY = box.y + y + 0.5 - turn.centre.y;
        const int sdx = static_cast<int>((icos * fromX - isin * fromY) + cx - kHalf);
        const int sdy = static_cast<int>((isin * fromX + icos * fromY) + cy - kHalf);
        // The target pixels whose four picture pixels all lie in the picture and not all in its margin (those
        // come out wholly see-through and leave the target as it is): a span, as both walks are straight.
        Sint64 first = shown.x - left, last = shown.x + shown.w - 1 - left;
        Within(sdx, icos, fromColumn, toColumn, first, last);
        if (turn.mirrored)
            Within(sdy, isin, lastY - toRow, lastY - fromRow, first, last);
        else
            Within(sdy, isin, fromRow, toRow, first, last);
        if (first > last) continue;
        auto sx = static_cast<int>(sdx + first * icos), sy = static_cast<int>(sdy + first * isin);
        Uint32* out = row.data();
        for (Sint64 x = first; x <= last; ++x, sx += icos, sy += isin) {
            const int dx = sx >> 16;
            const int dy = turn.mirrored ? lastY - (sy >> 16) : sy >> 16;
            const Uint8* at = p.pixels + static_cast<Sint64>(dy) * p.pitch + dx * 4;
            // Mirrored, the row below is mixed as the upper one.
            const Uint8* upper = turn.mirrored ? at + p.pitch : at;
            const Uint8* lower = turn.mirrored ? at : at + p.pitch;
            Uint64 above, below;
            std::memcpy(&above, upper, sizeof above);
            std::memcpy(&below, lower, sizeof below);
            // Four pixels alike (inside a shape's fill, or around it) mix to themselves.
            const bool alike =
                above == below && static_cast<Uint32>(above) == static_cast<Uint32>(above >> 32);
            *out++ = alike ? static_cast<Uint32>(above) : Mix(upper, lower, sx & 0xffff, sy & 0xffff);
        }
        blend(row.data(), static_cast<int>(last - first + 1), left + static_cast<int>(first), top + y);
    }
}

}  // namespace

bool BlendTurned(SDL_Surface& target, const SDL_Rect& clip, const void* pixels, int pitch, Uint32 format,
                 int width, int height, const SDL_Rect& visible, const TurnedCopy& turn, SDL_Color mod,
                 CopyRounding rounding, TurnRoom& room) {
    const bool scaled = turn.at.w != width || turn.at.h != height;
    // Plain, SDL blends a picture in the target's layout, and a stretched one (it stretches into the
    // target's layout), its own way; tinted or faded, with its general blend either way.
    const bool ownLayout = rounding == CopyRounding::Fast && (scaled || format == SDL_PIXELFORMAT_ARGB8888);
#if !defined(__SSE2__)
    if (ownLayout) return false;  // SDL's blend there is NEON's or its plain C
#endif
    if (target.format->format != SDL_PIXELFORMAT_ARGB8888 ||
        (format != SDL_PIXELFORMAT_ABGR8888 && format != SDL_PIXELFORMAT_ARGB8888) ||
        (!ownLayout && !Blendable(target, format, rounding)) || width < 1 || height < 1 || turn.at.w < 1 ||
        turn.at.h < 1)
        return false;
    if (!scaled && (visible.w < 1 || visible.h < 1)) return true;
    const Bounds bounds = TurnedBounds(turn.at.w, turn.at.h, turn.angle, turn.centre);
    // The turned surface's top left in the target, and the part of it the clip and the target leave.
    const int left = turn.at.x + bounds.box.x, top = turn.at.y + bounds.box.y;
    const SDL_Rect whole{0, 0, target.w, target.h}, placed{left, top, bounds.box.w, bounds.box.h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&clip, &whole, &shown) || !SDL_IntersectRect(&placed, &shown, &shown)) return true;
    // Drawn at another size, SDL stretches the whole picture to that size first and turns the stretched one.
    Picture picture{static_cast<const Uint8*>(pixels), pitch, width, height, visible};
    if (scaled) {
        if (!StretchPicture(pixels, pitch, width, height, turn.at.w, turn.at.h, room.picture, room.row))
            return false;
        picture = {reinterpret_cast<const Uint8*>(room.picture.data()),
                   turn.at.w * 4,
                   turn.at.w,
                   turn.at.h,
                   {0, 0, turn.at.w, turn.at.h}};
    }
    if (room.row.size() < static_cast<std::size_t>(shown.w))
        room.row.resize(static_cast<std::size_t>(shown.w));
    if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return false;
    const RowBlend blend{target, shown, format, mod, rounding, ownLayout};
    if (bounds.quarters >= 0)
        QuarterTurn(picture, bounds, turn.mirrored, left, top, blend, room.row);
    else
        FilteredTurn(picture, bounds, turn, left, top, blend, room.row);
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
    return true;
}

}  // namespace platform::sdl
