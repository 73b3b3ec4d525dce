#include "platform/sdl/SdlWindow.h"

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace platform::sdl {
namespace {

RendererPtr MakeRenderer(SDL_Window* window) {
    RendererPtr renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (renderer) return renderer;
    Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    return renderer;
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) : libraries_(SDL_INIT_VIDEO | SDL_INIT_EVENTS) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The Android back button arrives as a key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Hidden until its first frame is presented (SdlApp): a window shown on creation stays black while
    // its renderer is made and its first frame drawn.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags));
    if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    if (options.beforeRenderer) options.beforeRenderer();
    renderer_ = MakeRenderer(window_.get());

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate > 0)
        frameSeconds_ = 1.0 / mode.refresh_rate;
    Log::Info(std::string("Renderer: ") + info.name);
}

}  // namespace platform::sdl
