#include "platform/sdl/TextRaster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>

namespace platform::sdl {
namespace {

// Every font shares SDL_ttf's one FreeType library, which takes one face opened or closed at a time: two
// renderers' text (a window's and a picture's) may be rendered on two threads.
std::mutex& FontsOpening() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

TextRaster::~TextRaster() {
    const std::lock_guard lock(FontsOpening());
    fonts_.clear();
}

TextRaster::Result TextRaster::Render(const std::string& fontPath, int pixelSize, std::string_view text,
                                      int wrapWidth, Align align) {
    Result result;
    TTF_Font* font = nullptr;
    if (const auto it = fonts_.find(std::pair<std::string_view, int>(fontPath, pixelSize)); it != fonts_.end()) {
        font = it->second.get();
    } else if (!badFonts_.contains(fontPath)) {
        FontPtr opened;
        {
            const std::lock_guard lock(FontsOpening());
            opened.reset(TTF_OpenFont(fontPath.c_str(), pixelSize));
        }
        if (!opened) {
            result.error = fontPath + ": the font cannot be opened: " + TTF_GetError();
            badFonts_.insert(fontPath);
            return result;
        }
        result.openedFont = true;
        font = fonts_.emplace(std::pair<std::string, int>{fontPath, pixelSize}, std::move(opened)).first->second.get();
    }
    if (!font) return result;  // a font that failed before: said once already
    static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, kAlign[static_cast<int>(align)]);
    const std::string terminated(text);  // SDL_ttf wants a terminated string
    result.surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, terminated.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(wrapWidth, 0))));
    if (result.surface) {
        // Its look lets the painter draw only the part with ink in it, blended the cheap way (QuadPainter).
        result.look = TextureLook::Of(*result.surface);
    } else {
        result.error = fontPath + ": cannot draw the text \"" + terminated + "\": " + TTF_GetError();
    }
    return result;
}

}  // namespace platform::sdl
