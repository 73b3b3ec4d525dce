#include "platform/sdl/TextureLook.h"

#include <algorithm>
#include <cstring>

namespace platform::sdl {
namespace {

// Below this many pixels a split copy saves less than its extra draws cost.
constexpr int kSolidPixels = 128 * 128;

// A large rectangle of opaque pixels around the middle of a 4-byte surface with alpha, or an empty one.
// Through the middle column each row has a run of opaque pixels; rows are added above or below, whichever
// narrows the rectangle less, keeping the largest rectangle seen.
SDL_Rect SolidMiddle(const SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    const int cx = surface.w / 2, cy = surface.h / 2;
    const auto pixel = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch)[x];
    };
    const auto solid = [&](int x, int y) { return (pixel(x, y) & alpha) == alpha; };
    // The run of row y through the middle column, as [left, right); empty when the middle is not opaque.
    const auto run = [&](int y, int& left, int& right) {
        left = right = cx;
        if (!solid(cx, y)) return;
        while (left > 0 && solid(left - 1, y)) --left;
        right = cx + 1;
        while (right < surface.w && solid(right, y)) ++right;
    };
    int left = 0, right = 0;
    run(cy, left, right);
    if (right - left <= 0) return {};
    int top = cy, bottom = cy + 1;
    SDL_Rect best{left, top, right - left, 1};
    while (true) {
        int upL = 0, upR = 0, downL = 0, downR = 0;
        if (top > 0) run(top - 1, upL, upR);
        if (bottom < surface.h) run(bottom, downL, downR);
        const int up = std::min(right, upR) - std::max(left, upL), down = std::min(right, downR) - std::max(left, downL);
        if (up <= 0 && down <= 0) break;
        if (up >= down) {
            --top;
            left = std::max(left, upL);
            right = std::min(right, upR);
        } else {
            ++bottom;
            left = std::max(left, downL);
            right = std::min(right, downR);
        }
        if ((right - left) * (bottom - top) > best.w * best.h) best = {left, top, right - left, bottom - top};
    }
    return best.w * best.h >= kSolidPixels ? best : SDL_Rect{};
}

}  // namespace

TextureLook TextureLook::Of(const SDL_Surface& surface) {
    TextureLook look;
    look.width = surface.w;
    look.height = surface.h;
    look.visible = {0, 0, surface.w, surface.h};
    // Asked without an error when there is none: the raster worker's thread keeps no SDL error buffer.
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(&surface))) return look;
    const SDL_PixelFormat& format = *surface.format;
    if (format.Amask == 0) look.opaque = format.palette == nullptr;
    if (format.BytesPerPixel != 4 || surface.w <= 0 || surface.h <= 0) return look;
    Uint32 first = 0;
    std::memcpy(&first, surface.pixels, sizeof first);
    const Uint32 alpha = format.Amask;
    bool flat = true, opaque = true;
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        bool seen = false;
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 a = row[x] & alpha;
            flat = flat && row[x] == first;
            opaque = opaque && a == alpha;
            if (a != 0 || alpha == 0) {
                left = x < left ? x : left;
                right = x > right ? x : right;
                seen = true;
            }
        }
        if (seen) {
            top = y < top ? y : top;
            bottom = y;
        }
    }
    look.opaque = opaque;
    look.flat = flat;
    if (flat) SDL_GetRGBA(first, &format, &look.colour.r, &look.colour.g, &look.colour.b, &look.colour.a);
    look.visible = right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    if (!opaque && !flat) look.solid = SolidMiddle(surface);
    return look;
}

TextureLook TextureLook::Ready(SurfacePtr& surface, SurfacePtr& solid) {
    solid.reset();
    if (!surface) return {};
    TextureLook look = Of(*surface);
    if (look.opaque && surface->format->format != kOpaqueFormat)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kOpaqueFormat, 0));
    if (look.solid.w > 0) {
        solid.reset(SDL_CreateRGBSurfaceWithFormat(0, look.solid.w, look.solid.h, 32, kOpaqueFormat));
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(surface.get(), &blend);
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
        if (solid && SDL_BlitSurface(surface.get(), &look.solid, solid.get(), nullptr) != 0) solid.reset();
        SDL_SetSurfaceBlendMode(surface.get(), blend);
        if (!solid) look.solid = {};
    }
    return look;
}

}  // namespace platform::sdl
