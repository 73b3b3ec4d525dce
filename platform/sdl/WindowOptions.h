#pragma once

#include <string>

namespace platform::sdl {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;  // the desktop's resolution, the game letterboxed in it
    std::string title = "Pelbury Kitchen";
};

}  // namespace platform::sdl
