#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Threads.h"
#include "platform/sdl/BudgetedCache.h"
#include "platform/sdl/FrameBudget.h"
#include "platform/sdl/JobThread.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextRaster.h"
#include "platform/sdl/TextureLook.h"

namespace platform::sdl {

// Text rendered by SDL_ttf into textures, cached per font, pixel size, wrap width, alignment and string,
// within a memory budget. Text is rendered white and tinted when drawn, so a colour change or a fade costs
// no new texture. A font file is opened once per pixel size for the run. Where there are threads, strings
// are rendered by a text worker with fonts of its own, and a running game's frame only turns what it
// finished into textures: a string new to a frame is drawn from another size of it, or not at all, until
// its own rendering arrives a frame or two later. Pictures wait for every string.
class TextCache {
public:
    using Align = TextRaster::Align;

    struct Image {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int pixelSize = 0;  // the size it was rendered at
    };

    // A counter that ticks leaves a texture per number; this keeps them from piling up.
    static constexpr std::size_t kDefaultBudget = std::size_t{32} << 20;

    // `worker`: whether strings are rendered off the main thread (without threads, in the frame).
    explicit TextCache(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget, bool worker = kHaveThreads);

    // `text` in the font file at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), lines
    // aligned by `align`. No texture for empty text or a font that cannot be opened (logged once).
    Image Get(const std::string& fontPath, int pixelSize, std::string_view text, int wrapWidth, Align align);
    // For a size still changing (a scale tween): the rendering of the string nearest in size, to be drawn
    // scaled, so no font is opened and no text rendered for a size seen for one frame. With none yet, the
    // string is rendered at `restSize` and `restWrap`, the size it has when nothing scales it, unless
    // `render` is false (then there is no image).
    Image GetMoving(const std::string& fontPath, int pixelSize, std::string_view text, Align align, int restSize,
                    int restWrap, bool render = true);

    // Asks for a string a coming frame will draw (a countdown's next number), so that it is there by then:
    // in a running frame with a worker it goes on its way unless it is rendered already. Draws nothing.
    void Prepare(const std::string& fontPath, int pixelSize, std::string_view text, int wrapWidth, Align align);
    // Only what is there already: the rendering of the string nearest `pixelSize` in size, or none.
    Image GetExisting(const std::string& fontPath, int pixelSize, std::string_view text, Align align);

    // Starts a frame, taking in what the worker has rendered. A running game's frame (`budgetMs` over 0)
    // renders no string itself where there is a worker: it posts what it lacks. Without one it may spend
    // `budgetMs` milliseconds rendering; past it, a string is left for a later frame, and one string is
    // always rendered per frame. 0: no limit, and every string on its way is waited for (a picture).
    // Either way a scene that appears under the loading cover has its text made while the cover hides it.
    void BeginFrame(double budgetMs);
    void EndFrame();
    // Gives the worker up to `ms` milliseconds to finish what is on its way, as a display's wait would.
    void LetTextCatchUp(double ms);
    // Strings a frame asked for and did not have: on their way, or left by a spent budget.
    int deferred() const { return deferred_; }
    // Strings posted to the worker and not yet taken in.
    std::size_t onTheirWay() const { return pending_.size(); }
    // Texts rendered so far; a cached one counts once.
    int renders() const { return renders_; }
    // Font files opened so far, one per file and pixel size, on whichever thread renders.
    int fontsOpened() const { return static_cast<int>(openedFonts_.size()); }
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
    struct Done {
        Key key;
        TextRaster::Result result;
    };
    struct Rendered {
        TexturePtr texture;
        bool settled = false;  // asked for at a settled size at least once
        int width = 0, height = 0;
        TextureLook look;  // the texture's user data points here
    };

    // `settled` notes the font size among those a run must open, once per rendering, off the cached path.
    Image Render(const std::string& fontPath, int pixelSize, std::string_view text, int wrapWidth, Align align,
                 bool settled);
    void Settle(Rendered& rendered, const std::string& fontPath, int pixelSize);
    // Posts the string to the worker unless it is on its way already.
    void Post(const KeyView& key, bool settled);
    // Takes in everything the worker has finished.
    void TakeFinished();
    // Makes the texture of a rendering and keeps it (an empty one too, so a failure is not retried).
    Rendered& Keep(Key key, TextRaster::Result result, bool settled);

    SDL_Renderer* renderer_;
    BudgetedCache<Key, Rendered, Less> images_;
    std::set<std::pair<std::string, int>, FontLess> openedFonts_;
    std::set<std::pair<std::string, int>, FontLess> settledFonts_;
    int renders_ = 0;
    int deferred_ = 0;
    FrameBudget budget_;
    std::map<Key, bool, Less> pending_;  // posted to the worker; whether asked for at a settled size
    std::vector<Done> finished_;
    // The fonts: used by the worker's thread alone where there is a worker, else by the main thread.
    TextRaster raster_;
    std::unique_ptr<JobThread<Key, Done>> worker_;  // last: it stops before the fonts it uses go
};

}  // namespace platform::sdl
