#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/sdl/SvgRaster.h"

namespace platform::sdl {
namespace {

constexpr int kMaxRaster = 4096;

bool IsSvg(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    std::ranges::transform(ext, ext.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

void Prepare(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    if (pixel) SDL_FillRect(pixel.get(), nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
    if (pixel) white_.reset(SDL_CreateTextureFromSurface(renderer_, pixel.get()));
    if (!white_)
        throw std::runtime_error(std::string("the renderer cannot make textures: ") + SDL_GetError());
    Prepare(white_.get());
}

std::pair<int, int> TextureCache::RasterSize(int declaredWidth, int declaredHeight, float drawnWidth,
                                             float drawnHeight) {
    const float w = static_cast<float>(std::max(declaredWidth, 1));
    const float h = static_cast<float>(std::max(declaredHeight, 1));
    const float wanted = std::max({drawnWidth / w, drawnHeight / h, 1.0f / 64});
    // The largest side stays within what every renderer takes, the aspect kept.
    const float step = std::min(std::exp2(std::ceil(std::log2(wanted) * 4 - 1e-4f) / 4),
                                static_cast<float>(kMaxRaster) / std::max(w, h));
    const auto side = [step](float declared) {
        return std::clamp(static_cast<int>(std::lround(declared * step)), 1, kMaxRaster);
    };
    return {side(w), side(h)};
}

const std::string* TextureCache::SvgText(const std::string& path, std::string& error) {
    if (const auto it = svgTexts_.find(path); it != svgTexts_.end()) return &it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return &svgTexts_.emplace(path, text.str()).first->second;
}

SurfacePtr TextureCache::Decode(const SpriteAsset& sprite, int width, int height, std::string& error) {
    if (!IsSvg(sprite.path)) {
        SurfacePtr surface(IMG_Load(sprite.path.c_str()));
        if (!surface) error = std::string("cannot be decoded: ") + IMG_GetError();
        return surface;
    }
    const std::string* text = SvgText(sprite.path, error);
    if (!text) return nullptr;
    return SvgRaster::Rasterise(*text, sprite.pixelWidth, sprite.pixelHeight, width, height, error);
}

SDL_Texture* TextureCache::Get(const SpriteAsset& sprite, float drawnWidth, float drawnHeight) {
    if (sprite.path.empty()) return white_.get();
    // PNGs have one texture at their own size: the key's size is 0 × 0.
    const auto [width, height] =
        IsSvg(sprite.path) ? RasterSize(sprite.pixelWidth, sprite.pixelHeight, drawnWidth, drawnHeight)
                           : std::pair<int, int>{0, 0};
    const Less::Tuple key{sprite.path, width, height};
    if (TexturePtr* texture = textures_.Find(key)) return texture->get();
    if (broken_.contains(sprite.path)) return nullptr;

    std::string error;
    SurfacePtr surface = Decode(sprite, width, height, error);
    TexturePtr texture;
    if (surface) {
        texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!texture) error = std::string("no texture: ") + SDL_GetError();
    }
    if (!texture) {
        Log::Error(sprite.path + ": sprite \"" + sprite.name + "\" cannot be drawn: " + error);
        broken_.insert(sprite.path);
        return nullptr;
    }
    ++loads_;
    Prepare(texture.get());
    return textures_.Insert(Key{sprite.path, width, height}, std::move(texture)).get();
}

}  // namespace platform::sdl
