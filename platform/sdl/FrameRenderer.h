#pragma once

#include <SDL.h>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

// One whole frame on an SDL renderer (a window's, or the software one behind screenshots): the game's
// screen letterboxed in the output with black bars, the scene, the adverts over it, then the debug GUI.
class FrameRenderer {
public:
    // Game text is the content's; adverts and the debug GUI use this one.
    static constexpr const char* kOverlayFont = "DejaVuSans";

    explicit FrameRenderer(SDL_Renderer* renderer);

    // Draws without presenting.
    void Draw(const Engine& engine);
    // Where the game's screen lies in the renderer's output at its present size.
    Letterbox CurrentLetterbox() const;

    const TextureCache& textures() const { return textures_; }

private:
    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache text_;
    SceneRenderer scene_;
};

}  // namespace platform::sdl
