#pragma once

#include <SDL.h>

#include <utility>
#include <vector>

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
    // What a frame of the running game may spend on new rasters: a quarter of a 60 Hz frame.
    static constexpr double kFrameRasterBudgetMs = 4;
    // What it may spend rendering new text, on the main thread with or without a raster worker.
    static constexpr double kFrameTextBudgetMs = 2;

    // `pixels`: the surface a software renderer draws into, where the painter may blend flat colours
    // straight into its pixels (see QuadPainter); null for any other renderer.
    explicit FrameRenderer(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr);

    // Draws without presenting. With `complete` every sprite is drawn whatever it costs (a picture);
    // otherwise a frame spends at most the raster budget on new rasters.
    void Draw(const Engine& engine, bool complete = false);
    // Milliseconds a frame may spend rasterising (0: no limit, the start state).
    void SetRasterBudget(double ms) { rasterBudgetMs_ = ms; }
    // See SceneRenderer::UseTurnedRasters: on for the software renderer, off where a GPU turns textures.
    void UseTurnedRasters(bool use) { scene_.UseTurnedRasters(use); }
    // Gives rasters and text on their way up to `ms` milliseconds to arrive (see
    // TextureCache::LetRastersCatchUp).
    void LetRastersCatchUp(double ms);
    // See TextureCache::Adopt: rasters read back before the renderer's first frame.
    void AdoptRasters(std::vector<RasterWorker::Done> made) { textures_.Adopt(std::move(made)); }
    // Whether the last frame drew every sprite it could: none was left for a later frame.
    bool LastFrameComplete() const { return lastFrameComplete_; }
    // Whether the last frame's picture lacks nothing that can be seen: every sprite and text it painted
    // was drawn at its own raster. Unlike completeness, a scene hidden under the loading cover may still
    // be on its way.
    bool LastPictureWhole() const { return lastPictureWhole_; }
    // Whether the last frame held back a scene loaded in it, drawn before its Start calls (see
    // SceneRenderer::Draw): it painted what was around the scene, not the scene.
    bool LastSceneHeldBack() const { return scene_.heldBack() > 0; }
    // Where the game's screen lies in the renderer's output at its present size.
    Letterbox CurrentLetterbox() const;

    const TextureCache& textures() const { return textures_; }
    const TextCache& text() const { return text_; }

private:
    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache text_;
    SceneRenderer scene_;
    double rasterBudgetMs_ = 0;
    double lastDrawingMs_ = 0;  // the last running frame's drawing, without the rasters it took in
    bool lastFrameComplete_ = false;
    bool lastPictureWhole_ = false;
};

}  // namespace platform::sdl
