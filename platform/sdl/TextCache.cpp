#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sdl/BlendCopy.h"

namespace platform::sdl {

TTF_Font* TextCache::Font(const std::string& path, int pixelSize) {
    const std::pair<std::string_view, int> key(path, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (badFonts_.contains(path)) return nullptr;
    FontPtr font(TTF_OpenFont(path.c_str(), pixelSize));
    if (!font) {
        Log::Error(path + ": the font cannot be opened: " + TTF_GetError());
        badFonts_.insert(path);
        return nullptr;
    }
    ++fontsOpened_;
    return fonts_.emplace(std::pair<std::string, int>{path, pixelSize}, std::move(font)).first->second.get();
}

TextCache::Image TextCache::Get(const std::string& fontPath, int pixelSize, std::string_view text,
                                int wrapWidth, Align align) {
    if (text.empty() || pixelSize <= 0) return {};
    return Render(fontPath, pixelSize, text, wrapWidth, align, true);
}

void TextCache::Settle(Rendered& rendered, const std::string& fontPath, int pixelSize) {
    rendered.settled = true;
    if (!settledFonts_.contains(std::pair<std::string_view, int>(fontPath, pixelSize)))
        settledFonts_.emplace(fontPath, pixelSize);
}

TextCache::Image TextCache::Render(const std::string& fontPath, int pixelSize, std::string_view text, int wrapWidth,
                                   Align align, bool settled) {
    const KeyView key{fontPath, pixelSize, wrapWidth, static_cast<int>(align), text};
    if (Rendered* r = images_.Find(key)) {
        if (settled && !r->settled) Settle(*r, fontPath, pixelSize);
        return {r->texture.get(), r->width, r->height, pixelSize};
    }

    if (!budget_.Allow()) {
        ++deferred_;
        return {};
    }
    TTF_Font* font = Font(fontPath, pixelSize);
    if (!font) return {};
    static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                     TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, kAlign[static_cast<int>(align)]);
    std::string copy(text);  // SDL_ttf wants a terminated string
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{255, 255, 255, 255},
                                                      static_cast<Uint32>(std::max(wrapWidth, 0))));
    Rendered rendered;
    if (surface) {
        // Its look lets the painter draw only the part with ink in it, blended the cheap way (QuadPainter).
        rendered.texture.reset(ReadableTexture(renderer_, *surface));
        rendered.width = surface->w;
        rendered.height = surface->h;
        rendered.look = TextureLook::Of(*surface);
    }
    if (rendered.texture) {
        SDL_SetTextureBlendMode(rendered.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(rendered.texture.get(), SDL_ScaleModeLinear);
    } else {
        // Remembered empty, so a string the font cannot draw is not retried (and logged) every frame.
        Log::Error(fontPath + ": cannot draw the text \"" + copy + "\": " + TTF_GetError());
    }
    ++renders_;
    const std::size_t bytes = static_cast<std::size_t>(rendered.width) * static_cast<std::size_t>(rendered.height) * 4;
    Rendered& stored =
        images_.Insert(Key{fontPath, pixelSize, wrapWidth, static_cast<int>(align), std::move(copy)},
                       std::move(rendered), bytes);
    if (stored.texture) stored.look.AttachTo(stored.texture.get());
    if (settled) Settle(stored, fontPath, pixelSize);
    return {stored.texture.get(), stored.width, stored.height, pixelSize};
}

TextCache::Image TextCache::GetMoving(const std::string& fontPath, int pixelSize, std::string_view text,
                                      Align align, int restSize, int restWrap, bool render) {
    if (text.empty() || pixelSize <= 0) return {};
    const int a = static_cast<int>(align);
    const Key* best = nullptr;
    images_.ForEachBetween(Less::Tuple{fontPath, a, text, INT_MIN, INT_MIN},
                           Less::Tuple{fontPath, a, text, INT_MAX, INT_MAX}, [&](const Key& key, const Rendered& r) {
                               if (!r.texture) return;
                               if (!best || std::abs(key.size - pixelSize) < std::abs(best->size - pixelSize)) best = &key;
                           });
    if (!best) return render ? Render(fontPath, restSize, text, restWrap, align, false) : Image{};
    const int size = best->size;
    const Rendered* r = images_.Find(*best);
    return {r->texture.get(), r->width, r->height, size};
}

std::size_t TextCache::restlessFontSizes() const {
    std::set<std::pair<std::string_view, std::string_view>> rested;  // (font, string) once drawn at rest
    images_.ForEach([&](const Key& key, const Rendered& r) {
        if (r.settled) rested.emplace(key.font, key.text);
    });
    std::set<std::pair<std::string_view, int>> restless;
    images_.ForEach([&](const Key& key, const Rendered&) {
        const std::pair<std::string_view, int> font(key.font, key.size);
        if (!settledFonts_.contains(font) && fonts_.contains(font) && !rested.contains({key.font, key.text}))
            restless.insert(font);
    });
    return restless.size();
}

void TextCache::BeginFrame(double budgetMs) { budget_.Begin(budgetMs); }

void TextCache::EndFrame() { images_.EndFrame(); }

}  // namespace platform::sdl
