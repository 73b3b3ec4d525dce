#pragma once

#include <functional>
#include <string>

namespace platform::sdl {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;  // the desktop's resolution, the game letterboxed in it
    // Drawn in the display's own pixels where they are finer than the window's units (a phone's browser);
    // the window keeps its size in units and the pointer stays in them.
    bool highDpi = false;
    std::string title = "Pelbury Kitchen";
    // Called once the window is made and before its renderer is: what another thread loads for the
    // renderer (StartLibraries) is finished by then, so no library is used by two threads while it starts.
    std::function<void()> beforeRenderer = nullptr;
};

}  // namespace platform::sdl
