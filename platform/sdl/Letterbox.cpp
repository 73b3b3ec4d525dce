/*
 * Computes one scale and two margins up front, from which the conversions between screen, GUI and
 * window pixels all follow.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace platform::sdl {

Letterbox::Letterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
    : screenWidth_(static_cast<float>(std::max(screenWidth, 1))),
      screenHeight_(static_cast<float>(std::max(screenHeight, 1))) {
    const float ww = static_cast<float>(std::max(windowWidth, 0));
    const float wh = static_cast<float>(std::max(windowHeight, 0));
    // The tighter side decides: an 800 by 600 screen in a 1000 by 600 window gets scale 1, left
    // 100 and top 0.
    scale_ = std::min(ww / screenWidth_, wh / screenHeight_);
    left_ = (ww - screenWidth_ * scale_) * 0.5f;
    top_ = (wh - screenHeight_ * scale_) * 0.5f;
}

Vector2 Letterbox::ScreenToWindow(Vector2 screen) const {
    return {left_ + screen.x * scale_, top_ + (screenHeight_ - screen.y) * scale_};
}

Vector2 Letterbox::WindowToScreen(Vector2 window) const {
    // A minimised window has no picture to point at; the centre keeps the pointer somewhere sane.
    if (scale_ <= 0) return {screenWidth_ * 0.5f, screenHeight_ * 0.5f};
    // Undoes ScreenToWindow without clamping, so a point on a bar comes out beyond the screen's
    // edges.
    return {(window.x - left_) / scale_, screenHeight_ - (window.y - top_) / scale_};
}

Vector2 Letterbox::GuiToWindow(Vector2 gui) const { return {left_ + gui.x * scale_, top_ + gui.y * scale_}; }

}  // namespace platform::sdl
