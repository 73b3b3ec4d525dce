#pragma once

#include <SDL.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/Affine2.h"
#include "platform/sdl/QuadPainter.h"

namespace platform {
class AssetDatabase;
class Canvas;
class Component;
class Image;
class ParticleSystem;
class SceneObject;
class Text;
class World;
}  // namespace platform

namespace platform::sdl {

class Letterbox;
class TextCache;
class TextureCache;

// Draws what the main camera sees: the canvases in draw order, each object's images, text and particles
// depth-first in sibling order, then the particles that belong to no canvas, on top.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& text);

    // Nothing is drawn without a main camera.
    void Draw(const World& world, const AssetDatabase& assets, const Letterbox& letterbox);

private:
    // The raster size an image was drawn at in the frame before, by its object's slot, so a size that
    // holds from one frame to the next counts as settled.
    struct DrawnSize {
        std::uint32_t generation = 0;
        int width = 0, height = 0;
    };

    void DrawTree(const SceneObject& object, const Affine2& toWindow);
    SDL_Texture* SpriteTexture(const Image& image, const QuadPainter::Rect& rect, float drawnWidth,
                               float drawnHeight);
    bool OnScreen(const Affine2& toWindow, const QuadPainter::Rect& rect) const;
    // Whether `graphic` is drawn at the same size as in the frame before; remembers this frame's size.
    bool Settled(const Component& graphic, int width, int height);
    void DrawImage(const Image& image, const Affine2& toWindow);
    void DrawText(const Text& text, const Affine2& toWindow);
    void DrawParticles(const ParticleSystem& system);
    void DrawLooseParticles(const SceneObject& object);

    QuadPainter painter_;
    TextureCache& textures_;
    TextCache& text_;
    const AssetDatabase* assets_ = nullptr;
    Affine2 worldToWindow_;
    float canvasScale_ = 1;  // window pixels per unit of the canvas being drawn, before any object's scale
    float viewLeft_ = 0, viewTop_ = 0, viewRight_ = 0, viewBottom_ = 0;
    std::vector<DrawnSize> drawnSizes_;
    std::vector<Canvas*> canvases_;
    std::vector<Vector2> shape_;
    std::set<std::string, std::less<>> missingFonts_;
};

}  // namespace platform::sdl
