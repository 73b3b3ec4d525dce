#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/sdl/BudgetedCache.h"
#include "platform/sdl/FrameBudget.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextureLook.h"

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
        int pixelSize = 0;  // the size it was rendered at
    };

    // A counter that ticks leaves a texture per number; this keeps them from piling up.
    static constexpr std::size_t kDefaultBudget = std::size_t{32} << 20;

    explicit TextCache(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget)
        : renderer_(renderer), images_(budgetBytes) {}

    // `text` in the font file at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), lines
    // aligned by `align`. No texture for empty text or a font that cannot be opened (logged once).
    Image Get(const std::string& fontPath, int pixelSize, std::string_view text, int wrapWidth, Align align);
    // For a size still changing (a scale tween): the rendering of the string nearest in size, to be drawn
    // scaled, so no font is opened and no text rendered for a size seen for one frame. With none yet, the
    // string is rendered at `restSize` and `restWrap`, the size it has when nothing scales it, unless
    // `render` is false (then there is no image).
    Image GetMoving(const std::string& fontPath, int pixelSize, std::string_view text, Align align, int restSize,
                    int restWrap, bool render = true);

    // Starts a frame that may spend `budgetMs` milliseconds rendering text not rendered yet (0: no limit, a
    // picture). Past it, such a string is left out of this frame and rendered in a later one; one string is
    // always rendered per frame. A scene that appears under the loading cover renders its text over the
    // cover's first frames instead of in one long frame.
    void BeginFrame(double budgetMs);
    void EndFrame();
    // Strings left for a later frame because a frame's budget was spent.
    int deferred() const { return deferred_; }
    // Texts rendered so far; a cached one counts once.
    int renders() const { return renders_; }
    // Font files opened so far, one per file and pixel size.
    int fontsOpened() const { return fontsOpened_; }
    // Distinct (font file, pixel size) pairs asked for at a settled size: what a run must open.
    std::size_t settledFontSizes() const { return settledFonts_.size(); }
    // Font files opened at a size no settled text has, for a string never drawn at rest (a title that
    // pulses for ever): what a run must open beyond the settled sizes. Walks the cache: for reports only.
    std::size_t restlessFontSizes() const;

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
        // The sizes last, so every rendering of one string in one font lies together.
        using Tuple = std::tuple<std::string_view, int, std::string_view, int, int>;
        static Tuple Tie(const Key& k) { return {k.font, k.align, k.text, k.size, k.wrap}; }
        static Tuple Tie(const KeyView& k) { return {k.font, k.align, k.text, k.size, k.wrap}; }
        static const Tuple& Tie(const Tuple& t) { return t; }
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
        bool settled = false;  // asked for at a settled size at least once
        int width = 0, height = 0;
        TextureLook look;  // the texture's user data points here
    };

    TTF_Font* Font(const std::string& path, int pixelSize);
    // `settled` notes the font size among those a run must open, once per rendering, off the cached path.
    Image Render(const std::string& fontPath, int pixelSize, std::string_view text, int wrapWidth, Align align,
                 bool settled);
    void Settle(Rendered& rendered, const std::string& fontPath, int pixelSize);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, FontPtr, FontLess> fonts_;
    BudgetedCache<Key, Rendered, Less> images_;
    std::set<std::string, std::less<>> badFonts_;
    std::set<std::pair<std::string, int>, FontLess> settledFonts_;
    int renders_ = 0;
    int deferred_ = 0;
    FrameBudget budget_;
    int fontsOpened_ = 0;
};

}  // namespace platform::sdl
