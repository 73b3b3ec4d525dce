/*
 * Hands out a texture for a sprite at the size it is drawn, kept by path, width, height and turn.
 * FindOrMake decides on a miss: take an adopted raster, post the sprite to the worker, wait for
 * one on its way, or make it at once. Worker results are uploaded in bands by TakeFinished through
 * Fill and Step, if need be over several frames, while Make and Keep do the same in one go. Both
 * ways end in Insert, which stores the texture or marks the file as broken. BeginFrame comes
 * before a frame's requests, and EndFrame drops adopted rasters nobody asked for.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/sdl/BlendCopy.h"
#include "platform/sdl/FileText.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/SvgRaster.h"
#include "platform/sdl/TextureLook.h"

namespace platform::sdl {
namespace {

// The longest side an SVG raster may have, in pixels; RasterSize shrinks both sides alike to stay
// within it.
constexpr int kMaxRaster = 4096;
// No limit on the time for making textures: a picture's frame.
constexpr double kUnlimitedMs = std::numeric_limits<double>::infinity();

// Goes by the last four characters in any case, so "a.SVG" counts. The lambda takes an unsigned
// char because std::tolower is undefined for negative values.
bool IsSvg(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

// A raster of `sprite` without its pixels (yet): `error` says why, when it failed.
RasterWorker::Done Unmade(const SpriteAsset& sprite, int width, int height, int turn, std::string error) {
    // The job's text and declared size stay null and 0: Insert reads just its path, name, size and
    // turn.
    return {{sprite.path, sprite.name, nullptr, 0, 0, width, height, turn}, nullptr, {}, nullptr, false,
            std::move(error), {}, {}};
}

// A renderer that cannot be asked counts as not software.
bool Software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes, bool worker)
    : renderer_(renderer), textures_(budgetBytes) {
    SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    if (pixel) SDL_FillRect(pixel.get(), nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
    if (pixel) white_.reset(SDL_CreateTextureFromSurface(renderer_, pixel.get()));
    // Throwing here lets the other methods rely on `white_` being there. It also covers a missing
    // `pixel`, so the dereference below is good.
    if (!white_)
        throw std::runtime_error(std::string("the renderer cannot make textures: ") + SDL_GetError());
    SetBlendedAndFiltered(white_.get());
    whiteLook_ = TextureLook::Of(*pixel);
    // The look is a member because the texture keeps a pointer to it and both must last equally
    // long.
    whiteLook_.AttachTo(white_.get());
    if (worker) worker_ = std::make_unique<RasterWorker>(Software(renderer_) && WarmMemory::Installed());
    finished_.reserve(16);
}

void TextureCache::BeginFrame(double budgetMs, double drawingMs) {
    // A budget of 0 or less waits for everything on its way. Otherwise the intake gets its usual
    // share or what the drawing left of the frame, whichever is less; after a dear frame that is
    // negative, and no texture work is done unless it is overdue.
    TakeFinished(budgetMs <= 0, std::min(kIntakeMs, kIntakeFrameMs - drawingMs));
    budget_.Begin(budgetMs);
}

void TextureCache::EndFrame() {
    // Adopted rasters serve the frame that ends here. One not drawn by then is let go, and a later
    // request for it takes the usual way.
    adopted_.clear();
    textures_.EndFrame();
}

void TextureCache::Adopt(std::vector<RasterWorker::Done> made) {
    for (RasterWorker::Done& done : made) {
        // The key is copied out of the job before `done` is moved. Of two rasters with the same
        // key the later one stays.
        Key key{done.job.path, done.job.width, done.job.height, done.job.turn};
        adopted_.insert_or_assign(std::move(key), std::move(done));
    }
}

// The entry leaves `adopted_` before its texture is made, so it is used once. Null means either
// that there was none or that the texture failed, in which case the file is now marked as broken.
TextureCache::Raster* TextureCache::TakeAdopted(const std::string& path, int width, int height, int turn) {
    const auto it = adopted_.find(Less::Tuple{path, width, height, turn});
    if (it == adopted_.end()) return nullptr;
    RasterWorker::Done done = std::move(it->second);
    adopted_.erase(it);
    ++readBack_;
    return Keep(std::move(done));
}

void TextureCache::ForEachSvgRaster(
    const std::function<void(const std::string& path, int width, int height)>& fn) const {
    textures_.ForEach([&fn](const Key& key, const Raster&) {
        // Turned rasters and PNGs are left out; a PNG's key has no size of its own to pass on.
        if (key.turn == 0 && IsSvg(key.path)) fn(key.path, key.width, key.height);
    });
}

// Rounds to whole pixels, each side at least 1. A drawn size of 8192 x 1000 shrinks by 0.5 to 4096
// x 500, and 0.3 x 20 becomes 1 x 20.
std::pair<int, int> TextureCache::RasterSize(float drawnWidth, float drawnHeight) {
    const float w = std::max(drawnWidth, 1.0f), h = std::max(drawnHeight, 1.0f);
    const float shrink = std::min(1.0f, static_cast<float>(kMaxRaster) / std::max(w, h));
    const auto side = [shrink](float drawn) {
        return std::clamp(static_cast<int>(std::lround(drawn * shrink)), 1, kMaxRaster);
    };
    return {side(w), side(h)};
}

// Reads a file once and keeps its text. Post gives the worker the pointer returned here, so an
// entry must neither move nor go while a job may still use it. A failed read is not remembered
// here; Post and Make pass its error on to Insert, which marks the file.
const std::string* TextureCache::SvgText(const std::string& path, std::string& error) {
    if (const auto it = svgTexts_.find(path); it != svgTexts_.end()) return &it->second;
    std::optional<std::string> text = FileText(path);
    if (!text) {
        error = "cannot be read";
        return nullptr;
    }
    return &svgTexts_.emplace(path, std::move(*text)).first->second;
}

SurfacePtr TextureCache::Decode(const SpriteAsset& sprite, int width, int height, int turn, std::string& error) {
    // A PNG ignores the size and turn asked for and comes out as the file has it.
    if (!IsSvg(sprite.path)) {
        SurfacePtr surface(IMG_Load(sprite.path.c_str()));
        if (!surface) error = std::string("cannot be decoded: ") + IMG_GetError();
        return surface;
    }
    const std::string* text = SvgText(sprite.path, error);
    if (!text) return nullptr;
    bool readBack = false;
    SurfacePtr raster =
        RasterWorker::Make(*text, sprite.pixelWidth, sprite.pixelHeight, width, height, turn, readBack, error);
    if (raster) ++(readBack ? readBack_ : rasterised_);
    return raster;
}

void TextureCache::LetRastersCatchUp(double ms) {
    // Waits without making textures; that is left to TakeFinished.
    if (worker_ && !pending_.empty() && ms > 0) worker_->WaitFor(ms);
}

// True means the raster is on its way, now or since an earlier call; false means the file cannot
// be read or drawn and there is nothing to wait for.
bool TextureCache::Post(const SpriteAsset& sprite, int width, int height, int turn, bool settled) {
    if (const auto it = pending_.find(Less::Tuple{sprite.path, width, height, turn}); it != pending_.end()) {
        // One settled request is enough to mark the raster as settled when it arrives, even if a
        // moving one posted it.
        it->second = it->second || settled;
        return true;
    }
    std::string error;
    const std::string* text = broken_.contains(sprite.path) ? nullptr : SvgText(sprite.path, error);
    if (!text) {
        // Keep without pixels goes straight to Insert, which logs the error and marks the file. A
        // file already marked has no new error and is passed over quietly.
        if (!error.empty()) Keep(Unmade(sprite, width, height, turn, std::move(error)));
        return false;
    }
    pending_.emplace(Key{sprite.path, width, height, turn}, settled);
    worker_->Post({sprite.path, sprite.name, text, sprite.pixelWidth, sprite.pixelHeight, width, height, turn});
    return true;
}

void TextureCache::TakeFinished(bool wait, double ms) {
    // Rasters left in `finished_` by earlier frames still have their entry in `pending_`, so this
    // does not return while some are waiting.
    if (!worker_ || pending_.empty()) return;
    if (wait) worker_->Wait();
    worker_->Collect(finished_);
    // A running frame makes as much of the finished rasters' textures as it has the time for, as the ones
    // made so far took; the rest waits for a cheaper frame, so a scene's rasters arriving together do not
    // all land in one frame and none lands on top of a dear one. Past the longest wait a frame takes its
    // share whatever its drawing costs, and one step at least.
    const double start = FrameClock::Now();
    const bool overdue = framesWithoutIntake_ >= kIntakeWaitFrames;
    // A wait lifts the limit. An overdue frame gets at least its special share, even where the
    // drawing has left less than nothing.
    const double allowedMs = wait ? kUnlimitedMs : overdue ? std::max(ms, kIntakeOverdueMs) : ms;
    std::size_t taken = 0;
    int steps = 0;
    for (; taken < finished_.size(); ++taken) {
        RasterWorker::Done& done = finished_[taken];
        // When time runs out in the middle of a raster, `intake_` keeps its half-filled texture
        // and the raster stays first in `finished_`. The next call goes on with the same pair, so
        // neither may be reordered or reset on its own.
        if (!Fill(done, intake_, start, allowedMs, overdue && steps == 0, steps)) break;
        const RasterWorker::Job& job = done.job;
        // Used without a check, as each raster posted has its entry until it is taken here.
        const auto it = pending_.find(Less::Tuple{job.path, job.width, job.height, job.turn});
        const bool settled = it->second;
        pending_.erase(it);
        if (done.surface) ++(done.readBack ? readBack_ : rasterised_);
        // Leaves an empty intake behind for the next raster. The surfaces are given away only
        // after Insert, which still reads their sizes.
        Raster* raster = Insert(done, std::exchange(intake_, {}));
        worker_->Free(std::move(done.surface));
        worker_->Free(std::move(done.solid));
        // The request came before there was a raster to mark, so its flag was kept in `pending_`
        // and is applied now.
        if (raster && settled) {
            raster->settled = true;
            ++settledSizes_;
        }
    }
    finished_.erase(finished_.begin(), finished_.begin() + static_cast<std::ptrdiff_t>(taken));
    // Counts frames in a row in which rasters were waiting and not one step was made; any step, or
    // nothing left waiting, sets it back to 0.
    framesWithoutIntake_ = steps > 0 || finished_.empty() ? 0 : framesWithoutIntake_ + 1;
}

SDL_Texture* TextureCache::Get(const SpriteAsset& sprite, float drawnWidth, float drawnHeight) {
    return FindOrMake(sprite, drawnWidth, drawnHeight, true);
}

SDL_Texture* TextureCache::FindOrMake(const SpriteAsset& sprite, float drawnWidth, float drawnHeight, bool settled,
                                      int turn) {
    if (sprite.path.empty()) return white_.get();
    const bool svg = IsSvg(sprite.path);
    // PNGs have one texture at their own size: the key's size is 0 × 0.
    const auto [width, height] = svg ? RasterSize(drawnWidth, drawnHeight) : std::pair<int, int>{0, 0};
    Raster* raster = textures_.Find(Less::Tuple{sprite.path, width, height, turn});
    // Adopted rasters come before the worker is asked, since their pixels are there already and
    // need no rasterising.
    if (!raster && svg && !adopted_.empty()) raster = TakeAdopted(sprite.path, width, height, turn);
    // A file that cannot be drawn was said once: nothing of it is on its way, so no frame waits for it.
    if (!raster && broken_.contains(sprite.path)) return nullptr;
    if (!raster && svg && worker_ && budget_.limited()) {
        if (!Post(sprite, width, height, turn, settled)) return nullptr;
        ++deferred_;
        return turn == 0 ? Nearest(sprite.path, drawnWidth, drawnHeight) : nullptr;
    }
    if (!raster && svg && pending_.contains(Less::Tuple{sprite.path, width, height, turn})) {
        // Asked for in full while on its way: wait for it rather than make it twice.
        TakeFinished(true);
        raster = textures_.Find(Less::Tuple{sprite.path, width, height, turn});
        // It was taken in but is not there, so it could not be drawn; Insert has logged it.
        if (!raster) return nullptr;
    }
    if (!raster) {
        // Reached by PNGs, by SVGs without a worker and by frames without a limit. When the budget
        // is spent a PNG has nothing to stand in, as its one texture is the missing one.
        if (!budget_.Allow()) {
            ++deferred_;
            return svg && turn == 0 ? Nearest(sprite.path, drawnWidth, drawnHeight) : nullptr;
        }
        raster = Make(sprite, width, height, turn);
        if (!raster) return nullptr;
    }
    // Each SVG raster is counted once, however often it is asked for at rest; PNGs are not
    // counted.
    if (settled && svg && !raster->settled) {
        raster->settled = true;
        ++settledSizes_;
    }
    return raster->texture.get();
}

SDL_Texture* TextureCache::GetMoving(const SpriteAsset& sprite, float drawnWidth, float drawnHeight,
                                     float restWidth, float restHeight) {
    // A PNG has one texture for all sizes, so motion makes no difference to it.
    if (sprite.path.empty() || !IsSvg(sprite.path)) return FindOrMake(sprite, drawnWidth, drawnHeight, false);
    if (SDL_Texture* nearest = Nearest(sprite.path, drawnWidth, drawnHeight)) return nearest;
    // A raster of the sprite on its way will do for a size that moves: a second flickering flame of
    // another size does not ask for one of its own.
    const auto onItsWay = pending_.lower_bound(Less::Tuple{sprite.path, INT_MIN, INT_MIN, INT_MIN});
    if (budget_.limited() && onItsWay != pending_.end() && onItsWay->first.path == sprite.path) {
        ++deferred_;
        return nullptr;
    }
    // Made at the resting size, so the same raster serves once the sprite stops moving.
    return FindOrMake(sprite, restWidth, restHeight, false);
}

std::size_t TextureCache::restlessSprites() const {
    // Keys are in path order: a sprite's rasters lie together.
    std::size_t restless = 0;
    const std::string* path = nullptr;
    bool anySettled = false;
    textures_.ForEach([&](const Key& key, const Raster& raster) {
        // A new path closes the group before it. With a.svg unsettled at one size and settled at
        // another, then b.svg unsettled, a.svg does not count and b.svg does, which gives 1.
        if (!path || *path != key.path) {
            if (path && !anySettled && IsSvg(*path)) ++restless;
            path = &key.path;
            anySettled = false;
        }
        anySettled = anySettled || raster.settled;
    });
    // The last group has no key after it to close it.
    if (path && !anySettled && IsSvg(*path)) ++restless;
    return restless;
}

SDL_Texture* TextureCache::GetTurned(const SpriteAsset& sprite, float drawnWidth, float drawnHeight,
                                     int centidegrees) {
    // The angle is part of the key, so each angle has a raster of its own, and 0 shares the
    // upright one.
    return FindOrMake(sprite, drawnWidth, drawnHeight, true, centidegrees);
}

int TextureCache::TurnSymmetry(const SpriteAsset& sprite) {
    if (const auto it = symmetries_.find(sprite.path); it != symmetries_.end()) return it->second;
    std::string error;
    const std::string* text = IsSvg(sprite.path) ? SvgText(sprite.path, error) : nullptr;
    // A PNG or an unreadable file is remembered as 0, so it is not looked into again on the next
    // call.
    return symmetries_.emplace(sprite.path, text ? SvgRaster::TurnSymmetry(*text) : 0).first->second;
}

bool TextureCache::Opaque(const SpriteAsset& sprite, float drawnWidth, float drawnHeight) {
    if (sprite.path.empty()) return true;  // the white texture, tinted
    const auto [width, height] = IsSvg(sprite.path) ? RasterSize(drawnWidth, drawnHeight) : std::pair<int, int>{0, 0};
    const Raster* raster = textures_.Find(Less::Tuple{sprite.path, width, height, 0});
    return raster && raster->look.opaque;
}

SDL_Texture* TextureCache::GetExisting(const SpriteAsset& sprite, float drawnWidth, float drawnHeight) {
    if (sprite.path.empty() || !IsSvg(sprite.path)) return FindOrMake(sprite, drawnWidth, drawnHeight, false);
    SDL_Texture* nearest = Nearest(sprite.path, drawnWidth, drawnHeight);
    // Counts the miss without asking for the raster; a file known to be broken is not counted, as
    // it will never arrive.
    if (!nearest && !broken_.contains(sprite.path)) ++deferred_;
    return nearest;
}

SDL_Texture* TextureCache::Nearest(const std::string& path, float drawnWidth, float drawnHeight) {
    // Closest in log scale both ways; of two as close, the larger, since shrinking keeps the edges crisp.
    const float wantW = std::log2(std::max(drawnWidth, 1.0f)), wantH = std::log2(std::max(drawnHeight, 1.0f));
    const Key* best = nullptr;
    float bestDistance = 0;
    textures_.ForEachBetween(
        Less::Tuple{path, INT_MIN, INT_MIN, INT_MIN}, Less::Tuple{path, INT_MAX, INT_MAX, INT_MAX},
        [&](const Key& key, const Raster&) {
            if (key.turn != 0) return;
            // Sizes are compared as ratios: for a wanted 100 x 100, both 50 x 50 and 200 x 200 are
            // at distance 2, and the wider one wins. Callers pass SVG paths, whose keys have sides
            // of at least 1, so the logarithm is finite.
            const float d = std::abs(std::log2(static_cast<float>(key.width)) - wantW) +
                            std::abs(std::log2(static_cast<float>(key.height)) - wantH);
            // The small tolerance makes distances that differ by rounding alone count as equal, so
            // the choice does not hang on the order of the keys.
            if (!best || d < bestDistance - 1e-4f ||
                (d <= bestDistance + 1e-4f && key.width > best->width)) {
                best = &key;
                bestDistance = d;
            }
        });
    if (!best) return nullptr;
    return textures_.Find(*best)->texture.get();
}

TextureCache::Raster* TextureCache::Make(const SpriteAsset& sprite, int width, int height, int turn) {
    if (broken_.contains(sprite.path)) return nullptr;
    RasterWorker::Done made = Unmade(sprite, width, height, turn, {});
    made.surface = Decode(sprite, width, height, turn, made.error);
    // This may leave `surface` null even when decoding went well; Insert then reports the missing
    // pixels.
    made.look = TextureLook::Ready(made.surface, made.solid);
    return Keep(std::move(made));
}

// Uses an intake of its own, so a texture TakeFinished has half filled in `intake_` is left alone.
// Without a limit Fill goes through in one call.
TextureCache::Raster* TextureCache::Keep(RasterWorker::Done made) {
    Intake intake;
    int steps = 0;
    Fill(made, intake, FrameClock::Now(), kUnlimitedMs, true, steps);
    return Insert(made, std::move(intake));
}

// True means there is nothing more to do, which includes failure: Insert tells by the missing
// surface or texture. False means the time ran out; `intake` then holds the progress to go on
// from.
bool TextureCache::Fill(RasterWorker::Done& made, Intake& intake, double start, double ms, bool force, int& steps) {
    if (!made.surface) return true;
    while (true) {
        // Measured anew each round from a start shared by all rasters of the frame, so they draw
        // on one allowance. The clock counts seconds, hence the factor.
        const double leftMs = ms - (FrameClock::Now() - start) * 1000;
        if (!intake.texture || intake.rows < made.surface->h) {
            if (!Step(*made.surface, made.warm, intake.texture, intake.rows, leftMs, force)) return false;
            if (!intake.texture) {
                made.error = std::string("no texture: ") + SDL_GetError();
                return true;
            }
        } else if (made.solid && (!intake.solidPart || intake.solidRows < made.solid->h)) {
            if (!Step(*made.solid, made.warmSolid, intake.solidPart, intake.solidRows, leftMs, force)) return false;
            // Without `solid` the loop finds nothing left to fill and ends, so this failure costs
            // the sprite a shortcut, not its picture.
            if (!intake.solidPart) made.solid.reset();  // drawn without its middle apart, as any picture
        } else {
            return true;
        }
        ++steps;
        // Forcing is good for one step: an overdue frame gets ahead a little without taking on the
        // whole raster.
        force = false;
    }
}

// Does one piece of work, either making the empty texture or filling one band of rows. False means
// it would not fit in `ms` and nothing was done. True with a null `texture` means it was tried and
// failed.
bool TextureCache::Step(const SDL_Surface& pixels, WarmMemory::Block& warm, TexturePtr& texture, int& rows,
                        double ms, bool force) {
    constexpr double kMegabyte = 1 << 20;
    const double rowMegabytes = pixels.w * 4.0 / kMegabyte;
    // A cost is learnt from the large ones, which the time a call takes does not drown.
    const auto learn = [](double& msPerMegabyte, double before, double megabytes) {
        const double tookMs = (FrameClock::Now() - before) * 1000;
        // A running average that gives the new measurement a quarter of the weight: from 2 ms a
        // megabyte, a call that took 4 ms for one megabyte moves it to 2.5.
        if (megabytes >= 0.25) msPerMegabyte = 0.75 * msPerMegabyte + 0.25 * tookMs / megabytes;
    };
    const double before = FrameClock::Now();
    if (!texture) {
        const double megabytes = rowMegabytes * pixels.h;
        if (!force && makeMsPerMegabyte_ * megabytes > ms) return false;
        const WarmMemory::Offer offer(warm);
        texture.reset(EmptyReadableTexture(renderer_, pixels.format->format, pixels.w, pixels.h));
        if (!texture) {
            // Another layout (a PNG's, say): made and filled by SDL at once.
            texture.reset(SDL_CreateTextureFromSurface(renderer_, const_cast<SDL_Surface*>(&pixels)));
            // Marks all rows as filled, so Fill does not upload them again.
            rows = pixels.h;
        }
        learn(makeMsPerMegabyte_, before, megabytes);
        return true;
    }
    const int left = pixels.h - rows;
    // The number of rows the time allows. A row 1024 pixels wide is 1/256 megabyte, so at 0.5 ms a
    // megabyte and 1 ms left, 512 rows fit.
    const double fit = ms / (fillMsPerMegabyte_ * rowMegabytes);
    // Comparing before the conversion to int keeps an unlimited time, where `fit` is infinite, out
    // of the cast. A forced step fills at least one row, so a raster gets ahead even with no time
    // left.
    const int band = fit >= left ? left : std::max(static_cast<int>(fit), force ? 1 : 0);
    if (band <= 0) return false;
    const SDL_Rect rect{0, rows, pixels.w, band};
    // Rows are found by `pitch`, which may be larger than the width times four.
    if (SDL_UpdateTexture(texture.get(), &rect, static_cast<const Uint8*>(pixels.pixels) + rows * pixels.pitch,
                          pixels.pitch) != 0) {
        // A texture with rows missing is of no use; its absence tells Fill that the upload failed.
        texture.reset();
        return true;
    }
    rows += band;
    learn(fillMsPerMegabyte_, before, rowMegabytes * band);
    return true;
}

TextureCache::Raster* TextureCache::Insert(RasterWorker::Done& made, Intake intake) {
    const RasterWorker::Job& job = made.job;
    std::string& error = made.error;
    if (!made.surface && error.empty()) error = std::string("no pixels: ") + SDL_GetError();  // dropped when made ready
    TexturePtr& texture = intake.texture;
    if (!made.surface || !texture) {
        // The set is keyed by path, so the first failure at any size or turn logs it, and later
        // requests for the file stop at `broken_` without another try.
        if (broken_.insert(job.path).second)
            Log::Error(job.path + ": sprite \"" + job.name + "\" cannot be drawn: " + error);
        return nullptr;
    }
    ++loads_;
    SetBlendedAndFiltered(texture.get());
    // A 512 x 512 raster counts as 1,048,576 bytes; a solid part of 256 x 256 adds 262,144 below.
    std::size_t bytes = static_cast<std::size_t>(made.surface->w) * static_cast<std::size_t>(made.surface->h) * 4;
    TexturePtr& solidPart = intake.solidPart;
    TextureLook kept = made.look;
    kept.solidPart = made.solid ? solidPart.get() : nullptr;
    if (kept.solidPart) {
        // The solid part needs no blending, so it is copied as it is.
        SDL_SetTextureBlendMode(solidPart.get(), SDL_BLENDMODE_NONE);
        bytes += static_cast<std::size_t>(made.solid->w) * static_cast<std::size_t>(made.solid->h) * 4;
    } else {
        // The area and its texture go together, so a look never names a solid area that has no
        // texture.
        kept.solid = {};
        solidPart.reset();
    }
    Raster& raster = textures_.Insert(Key{job.path, job.width, job.height, job.turn},
                                      Raster{std::move(texture), std::move(solidPart), false, kept}, bytes);
    // Attached after the insertion, because the texture has to point at the look in the stored
    // entry and not at `kept`, which ends with this call.
    raster.look.AttachTo(raster.texture.get());
    return &raster;
}

}  // namespace platform::sdl
