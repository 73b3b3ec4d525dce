#pragma once

#include <SDL.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/Affine2.h"
#include "platform/sdl/QuadPainter.h"

namespace platform {
class AssetDatabase;
class Canvas;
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
    void DrawTree(const SceneObject& object, const Affine2& toWindow);
    void DrawImage(const Image& image, const Affine2& toWindow);
    void DrawText(const Text& text, const Affine2& toWindow);
    void DrawParticles(const ParticleSystem& system);
    void DrawLooseParticles(const SceneObject& object);

    QuadPainter painter_;
    TextureCache& textures_;
    TextCache& text_;
    const AssetDatabase* assets_ = nullptr;
    Affine2 worldToWindow_;
    std::vector<Canvas*> canvases_;
    std::vector<Vector2> shape_;
    std::set<std::string, std::less<>> missingFonts_;
};

}  // namespace platform::sdl
