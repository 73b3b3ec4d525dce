#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/sdl/BudgetedCache.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

// Text rendered by SDL_ttf into textures, cached per font, pixel size, wrap width, alignment and string,
// within a memory budget. Text is rendered white and tinted when drawn, so a colour change or a fade costs
// no new texture. A font file is opened once per pixel size for the run.
class TextCache {
public:
    enum class Align { Left, Center, Right };

    struct Image {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // A counter that ticks leaves a texture per number; this keeps them from piling up.
    static constexpr std::size_t kDefaultBudget = std::size_t{32} << 20;

    explicit TextCache(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget)
        : renderer_(renderer), images_(budgetBytes) {}

    // `text` in the font file at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), lines
    // aligned by `align`. No texture for empty text or a font that cannot be opened (logged once).
    Image Get(const std::string& fontPath, int pixelSize, std::string_view text, int wrapWidth, Align align);

    void EndFrame();
    // Texts rendered so far; a cached one counts once.
    int renders() const { return renders_; }
    // Font files opened so far, one per file and pixel size.
    int fontsOpened() const { return fontsOpened_; }

private:
    struct Key {
        std::string font;
        int size, wrap, align;
        std::string text;
    };
    struct KeyView {
        std::string_view font;
        int size, wrap, align;
        std::string_view text;
    };
    struct Less {
        using is_transparent = void;
        using Tuple = std::tuple<std::string_view, int, int, int, std::string_view>;
        static Tuple Tie(const Key& k) { return {k.font, k.size, k.wrap, k.align, k.text}; }
        static Tuple Tie(const KeyView& k) { return {k.font, k.size, k.wrap, k.align, k.text}; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Tie(a) < Tie(b);
        }
    };
    struct FontLess {
        using is_transparent = void;
        using Tuple = std::tuple<std::string_view, int>;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Tuple(a.first, a.second) < Tuple(b.first, b.second);
        }
    };
    struct Rendered {
        TexturePtr texture;
        int width = 0, height = 0;
    };

    TTF_Font* Font(const std::string& path, int pixelSize);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, FontPtr, FontLess> fonts_;
    BudgetedCache<Key, Rendered, Less> images_;
    std::set<std::string, std::less<>> badFonts_;
    int renders_ = 0;
    int fontsOpened_ = 0;
};

}  // namespace platform::sdl
