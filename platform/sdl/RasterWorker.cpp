/*
 * Turns one job into finished pixels: Run, called on the job thread, has Make read or rasterise
 * the picture, then examines the result and, if asked, prepares memory for its textures. Make
 * keeps no state of its own beyond the shared store, so it can also be called without a worker.
 */
#include "platform/sdl/RasterWorker.h"

#include <utility>

#include "platform/sdl/RasterStore.h"
#include "platform/sdl/SvgRaster.h"

namespace platform::sdl {

// Room for 16 spent rasters, so that handing the worker one to free allocates nothing.
RasterWorker::RasterWorker(bool warmTextures)
    : warmTextures_(warmTextures), jobs_([this](Job& job) { return Run(job); }, 16) {}

SurfacePtr RasterWorker::Make(const std::string& upright, int declaredWidth, int declaredHeight, int width,
                              int height, int turn, bool& readBack, std::string& error) {
    readBack = false;
    // A turned raster is the raster of the turned document, and is kept under that text.
    const std::string turned =
        turn == 0 ? std::string() : SvgRaster::Turned(upright, declaredWidth, declaredHeight, turn / 100.0f, error);
    // Stops here on a failed turn, before an empty document could be looked up or rasterised; a
    // `turn` of 1250 was passed on as 12.5 degrees.
    if (turn != 0 && turned.empty()) return nullptr;
    const std::string& svg = turn == 0 ? upright : turned;
    RasterStore* store = RasterStore::Current();
    if (store) {
        if (SurfacePtr kept = store->Load(svg, width, height)) {
            readBack = true;
            return kept;
        }
    }
    SurfacePtr raster = SvgRaster::Rasterise(svg, declaredWidth, declaredHeight, width, height, error);
    if (raster && store) store->Save(svg, *raster);
    return raster;
}

RasterWorker::Done RasterWorker::Run(Job& job) const {
    // The job is moved into the result first, so from here on it is read through `j`, not `job`.
    Done done{std::move(job), nullptr, {}, nullptr, false, {}, {}, {}};
    const Job& j = done.job;
    done.surface = Make(*j.svg, j.declaredWidth, j.declaredHeight, j.width, j.height, j.turn, done.readBack, done.error);
    done.look = TextureLook::Ready(done.surface, done.solid);
    if (warmTextures_) {
        // Four bytes a pixel, so 1920 × 1080 asks for 8,294,400; a null surface counts as 0.
        const auto pixelBytes = [](const SurfacePtr& s) { return s ? std::size_t(s->w) * std::size_t(s->h) * 4 : 0; };
        done.warm = WarmMemory::Block(pixelBytes(done.surface));
        done.warmSolid = WarmMemory::Block(pixelBytes(done.solid));
    }
    return done;
}

}  // namespace platform::sdl
