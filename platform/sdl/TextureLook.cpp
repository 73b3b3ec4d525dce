#include "platform/sdl/TextureLook.h"

#include <cstring>

namespace platform::sdl {

TextureLook TextureLook::Of(const SDL_Surface& surface) {
    TextureLook look;
    Uint32 key = 0;
    if (SDL_GetColorKey(const_cast<SDL_Surface*>(&surface), &key) == 0) return look;
    const SDL_PixelFormat& format = *surface.format;
    if (format.Amask == 0) look.opaque = format.palette == nullptr;
    if (format.BytesPerPixel != 4 || surface.w <= 0 || surface.h <= 0) return look;
    Uint32 first = 0;
    std::memcpy(&first, surface.pixels, sizeof first);
    bool flat = true, opaque = true;
    for (int y = 0; y < surface.h && (flat || opaque); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            flat = flat && row[x] == first;
            opaque = opaque && (row[x] & format.Amask) == format.Amask;
        }
    }
    look.opaque = opaque;
    look.flat = flat;
    if (flat) SDL_GetRGBA(first, &format, &look.colour.r, &look.colour.g, &look.colour.b, &look.colour.a);
    return look;
}

}  // namespace platform::sdl
