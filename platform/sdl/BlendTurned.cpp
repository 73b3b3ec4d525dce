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
    Bounds b{{minX, minY, maxX - minX, maxY - minY}, c, -s};
    // A whole number of quarter turns is exact: sizes swapped or kept.
    auto quarters = static_cast<int>(angle / 90);
    if (quarters == angle / 90) {
        quarters = ((quarters % 4) + 4) % 4;
        if (quarters & 1) {
            b.box.w = height;
            b.box.h = width;
            b.cosine = 0;
            b.sine = quarters == 1 ? -1 : 1;
        } else {
            b.box.w = width;
            b.box.h = height;
            b.cosine = quarters == 0 ? 1 : -1;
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

// Narrows [first, last] to the steps x at which whole part of `start` + x·`step` (16.16) lies in [low, high].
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
// product takes f as f - 65536 where its top bit is set (`top` all ones there), and d added back undoes that.
inline __m128i Part(__m128i d, __m128i f, __m128i top) {
    return _mm_add_epi16(_mm_mulhi_epi16(d, f), _mm_and_si128(d, top));
}

// SDL's bilinear mix of two pixels of `upper` and the two below them in `lower`: across by `ex`, then down
// by `ey` (in 65536ths), each byte apart and each step rounded down. Both rows mixed across at once.
inline Uint32 Mix(const Uint8* upper, const Uint8* lower, int ex, int ey) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i up = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper)), zero);
    const __m128i down = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower)), zero);
    const __m128i left = _mm_unpacklo_epi64(up, down), right = _mm_unpackhi_epi64(up, down);
    const __m128i across =
        _mm_add_epi16(left, Part(_mm_sub_epi16(right, left), _mm_set1_epi16(static_cast<short>(ex)),
                                 _mm_set1_epi16(ex & 0x8000 ? -1 : 0)));
    const __m128i below = _mm_unpackhi_epi64(across, across);
    const __m128i mixed =
        _mm_add_epi16(across, Part(_mm_sub_epi16(below, across), _mm_set1_epi16(static_cast<short>(ey)),
                                   _mm_set1_epi16(ey & 0x8000 ? -1 : 0)));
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

}  // namespace

bool BlendTurned(SDL_Surface& target, const SDL_Rect& clip, const void* pixels, int pitch, Uint32 format,
                 int width, int height, const SDL_Rect& visible, const TurnedCopy& turn, SDL_Color mod,
                 CopyRounding rounding, std::vector<Uint32>& row) {
    if (!Blendable(target, format, rounding) || turn.at.w != width || turn.at.h != height || width < 1 ||
        height < 1)
        return false;
    if (visible.w < 1 || visible.h < 1) return true;
    const Bounds bounds = TurnedBounds(width, height, turn.angle, turn.centre);
    const SDL_Rect& box = bounds.box;
    // The turned surface's top left in the target, and the part of it the clip and the target leave.
    const int left = turn.at.x + box.x, top = turn.at.y + box.y;
    const SDL_Rect whole{0, 0, target.w, target.h}, placed{left, top, box.w, box.h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&clip, &whole, &shown) || !SDL_IntersectRect(&placed, &shown, &shown)) return true;
    if (row.size() < static_cast<std::size_t>(shown.w)) row.resize(static_cast<std::size_t>(shown.w));
    const auto* source = static_cast<const Uint8*>(pixels);
    const auto blendRow = [&](int y, Sint64 first, Sint64 last) {
        if (first <= last)
            BlendCopy(target, shown, row.data(), static_cast<int>(row.size()) * 4, format,
                      {0, 0, static_cast<int>(last - first + 1), 1}, left + static_cast<int>(first), top + y,
                      mod, rounding);
    };
    const Sint64 firstColumn = shown.x - left, lastColumn = shown.x + shown.w - 1 - left;

    auto quarters = static_cast<int>(turn.angle / 90);
    if (quarters == turn.angle / 90) {
        // A quarter turn moves the pixels: SDL walks the picture with a byte step across and one down.
        quarters = ((quarters % 4) + 4) % 4;
        const Sint64 down = turn.mirrored ? -pitch : pitch;
        Sint64 across = 0, next = 0;
        int signX = 1, signY = 1;
        switch (quarters) {
            case 0:
                across = 4;
                next = down - width * across;
                break;
            case 1:
                across = -down;
                next = 4 - across * height;
                signY = -1;
                break;
            case 2:
                across = -4;
                next = -width * across - down;
                signX = signY = -1;
                break;
            default:
                across = down;
                next = -across * height - 4;
                signX = -1;
                break;
        }
        if (turn.mirrored) signY = -signY;
        Sint64 start = 0;
        if (signX < 0) start += (width - 1) * 4;
        if (signY < 0) start += static_cast<Sint64>(height - 1) * pitch;
        const Sint64 rowStep = box.w * across + next;
        for (int y = shown.y - top; y < shown.y + shown.h - top; ++y) {
            const Sint64 at = start + y * rowStep + firstColumn * across;
            for (Sint64 x = 0; x <= lastColumn - firstColumn; ++x)
                row[static_cast<std::size_t>(x)] = PixelAt(source, at + x * across);
            blendRow(y, firstColumn, lastColumn);
        }
        return true;
    }

    // SDL's filtered walk: from each target pixel's centre back into the picture, 16.16 fixed point, its
    // step across a row the turn's cosine and sine. It mixes four pixels where all four lie in the
    // picture and leaves the rest see-through; mirrored, the rows are read bottom up.
    const int isin = static_cast<int>(bounds.sine * 65536.0),
              icos = static_cast<int>(bounds.cosine * 65536.0);
    const int cx = static_cast<int>(turn.centre.x * 65536.0), cy = static_cast<int>(turn.centre.y * 65536.0);
    const int lastY = height - 1;
    for (int y = shown.y - top; y < shown.y + shown.h - top; ++y) {
        const double fromX = box.x + 0 + 0.5 - turn.centre.x;
        const double fromY = box.y + y + 0.5 - turn.centre.y;
        const int sdx = static_cast<int>((icos * fromX - isin * fromY) + cx - kHalf);
        const int sdy = static_cast<int>((isin * fromX + icos * fromY) + cy - kHalf);
        // The columns whose four pixels all lie in the picture and not all in its see-through margin (those
        // come out wholly see-through and leave the target as it is): a span, as both walks are straight.
        Sint64 first = firstColumn, last = lastColumn;
        Within(sdx, icos, std::max(0, visible.x - 1), std::min(width - 2, visible.x + visible.w - 1), first,
               last);
        const int fromRow = std::max(0, visible.y - 1),
                  toRow = std::min(height - 2, visible.y + visible.h - 1);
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
            const Uint8* at = source + static_cast<Sint64>(dy) * pitch + dx * 4;
            // Mirrored, the row below is mixed as the upper one.
            *out++ = turn.mirrored ? Mix(at + pitch, at, sx & 0xffff, sy & 0xffff)
                                   : Mix(at, at + pitch, sx & 0xffff, sy & 0xffff);
        }
        blendRow(y, first, last);
    }
    return true;
}

}  // namespace platform::sdl
