#pragma once

#include <SDL.h>

#include <vector>

namespace platform::sdl {

// How SDL's software blit rounds a picture with its own alpha blended over an ARGB8888 surface. It takes
// one of two ways, and the same picture comes out a step apart in some channels between them.
enum class CopyRounding {
    // Unmodulated: two channels at once, (picture - under) × alpha >> 8, an opaque pixel copied as it is.
    Fast,
    // With colour or alpha modulation: each channel modulated, premultiplied and blended through products
    // divided by 255, rounded down.
    General,
};

// A texture of `surface`. On the software renderer a picture in one of the layouts below becomes a
// streaming texture: inside SDL the same surface as a static one, whose pixels can be read for these
// blends (SDL_LockTexture). Elsewhere a static one. Null, with SDL's error, when it cannot be made.
SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface& surface);
// Sets a texture to be drawn as the game draws its pictures and text: blended over what is under it,
// filtered linearly where scaled (the blends below take such textures).
void SetBlendedAndFiltered(SDL_Texture* texture);
// That texture for a `width` × `height` picture in `format`, its pixels not filled in yet: for filling with
// SDL_UpdateTexture, a band of rows at a time if need be. Null for another layout, which ReadableTexture
// leaves to SDL_CreateTextureFromSurface.
SDL_Texture* EmptyReadableTexture(SDL_Renderer* renderer, Uint32 format, int width, int height);

// Whether the blends below (and BlendFill) work eight pixels at a time, as they do where the processor has
// AVX2, else four; the pixels are the same either way. AllowWideBlends(false) keeps them at four even there,
// for comparing the two; they are allowed by default.
bool WideBlends();
void AllowWideBlends(bool allowed);

// Whether the blends below take a picture in `format` over `target` with `rounding`.
bool Blendable(const SDL_Surface& target, Uint32 format, CopyRounding rounding);

// Blends `from` of a 32-bit picture with alpha (`format`: ABGR8888, or ARGB8888 for General only) over
// the ARGB8888 `target` with its top left at (`x`, `y`), clipped to `clip` (target pixels) and the target:
// pixel for pixel what SDL_BlitSurface gives with `rounding`, the picture's colour modulated by `mod`
// (General only), at a fraction of its cost. False, touching nothing, for another layout.
bool BlendCopy(SDL_Surface& target, const SDL_Rect& clip, const void* pixels, int pitch, Uint32 format,
               SDL_Rect from, int x, int y, SDL_Color mod, CopyRounding rounding);

// Copies `from` of a picture in the target's own layout (ARGB8888) unblended, placed and clipped as
// BlendCopy places and clips: the pixels SDL's copy without a blend gives. SDL's own copy writes past the
// cache, so that the blends drawn over it read the target back from memory; this one writes through it.
// False, touching nothing, for another layout.
bool PlainCopy(SDL_Surface& target, const SDL_Rect& clip, const void* pixels, int pitch, Uint32 format,
               SDL_Rect from, int x, int y);

// The same for the whole picture (`width` × `height`, two pixels each way at least) stretched over `to`
// with SDL's linear filtering, as its scaled copy of a blended texture gives it: stretched into a picture
// of its own (SDL's two-tap filter, in the fixed point of its SSE2 path, which x86 machines take), then
// blended. Only where `to` lies wholly inside `clip` and the target (SDL clips a scaled copy another way);
// false, touching nothing, otherwise. Only the target pixels of `to` inside `part` are written, each as the
// whole copy makes it. `row`: room for one stretched row, kept by the caller.
bool BlendStretched(SDL_Surface& target, const SDL_Rect& clip, const void* pixels, int pitch, Uint32 format,
                    int width, int height, const SDL_Rect& to, const SDL_Rect& part, SDL_Color mod,
                    CopyRounding rounding, std::vector<Uint32>& row);
// Whether BlendStretched makes that copy itself (else SDL is to draw it).
bool Stretchable(const SDL_Surface& target, const SDL_Rect& clip, Uint32 format, int width, int height,
                 const SDL_Rect& to, CopyRounding rounding);
// The pixels of `to` that the stretched copy of a `width` × `height` picture makes from pixels of `source`
// only (both of the pixels it mixes, each way, inside it): opaque where those are, whatever was under them.
// Empty where there are none.
SDL_Rect StretchedFrom(int width, int height, const SDL_Rect& source, const SDL_Rect& to);
// The pixels of `to` whose stretched copy mixes in a pixel of `source` at all. Outside them a copy of a
// picture whose ink lies in `source` (TextureLook's visible part) mixes only wholly see-through pixels,
// which leave the target as it was: they need not be made. Empty where there are none.
SDL_Rect StretchReach(int width, int height, const SDL_Rect& source, const SDL_Rect& to);

// The whole picture (`width` × `height`, two pixels each way at least) stretched over `w` × `h` pixels of
// `out`, row after row, with SDL's linear filter as BlendStretched takes it: what SDL's scaled blit of it
// into a surface of its own gives. False, touching nothing, where SDL takes other arithmetic. `out` grows
// to the picture's size; `room`: what the stretch works in, kept by the caller as well.
bool StretchPicture(const void* pixels, int pitch, int width, int height, int w, int h, std::vector<Uint32>& out,
                    std::vector<Uint32>& room);

}  // namespace platform::sdl
