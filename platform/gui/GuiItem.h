#pragma once

#include <string>

#include "platform/gui/GUIStyle.h"
#include "platform/gui/GuiRect.h"

namespace platform {

// One label or button drawn by the debug GUI in a frame, in drawing order.
struct GuiItem {
    enum class Kind { Label, Button };

    Kind kind = Kind::Label;
    GuiRect rect;
    std::string text;
    GUIStyle style;
    bool clicked = false;  // a button whose call returned true
};

}  // namespace platform
