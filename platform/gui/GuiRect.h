#pragma once

#include "platform/core/Math.h"

namespace platform {

// A debug GUI rectangle in screen pixels: origin top-left, y down (unlike pointer positions).
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(const GuiRect&, const GuiRect&) = default;
};

}  // namespace platform
