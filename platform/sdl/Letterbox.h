#pragma once

#include "platform/core/Math.h"

namespace platform::sdl {

// Where the game's screen sits in a window of another shape: scaled as large as fits with its own
// aspect, centred, with bars on the two sides that are left over.
//
// Three spaces meet here: screen pixels (the game's, origin bottom-left, y up), GUI pixels (the same
// screen, origin top-left, y down) and window pixels (origin top-left, y down).
class Letterbox {
public:
    Letterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    float scale() const { return scale_; }
    // The screen's rectangle in window pixels.
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return screenWidth_ * scale_; }
    float height() const { return screenHeight_ * scale_; }

    Vector2 ScreenToWindow(Vector2 screen) const;
    Vector2 WindowToScreen(Vector2 window) const;
    Vector2 GuiToWindow(Vector2 gui) const;

private:
    float screenWidth_, screenHeight_;
    float scale_;
    float left_, top_;
};

}  // namespace platform::sdl
