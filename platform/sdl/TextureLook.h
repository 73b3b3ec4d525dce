#pragma once

#include <SDL.h>

#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

// What a texture's pixels are, found once when it is made, so that a draw can take the cheapest way SDL
// has to the same picture: a flat colour is a filled rectangle, an opaque picture a plain copy, a picture
// with a see-through margin a copy of what is inside it, a large panel with an opaque middle a plain copy
// of the middle and a blend of the rim. The look rides on the texture (its user data) and must live as long
// as the texture.
struct TextureLook {
    bool opaque = false;  // no pixel lets anything under it show
    bool flat = false;    // every pixel is `colour`
    SDL_Color colour{};
    int width = 0, height = 0;
    SDL_Rect visible{};  // the least rectangle outside which every pixel is wholly see-through
    // A large rectangle of opaque pixels in a picture that is not opaque throughout (empty when there is
    // none worth it), and the same pixels as a texture of their own in `kOpaqueFormat`.
    SDL_Rect solid{};
    SDL_Texture* solidPart = nullptr;

    static TextureLook Of(const SDL_Surface& surface);
    // The look of a raster just made, with an opaque one moved into `kOpaqueFormat` and the pixels of a
    // solid middle copied into `solid` in that layout; the raster worker does this off the main thread. A
    // null surface stays null, and one that cannot be moved is dropped.
    static TextureLook Ready(SurfacePtr& surface, SurfacePtr& solid);
    // Null for a texture that was never given a look (text, say): it is drawn the general way.
    static const TextureLook* Of(SDL_Texture* texture) {
        return static_cast<const TextureLook*>(SDL_GetTextureUserData(texture));
    }
    void AttachTo(SDL_Texture* texture) const { SDL_SetTextureUserData(texture, const_cast<TextureLook*>(this)); }

    // The layout opaque pictures are kept in: the software renderer's own, so a plain copy of one is a
    // copy of rows and not a blend or a conversion of every pixel.
    static constexpr Uint32 kOpaqueFormat = SDL_PIXELFORMAT_ARGB8888;
};

}  // namespace platform::sdl
