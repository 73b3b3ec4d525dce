#pragma once

#include <string_view>

#include "platform/gui/GUIStyle.h"
#include "platform/gui/GuiRect.h"

namespace platform {

// Immediate-mode debug GUI for components' OnGUI, drawn over the game. Rectangles are in screen pixels,
// origin top-left, y down. With no recorder installed nothing is drawn and no button is ever pressed.
class GUI {
public:
    static void Label(const GuiRect& rect, std::string_view text,
                      const GUIStyle& style = GUIStyle::DefaultLabel());
    // True in the frame the button was clicked.
    static bool Button(const GuiRect& rect, std::string_view text,
                       const GUIStyle& style = GUIStyle::DefaultButton());
};

}  // namespace platform
