#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/gui/GUIStyle.h"
#include "platform/gui/GuiRect.h"

namespace platform::sdl {

class Letterbox;
class TextCache;

// Flat panels and text at GUI pixels of the game's screen (origin top-left), for what covers the scene:
// adverts and the debug GUI. It scales with the letterbox, so text stays sharp in a large window.
class ScreenPainter {
public:
    ScreenPainter(SDL_Renderer* renderer, TextCache& text, const Letterbox& letterbox)
        : renderer_(renderer), text_(text), letterbox_(letterbox) {}

    void Fill(const GuiRect& rect, Color color);
    // A frame `thickness` GUI pixels wide just inside the rectangle.
    void Outline(const GuiRect& rect, Color color, float thickness);
    // `text` in the font file at `size` GUI pixels, wrapped to the rectangle's width and placed in it by
    // `alignment`. An empty font path (no such font installed) draws nothing.
    void Text(const GuiRect& rect, std::string_view text, const std::string& fontPath, float size,
              Color color, GUIStyle::Alignment alignment);

    // Asks for a text a coming frame will draw at the same place (see TextCache::Prepare).
    void Prepare(const GuiRect& rect, std::string_view text, const std::string& fontPath, float size,
                 GUIStyle::Alignment alignment);

private:
    SDL_FRect ToWindow(const GuiRect& rect) const;
    int PixelSize(float size) const;

    SDL_Renderer* renderer_;
    TextCache& text_;
    const Letterbox& letterbox_;
};

}  // namespace platform::sdl
