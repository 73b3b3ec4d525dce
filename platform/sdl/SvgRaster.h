#pragma once

#include <string>
#include <string_view>

#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

// Rasterises SVG sprites at the size they are drawn. This SDL_image only rasterises at the size a file
// declares, so the root element is given the wanted width and height first, with a viewBox (from the
// declared size, when the file has none) so that the drawing scales with it.
struct SvgRaster {
    // The document with its root <svg> element sized to `width` × `height`. Empty, with `error` set, when
    // there is no root <svg> element.
    static std::string Resized(std::string_view svg, int declaredWidth, int declaredHeight, int width,
                               int height, std::string& error);
    // The document with its drawing turned `degrees` clockwise about the middle of its view box; empty,
    // with `error` set, without a root <svg> element.
    static std::string Turned(std::string_view svg, int declaredWidth, int declaredHeight, float degrees,
                              std::string& error);
    // How many times the art repeats in a full turn, from the root's data-turn-symmetry attribute (16 for
    // rays that repeat every 22.5 degrees); 0 without one.
    static int TurnSymmetry(std::string_view svg);
    // Null, with `error` set, when the text is not an SVG document SDL_image can read.
    static SurfacePtr Rasterise(std::string_view svg, int declaredWidth, int declaredHeight, int width,
                                int height, std::string& error);
};

}  // namespace platform::sdl
