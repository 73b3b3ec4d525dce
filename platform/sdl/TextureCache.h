#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/core/Assets.h"
#include "platform/sdl/FrameAgedMap.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

// Sprite textures for one renderer. PNG sprites are decoded once at their own size. SVG sprites are
// rasterised at the size they are drawn, rounded up to steps of a quarter octave, so a sprite that grows
// in a tween is rasterised a handful of times rather than every frame; linear filtering covers the rest.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);

    // The texture for drawing `sprite` `drawnWidth` × `drawnHeight` window pixels. A sprite without a
    // file draws as a plain rectangle (the white texture). Null when the file cannot be drawn (logged once).
    SDL_Texture* Get(const SpriteAsset& sprite, float drawnWidth, float drawnHeight);
    // One white pixel: images without a sprite and flat shapes are drawn with it, tinted.
    SDL_Texture* White() const { return white_.get(); }

    // The size an SVG declared as `declared` is rasterised at to be drawn `drawnWidth` × `drawnHeight`.
    static std::pair<int, int> RasterSize(int declaredWidth, int declaredHeight, float drawnWidth,
                                          float drawnHeight);

    void EndFrame() { textures_.EndFrame(); }
    std::size_t size() const { return textures_.size(); }
    // Images decoded or rasterised so far.
    int loads() const { return loads_; }

private:
    struct Key {
        std::string path;
        int width, height;
    };
    struct Less {
        using is_transparent = void;
        using Tuple = std::tuple<std::string_view, int, int>;
        static Tuple Tie(const Key& k) { return {k.path, k.width, k.height}; }
        static const Tuple& Tie(const Tuple& t) { return t; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Tie(a) < Tie(b);
        }
    };

    SurfacePtr Decode(const SpriteAsset& sprite, int width, int height, std::string& error);
    const std::string* SvgText(const std::string& path, std::string& error);

    SDL_Renderer* renderer_;
    TexturePtr white_;
    FrameAgedMap<Key, TexturePtr, Less> textures_;
    std::map<std::string, std::string, std::less<>> svgTexts_;
    std::set<std::string, std::less<>> broken_;
    int loads_ = 0;
};

}  // namespace platform::sdl
