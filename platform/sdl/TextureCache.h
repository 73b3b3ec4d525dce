#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/sdl/BudgetedCache.h"
#include "platform/sdl/FrameBudget.h"
#include "platform/sdl/RasterWorker.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextureLook.h"
#include "platform/sdl/WarmMemory.h"

namespace platform::sdl {

// Sprite textures for one renderer, kept for the run within a memory budget. PNG sprites are decoded once
// at their own size. SVG sprites are rasterised at the size they are drawn, so they are blitted pixel for
// pixel; while a sprite's size is still moving (a scale tween) the nearest raster already made is drawn
// scaled instead, and the exact size is made once the size has settled. In a running game's frames SVG
// rasters are made by a worker thread where there is one: a sprite is drawn from its nearest raster, or
// not at all, until its own arrives, a frame or a few later.
class TextureCache {
public:
    // Enough for every scene of the game at a full-HD window with room to spare; a phone build may pass less.
    static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;
    // What a running frame may spend turning finished rasters into textures. Making one clears its
    // pixels (0.2-0.35 ms for a full-screen one in software, in memory the worker made warm; 2-3 ms in
    // fresh memory) and copies them in (0.15-0.35 ms), a band of rows at a time: a large raster's textures
    // are made over a frame or two, and rasters that arrive together over a few.
    static constexpr double kIntakeMs = 0.5;
    // What a running frame may come to with them: a raster waits for a frame whose own drawing (as the
    // last frame's) leaves it the time.
    static constexpr double kIntakeFrameMs = 1.8;
    // Once finished rasters have waited this many frames for one that leaves them the time, a frame takes
    // in kIntakeOverdueMs whatever its drawing costs (one step at least): a scene whose every frame is dear
    // still gets its pictures, a little a frame.
    static constexpr int kIntakeWaitFrames = 4;
    static constexpr double kIntakeOverdueMs = 0.15;

    // `worker`: whether SVG rasters of budgeted frames are made off the main thread.
    explicit TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget,
                          bool worker = RasterWorker::kAvailable);

    // The texture for drawing `sprite` `drawnWidth` × `drawnHeight` window pixels at a size that has
    // settled. A sprite without a file draws as a plain rectangle (the white texture). Null when the file
    // cannot be drawn (logged once).
    SDL_Texture* Get(const SpriteAsset& sprite, float drawnWidth, float drawnHeight);
    // The same for a size that is still changing: the nearest raster there is, drawn scaled; with none
    // yet, the sprite is rasterised at `restWidth` × `restHeight`, the size it has when nothing scales it.
    SDL_Texture* GetMoving(const SpriteAsset& sprite, float drawnWidth, float drawnHeight, float restWidth,
                           float restHeight);
    // A raster of `sprite` turned `centidegrees` clockwise, to be blitted upright: for art that repeats
    // as it turns (TurnSymmetry), a blit costs a fraction of a rotated draw in software. Null while it is
    // on its way.
    SDL_Texture* GetTurned(const SpriteAsset& sprite, float drawnWidth, float drawnHeight, int centidegrees);
    // How many times the SVG sprite's art repeats in a full turn; 0 for art that does not, or a PNG.
    int TurnSymmetry(const SpriteAsset& sprite);
    // Only what is there already: the nearest raster of an SVG sprite (null with none), or the texture of a
    // PNG or plain one, which has a single size.
    SDL_Texture* GetExisting(const SpriteAsset& sprite, float drawnWidth, float drawnHeight);
    // Whether the raster there is for drawing `sprite` at this size hides all it covers (no pixel of it is
    // see-through). False while there is none.
    bool Opaque(const SpriteAsset& sprite, float drawnWidth, float drawnHeight);
    // One white pixel: images without a sprite and flat shapes are drawn with it, tinted.
    SDL_Texture* White() const { return white_.get(); }

    // The raster size for drawing `drawnWidth` × `drawnHeight` window pixels: those pixels, at least one
    // each way, the largest side within what every renderer takes.
    static std::pair<int, int> RasterSize(float drawnWidth, float drawnHeight);

