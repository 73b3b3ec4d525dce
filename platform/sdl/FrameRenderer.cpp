#include "platform/sdl/FrameRenderer.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/GuiPainter.h"
#include "platform/sdl/RasterWorker.h"
#include "platform/sdl/ScreenPainter.h"
#include "platform/ui/Screen.h"

namespace platform::sdl {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SDL_Surface* pixels)
    : renderer_(renderer), textures_(renderer), text_(renderer), scene_(renderer, pixels, textures_, text_) {}

Letterbox FrameRenderer::CurrentLetterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Screen& screen = Screen::Current();
    return Letterbox(screen.width(), screen.height(), w, h);
}

void FrameRenderer::LetRastersCatchUp(double ms) {
    // Text is quick to render: what it leaves of the wait goes to the rasters.
    const double start = FrameClock::Now();
    text_.LetTextCatchUp(ms);
    textures_.LetRastersCatchUp(ms - (FrameClock::Now() - start) * 1000);
}

void FrameRenderer::Draw(const Engine& engine, bool complete) {
    textures_.BeginFrame(complete ? 0 : rasterBudgetMs_, lastDrawingMs_);
    const double drawingStart = FrameClock::Now();
    // Text keeps to its budget (or, with its worker, renders nothing itself) in the same frames the rasters
    // keep to theirs.
    text_.BeginFrame(complete || rasterBudgetMs_ <= 0 ? 0 : kFrameTextBudgetMs);
    const int deferredBefore = textures_.deferred(), textDeferredBefore = text_.deferred();
    const Letterbox box = CurrentLetterbox();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Nothing of the game may spill into the bars.
    const auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    const SDL_Rect clip{px(box.left()), px(box.top()), px(box.width()), px(box.height())};
    SDL_RenderSetClipRect(renderer_, &clip);

    // With a raster worker a window keeps its last picture until the next one is whole, so a scene loaded
    // this frame waits for its Start calls to be painted. Without one (the browser) what is drawn is
    // shown, held back or not, and a picture is drawn as it stands.
    const bool holdBack = !complete && RasterWorker::kAvailable;
    scene_.Draw(engine.world, engine.assets, engine.tweens, box,
                holdBack ? std::span<const int>(engine.scenes.freshScenes()) : std::span<const int>());
    const int overlayTextBefore = text_.deferred();

    const Screen& screen = Screen::Current();
    const Vector2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    static const std::string kNoFont;
    const Font font = engine.assets.FindFont(kOverlayFont);
    const std::string& fontPath = font ? font->path : kNoFont;
    ScreenPainter painter(renderer_, text_, box);
    AdOverlay::Draw(engine.ads, painter, size, fontPath);
    GuiPainter::Draw(engine.gui, painter, fontPath);

    SDL_RenderSetClipRect(renderer_, nullptr);
    lastFrameComplete_ = textures_.deferred() == deferredBefore && textures_.onTheirWay() == 0 &&
                         text_.deferred() == textDeferredBefore && text_.onTheirWay() == 0 &&
                         scene_.heldBack() == 0;
    lastPictureWhole_ =
        scene_.shownDeferred() == 0 && text_.deferred() == overlayTextBefore && scene_.heldBack() == 0;
    textures_.EndFrame();
    text_.EndFrame();
    // A picture makes what it lacks as it draws: its time says nothing of the running frames'.
    if (!complete)
        lastDrawingMs_ = (FrameClock::Now() - drawingStart) * 1000;
}

}  // namespace platform::sdl
