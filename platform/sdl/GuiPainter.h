#pragma once

#include <string>

namespace platform {
class DebugGui;
}

namespace platform::sdl {

class ScreenPainter;

// Draws what the components put on the debug GUI in the last OnGUI: labels as text, buttons as boxes
// with their caption, in the order they were made.
struct GuiPainter {
    static void Draw(const DebugGui& gui, ScreenPainter& painter, const std::string& font);
};

}  // namespace platform::sdl