    // Starts a frame that may spend `budgetMs` milliseconds making rasters (0: no limit, and every raster
    // on its way is waited for: a picture is complete). With a worker, a budgeted frame makes no SVG
    // raster itself: it takes in what the worker finished. Without one, past the budget a sprite that has
    // no raster yet is drawn from the nearest one there is, or skipped this frame, and made in a later
    // frame; one raster is always made per frame. Either way a scene that appears under the loading
    // cover is rasterised while the cover hides it, instead of in one long frame. `drawingMs`: what the
    // frame's own drawing is expected to cost (the last frame's), which the intake of finished rasters
    // keeps clear of (kIntakeMs, kIntakeFrameMs).
    void BeginFrame(double budgetMs, double drawingMs = 0);
    // Read-ahead rasters the frame did not ask for are dropped (see Adopt).
    void EndFrame();
    // Rasters made before the first frame, off the main thread (read back while the window was made, see
    // StartRasters): a frame that asks for one of them takes it in instead of making it. What the next
    // frame does not ask for is dropped at its end, so a raster of another window size costs no texture.
    void Adopt(std::vector<RasterWorker::Done> made);
    // The file, width and height of every upright SVG raster kept, in file order.
    void ForEachSvgRaster(const std::function<void(const std::string& path, int width, int height)>& fn) const;
    // Whether this frame has a raster budget (a running game's frame, not a picture).
    bool budgeted() const { return budget_.limited(); }
    std::size_t size() const { return textures_.size(); }
    std::size_t bytes() const { return textures_.bytes(); }
    // Textures made from sprites so far: each is a decoded PNG, a rasterised SVG or one read back from
    // the raster store.
    int loads() const { return loads_; }
    int rasterised() const { return rasterised_; }
    int readBack() const { return readBack_; }
    // Sprites left for a later frame because a frame's budget was spent or their raster was on its way.
    int deferred() const { return deferred_; }
    // Rasters posted to the worker and not yet taken in (finished ones waiting for a frame included).
    std::size_t onTheirWay() const { return pending_.size(); }
    // Gives the worker up to `ms` milliseconds to finish what is on its way, as a display's wait for the
    // next frame would: a run that draws frames back to back uses it to keep the worker's pace real.
    void LetRastersCatchUp(double ms);
    // Distinct (SVG sprite, raster size) pairs asked for at a settled size: what a run must rasterise.
    std::size_t settledSizes() const { return settledSizes_; }
    // SVG sprites drawn only while their size moved (a flame that flickers, a bar that fills): each needs
    // one raster that no settled size accounts for. Walks the cache: for reports, not for frames.
    std::size_t restlessSprites() const;

private:
    struct Key {
        std::string path;
        int width, height;
        int turn = 0;  // centidegrees clockwise
    };
    struct Less {
        using is_transparent = void;
        using Tuple = std::tuple<std::string_view, int, int, int>;
        static Tuple Tie(const Key& k) { return {k.path, k.width, k.height, k.turn}; }
        static const Tuple& Tie(const Tuple& t) { return t; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Tie(a) < Tie(b);
        }
    };

    struct Raster {
        TexturePtr texture;
        TexturePtr solidPart;  // the look's solid middle, when it has one
        bool settled = false;  // asked for at a settled size at least once
        TextureLook look;      // the texture's user data points here
    };

    // `settled` counts the raster among those a run must make, once, off the cached path.
    SDL_Texture* FindOrMake(const SpriteAsset& sprite, float drawnWidth, float drawnHeight, bool settled,
                            int turn = 0);
    Raster* Make(const SpriteAsset& sprite, int width, int height, int turn);
    // Posts the raster to the worker unless it is on its way already; false when the file cannot be read.
    bool Post(const SpriteAsset& sprite, int width, int height, int turn, bool settled);
    // The adopted raster for this key turned into a texture, or null when none was adopted.
    Raster* TakeAdopted(const std::string& path, int width, int height, int turn);
    // Takes in what the worker has finished: all that was posted, with `wait`; else what fits in `ms`.
    void TakeFinished(bool wait, double ms = 0);
    // The textures of a finished raster as they are being made, over as many frames as their pixels
    // take: each texture is made (SDL clears its pixels), then filled a band of rows at a time.
    struct Intake {
        TexturePtr texture, solidPart;
        int rows = 0, solidRows = 0;  // filled so far
    };
    // A texture of the raster `made` for its job's key (its look and solid part made ready by
    // TextureLook::Ready), made at once; without pixels, its error is reported.
    Raster* Keep(RasterWorker::Done made);
    // Makes the textures of `made` as far as they go in `ms` milliseconds from `start`, the first step
    // whatever it costs with `force`, counting the steps taken; whether they are whole (or failed, with
    // `made`'s error set).
    bool Fill(RasterWorker::Done& made, Intake& intake, double start, double ms, bool force, int& steps);
    // One step of that for one texture of `pixels`: it made, or a band of its rows filled. False when
    // nothing fitted in `ms`.
    bool Step(const SDL_Surface& pixels, WarmMemory::Block& warm, TexturePtr& texture, int& rows, double ms,
              bool force);
    // The raster `made`, its textures whole in `intake`, kept for its job's key.
    Raster* Insert(RasterWorker::Done& made, Intake intake);
    SDL_Texture* Nearest(const std::string& path, float drawnWidth, float drawnHeight);
    SurfacePtr Decode(const SpriteAsset& sprite, int width, int height, int turn, std::string& error);
    const std::string* SvgText(const std::string& path, std::string& error);

    SDL_Renderer* renderer_;
    TexturePtr white_;
    TextureLook whiteLook_;
    BudgetedCache<Key, Raster, Less> textures_;
    std::map<std::string, std::string, std::less<>> svgTexts_;
    std::set<std::string, std::less<>> broken_;
    std::map<std::string, int, std::less<>> symmetries_;
    std::size_t settledSizes_ = 0;
    int loads_ = 0;
    int rasterised_ = 0;
    int readBack_ = 0;
    int deferred_ = 0;
    FrameBudget budget_;  // for rasters made in the frame
    std::map<Key, bool, Less> pending_;  // posted to the worker; whether asked for at a settled size
    std::vector<RasterWorker::Done> finished_;
    std::map<Key, RasterWorker::Done, Less> adopted_;  // see Adopt
    Intake intake_;  // of finished_.front(), while it is being made
    // What making a texture and filling it cost, as measured so far.
    double makeMsPerMegabyte_ = 0.1, fillMsPerMegabyte_ = 0.08;
    int framesWithoutIntake_ = 0;     // running frames in a row that left finished rasters waiting
    std::unique_ptr<RasterWorker> worker_;  // last: it stops before the SVG texts it reads go
};

}  // namespace platform::sdl
