#include "platform/sdl/TextureLook.h"

#include <cstring>

namespace platform::sdl {

TextureLook TextureLook::Of(const SDL_Surface& surface) {
    TextureLook look;
    look.width = surface.w;
    look.height = surface.h;
    look.visible = {0, 0, surface.w, surface.h};
    Uint32 key = 0;
    if (SDL_GetColorKey(const_cast<SDL_Surface*>(&surface), &key) == 0) return look;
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
    return look;
}

TextureLook TextureLook::Ready(SurfacePtr& surface) {
    if (!surface) return {};
    const TextureLook look = Of(*surface);
    if (look.opaque && surface->format->format != kOpaqueFormat)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kOpaqueFormat, 0));
    return look;
}

}  // namespace platform::sdl
