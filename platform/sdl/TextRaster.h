#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextureLook.h"

namespace platform::sdl {

// Strings rendered by SDL_ttf into white surfaces, with the fonts that took: each font file opened once
// per pixel size, for as long as this lives. SDL_ttf's fonts are not safe to share between threads, so one
// of these is used by one thread only (the text worker's, or the main thread's where there is no worker).
class TextRaster {
public:
    enum class Align { Left, Center, Right };

    struct Result {
        SurfacePtr surface;  // null when the font cannot be opened or cannot draw the string
        TextureLook look;    // of `surface`, so the main thread only makes the texture
        bool openedFont = false;  // this rendering opened the font at its size
        // Why there is no surface: the first time a font fails, or a string the font cannot draw.
        std::string error;
    };

    TextRaster() = default;
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // `text` in the font file at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), lines
    // aligned by `align`.
    Result Render(const std::string& fontPath, int pixelSize, std::string_view text, int wrapWidth, Align align);

private:
    struct FontLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::pair<std::string_view, int>(a.first, a.second) <
                   std::pair<std::string_view, int>(b.first, b.second);
        }
    };

    std::map<std::pair<std::string, int>, FontPtr, FontLess> fonts_;
    std::set<std::string, std::less<>> badFonts_;
};

}  // namespace platform::sdl
