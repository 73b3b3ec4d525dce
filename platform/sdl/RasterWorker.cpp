#include "platform/sdl/RasterWorker.h"

#include <chrono>
#include <utility>

#include "platform/sdl/RasterStore.h"
#include "platform/sdl/SvgRaster.h"

namespace platform::sdl {

namespace {

// Room for that many, so that handing the worker a raster to free allocates nothing.
std::vector<SurfacePtr> Room(std::size_t rasters) {
    std::vector<SurfacePtr> room;
    room.reserve(rasters);
    return room;
}

}  // namespace

// Everything the thread uses is made before it starts.
RasterWorker::RasterWorker(bool warmTextures)
    : spent_(Room(16)), freeing_(Room(16)), warmTextures_(warmTextures), thread_([this] { Run(); }) {}

RasterWorker::~RasterWorker() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

SurfacePtr RasterWorker::Make(const std::string& upright, int declaredWidth, int declaredHeight, int width,
                              int height, int turn, bool& readBack, std::string& error) {
    readBack = false;
    // A turned raster is the raster of the turned document, and is kept under that text.
    const std::string turned =
        turn == 0 ? std::string() : SvgRaster::Turned(upright, declaredWidth, declaredHeight, turn / 100.0f, error);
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

void RasterWorker::Post(Job job) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void RasterWorker::Free(SurfacePtr pixels) {
    if (!pixels) return;
    {
        const std::lock_guard lock(mutex_);
        spent_.push_back(std::move(pixels));
    }
    wake_.notify_one();
}

void RasterWorker::Collect(std::vector<Done>& out) {
    const std::lock_guard lock(mutex_);
    for (Done& done : done_) out.push_back(std::move(done));
    done_.clear();
}

void RasterWorker::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

bool RasterWorker::WaitFor(double ms) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double, std::milli>(ms),
                          [this] { return queue_.empty() && !busy_; });
}

void RasterWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty() || !spent_.empty(); });
        if (stop_) return;
        if (!spent_.empty()) {
            freeing_.swap(spent_);  // each keeps its room, so posting one allocates nothing
            lock.unlock();
            freeing_.clear();
            lock.lock();
            continue;
        }
        Done done{std::move(queue_.front()), nullptr, {}, nullptr, false, {}, {}, {}};
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        const Job& j = done.job;
        done.surface =
            Make(*j.svg, j.declaredWidth, j.declaredHeight, j.width, j.height, j.turn, done.readBack, done.error);
        done.look = TextureLook::Ready(done.surface, done.solid);
        if (warmTextures_) {
            const auto pixelBytes = [](const SurfacePtr& s) { return s ? std::size_t(s->w) * std::size_t(s->h) * 4 : 0; };
            done.warm = WarmMemory::Block(pixelBytes(done.surface));
            done.warmSolid = WarmMemory::Block(pixelBytes(done.solid));
        }
        lock.lock();
        busy_ = false;
        done_.push_back(std::move(done));
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace platform::sdl
