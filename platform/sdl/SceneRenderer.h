#pragma once

#include <SDL.h>

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/sdl/Affine2.h"
#include "platform/sdl/QuadPainter.h"

namespace platform {
struct SpriteAsset;
class AssetDatabase;
class Canvas;
class Component;
class Image;
class ParticleSystem;
class SceneObject;
class Text;
class TweenRunner;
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
    // Turned rasters: about a degree apart, and within this much memory per sprite size.
    static constexpr double kTurnStepDegrees = 1;
    static constexpr double kTurnedBytes = 64.0 * (1 << 20);

    // `pixels`: the software renderer's surface, or null (see QuadPainter).
    SceneRenderer(SDL_Renderer* renderer, SDL_Surface* pixels, TextureCache& textures, TextCache& text);

    // Whether art that repeats as it turns is drawn from rasters made turned (on by default). They pay
    // off where turning a texture is costly, on SDL's software renderer; a GPU turns a texture as it
    // draws it, there they would only cost rasterising and texture memory.
    void UseTurnedRasters(bool use) { turnedRasters_ = use; }

    // Nothing is drawn without a main camera. The running scale tweens tell which sizes are still moving
    // and where they will rest. The canvases of the scenes in `heldBack` (loaded this frame, before their
    // Start calls) are walked as under a cover: their rasters are asked for and nothing is painted.
    void Draw(const World& world, const AssetDatabase& assets, const TweenRunner& tweens,
              const Letterbox& letterbox, std::span<const int> heldBack = {});
    // Sprites and text of the last Draw left for a later frame in canvases that were painted: what the
    // picture lacks (a scene under the loading cover may lack more, unseen).
    int shownDeferred() const { return shownDeferred_; }
    // Canvases of the last Draw held back unpainted (see Draw): the picture lacks them.
    int heldBack() const { return heldBack_; }

private:
    // The raster size an image was drawn at in the frame before, by its object's slot, so a size that
    // holds from one frame to the next counts as settled.
    struct DrawnSize {
        std::uint32_t generation = 0;
        int width = 0, height = 0;
    };
    // The string a text object was last painted with and the frame, by its slot.
    struct ShownText {
        std::uint32_t generation = 0;
        long frame = 0;
        std::string text;
    };

    // How an object's size is moving: the product of the scales down to it with each moving scale at its
    // resting value, and whether a scale tween or an animation's scale track runs on it or above it.
    struct Rest {
        Vector2 scale{1, 1};
        bool moving = false;
    };
    struct RestScale {
        ObjectId object;
        Vector2 scale;
    };

    void DrawTree(const SceneObject& object, const Affine2& toWindow, Rest rest);
    // Whether an image in the tree hides the whole view: opaque, unturned, at full alpha and fill.
    bool Covers(const SceneObject& object, const Affine2& toWindow);
    bool CoversView(const Image& image, const Affine2& toWindow);
    Rest RestOf(const SceneObject& child, Rest parent) const;
    // What the object's scales multiply to once it rests.
    Vector2 RestingScale(Rest rest);
    // Whether a scale tween or an animation changes the scale of `object`; if so `rest` is the scale it
    // comes to rest at.
    bool ScaleMoving(const SceneObject& object, Vector2& rest) const;
    SDL_Texture* SpriteTexture(const Image& image, const QuadPainter::Rect& rect, float drawnWidth,
                               float drawnHeight, Rest rest);
    // The window rectangle a local rectangle mapped by `toWindow` lies in.
    struct WindowBox {
        float left, top, right, bottom;
    };
    static WindowBox Bounds(const Affine2& toWindow, const QuadPainter::Rect& rect);
    bool OnScreen(const WindowBox& box) const;
    // Whether a picture or text over `box` is painted: nothing hides its canvas, and no picture drawn before
    // it under it is on its way (so a popup's buttons and words never float on the scene without their
    // panel, nor a scene's things without the background they stand on).
    bool Paints(const WindowBox& box) const;
    enum class Sighting { New, Moving, Resting };
    // Whether `graphic` is drawn for the first time, at another size than in the frame before, or at the
    // same; remembers this frame's size.
    Sighting Seen(const Component& graphic, int width, int height);
    void DrawImage(const Image& image, const Affine2& toWindow, Rest rest);
    // Art that repeats as it turns (a sunburst) drawn turned from an upright blit of a raster made turned:
    // false when turned rasters are off, the sprite does not repeat, is not turned, or its turned raster is
    // on its way. Under a cover (hidden) the rasters are asked for and nothing is painted; without `paint`
    // nothing is painted either.
    bool DrawTurned(const SpriteAsset& sprite, const Affine2& toWindow, const QuadPainter::Rect& rect,
                    float drawnWidth, float drawnHeight, SDL_Color tint, bool paint);
    void DrawText(const Text& text, const Affine2& toWindow, Rest rest);
    void DrawParticles(const ParticleSystem& system);
    void DrawLooseParticles(const SceneObject& object);

    QuadPainter painter_;
    TextureCache& textures_;
    TextCache& text_;
    const AssetDatabase* assets_ = nullptr;
    Affine2 worldToWindow_;
    float canvasScale_ = 1;  // window pixels per unit of the canvas being drawn, before any object's scale
    float viewLeft_ = 0, viewTop_ = 0, viewRight_ = 0, viewBottom_ = 0;
    bool hidden_ = false;
    std::vector<WindowBox> waiting_;  // this frame's pictures on their way, with nothing standing in for them
    int shownDeferred_ = 0;  // walking a canvas that something opaque hides: rasters asked for, nothing painted
    int heldBack_ = 0;
    bool turnedRasters_ = true;
    std::vector<DrawnSize> drawnSizes_;
    std::vector<ShownText> shownTexts_;
    long frame_ = 0;  // Draw calls so far
    std::vector<RestScale> restScales_;  // this frame's scale tweens
    std::vector<Canvas*> canvases_;
    std::vector<Vector2> shape_;
    std::set<std::string, std::less<>> missingFonts_;
};

}  // namespace platform::sdl
