#pragma once

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/WindowOptions.h"

namespace platform::sdl {

// SDL's video, a resizable window and its renderer: all a window needs before its first frame, and
// nothing of the engine, so a front end may make it while the engine starts on another thread. SDL's
// video calls belong to the thread that makes it (the main thread).
class SdlWindow {
public:
    // An accelerated renderer, else SDL's software one. Throws std::runtime_error when no window or
    // renderer can be made.
    explicit SdlWindow(const WindowOptions& options);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // Whether the renderer is SDL's software one.
    bool software() const { return software_; }
    // The display's frame time (1/60 s where it does not say).
    double frameSeconds() const { return frameSeconds_; }

private:
    SdlLibraries libraries_;
    WindowPtr window_;
    RendererPtr renderer_;
    bool software_ = false;
    double frameSeconds_ = 1.0 / 60;
};

}  // namespace platform::sdl
