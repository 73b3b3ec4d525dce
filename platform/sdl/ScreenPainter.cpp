/*
 * Maps GUI rectangles through the letterbox to window pixels and draws them at once with SDL:
 * panels and frames as filled rectangles, text as textures from the text cache. Text sizes are
 * converted before the cache is asked, so a raster is copied at its own size, unstretched.
 */
#include "platform/sdl/ScreenPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/QuadPainter.h"
#include "platform/sdl/TextCache.h"

namespace platform::sdl {

SDL_FRect ScreenPainter::ToWindow(const GuiRect& rect) const {
    const Vector2 p = letterbox_.GuiToWindow({rect.x, rect.y});
    return {p.x, p.y, rect.width * letterbox_.scale(), rect.height * letterbox_.scale()};
}

void ScreenPainter::Fill(const GuiRect& rect, Color color) {
    const SDL_Color c = QuadPainter::Tint(color, color.a);
    if (c.a == 0) return;
    const SDL_FRect r = ToWindow(rect);
    // Opaque, a blend gives the colour itself: a plain fill gives it without reading a pixel.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
}

void ScreenPainter::Outline(const GuiRect& rect, Color color, float thickness) {
    // Capped at half of each side so opposite bars can meet but not overlap: a 10 x 6 rectangle
    // with thickness 4 gets bars of 3.
    const float t = std::min({thickness, rect.width * 0.5f, rect.height * 0.5f});
    Fill({rect.x, rect.y, rect.width, t}, color);
    Fill({rect.x, rect.y + rect.height - t, rect.width, t}, color);
    // The side bars fit between the top and bottom ones, as a translucent colour would blend twice
    // where bars crossed.
    Fill({rect.x, rect.y + t, t, rect.height - 2 * t}, color);
    Fill({rect.x + rect.width - t, rect.y + t, t, rect.height - 2 * t}, color);
}

int ScreenPainter::PixelSize(float size) const { return static_cast<int>(std::lround(size * letterbox_.scale())); }

void ScreenPainter::Prepare(const GuiRect& rect, std::string_view text, const std::string& fontPath, float size,
                            GUIStyle::Alignment alignment) {
    if (fontPath.empty()) return;
    // Size, width and column must be worked out just as in Text, or the cache would be asked for a
    // different raster than the one drawn later.
    text_.Prepare(fontPath, PixelSize(size), text, static_cast<int>(std::lround(ToWindow(rect).w)),
                  static_cast<TextCache::Align>(static_cast<int>(alignment) % 3));
}

void ScreenPainter::Text(const GuiRect& rect, std::string_view text, const std::string& fontPath, float size,
                         Color color, GUIStyle::Alignment alignment) {
    if (fontPath.empty()) return;
    const int anchor = static_cast<int>(alignment);
    // Alignment 5 splits into column 2 and row 1: right edge, half-way down.
    const int column = anchor % 3, row = anchor / 3;
    const SDL_FRect box = ToWindow(rect);
    const TextCache::Image image =
        text_.Get(fontPath, PixelSize(size), text,
                  static_cast<int>(std::lround(box.w)), static_cast<TextCache::Align>(column));
    if (!image.texture) return;
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // Column and row take none, half or all of the spare space: 80 pixels of text in a box of 200
    // start at 0, 60 or 120. Text taller than the box has negative spare space and overhangs it.
    const SDL_FRect dst{box.x + static_cast<float>(column) * (box.w - w) * 0.5f,
                        box.y + static_cast<float>(row) * (box.h - h) * 0.5f, w, h};
    const SDL_Color c = QuadPainter::Tint(color, color.a);
    // The tint stays on the cached texture after the copy, so it is set before every draw.
    SDL_SetTextureColorMod(image.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(image.texture, c.a);
    SDL_RenderCopyF(renderer_, image.texture, nullptr, &dst);
}

}  // namespace platform::sdl
