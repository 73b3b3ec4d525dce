#pragma once

#include <string>
#include <vector>

#include "platform/core/Threads.h"
#include "platform/sdl/JobThread.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextureLook.h"
#include "platform/sdl/WarmMemory.h"

namespace platform::sdl {

// Makes SVG rasters off the main thread, so that a large one (a full-screen background takes 30-50 ms in
// software) never lands in a drawn frame. It only makes pixels: textures belong to the renderer's thread,
// and the texture cache turns the pixels into textures when it collects them. A build without threads
// (the browser's) has no worker, and the cache rasterises within each frame's budget instead.
class RasterWorker {
public:
    static constexpr bool kAvailable = kHaveThreads;

    struct Job {
        std::string path, name;  // the sprite's file and name
        const std::string* svg;  // the cache's copy of the file's text; it outlives the worker
        int declaredWidth, declaredHeight, width, height;
        int turn = 0;  // centidegrees clockwise
    };
    struct Done {
        Job job;
        SurfacePtr surface;  // null on failure, with `error` set
        TextureLook look;    // of `surface`, looked at here rather than on the main thread
        SurfacePtr solid;    // the pixels of `look.solid`, or null
        bool readBack = false;
        std::string error;
        // Memory made warm here for the textures of `surface` and `solid`, when the worker was asked for it.
        WarmMemory::Block warm, warmSolid;
    };

    // `warmTextures`: whether the textures are made on the software renderer, whose pixels come from
    // SDL's allocator: then each raster comes with warm memory for them (WarmMemory).
    explicit RasterWorker(bool warmTextures = false);

    // The raster of `svg` at `width` × `height`: read back from the raster store when it has it, else
    // rasterised and kept there. Used by the worker and, without one, by the cache itself.
    // A `turn` (centidegrees) makes the raster of the drawing turned that far clockwise.
    static SurfacePtr Make(const std::string& svg, int declaredWidth, int declaredHeight, int width, int height,
                           int turn, bool& readBack, std::string& error);

    void Post(Job job) { jobs_.Post(std::move(job)); }
    // Frees the pixels of a raster taken in on the worker's thread: giving a large one's memory back to
    // the system took up to 0.9 ms of a frame.
    void Free(SurfacePtr pixels) {
        if (pixels) jobs_.Free(std::move(pixels));
    }
    // Moves what is finished to `out`, in the order it was posted, without waiting.
    void Collect(std::vector<Done>& out) { jobs_.Collect(out); }
    // Waits until every job posted so far is finished.
    void Wait() { jobs_.Wait(); }
    // The same, for at most `ms` milliseconds; true when nothing is left to do.
    bool WaitFor(double ms) { return jobs_.WaitFor(ms); }

private:
    Done Run(Job& job) const;

    const bool warmTextures_;
    JobThread<Job, Done, SurfacePtr> jobs_;  // last: it starts once everything it uses is there
};

}  // namespace platform::sdl
