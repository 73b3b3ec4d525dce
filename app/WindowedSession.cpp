#include "app/WindowedSession.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/KitchenSession.h"
#include "platform/engine/Application.h"
#include "platform/sdl/RasterStore.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/StartLibraries.h"
#include "platform/sdl/StartRasters.h"

namespace {

struct Started {
    KitchenEngine engine;
    std::vector<platform::sdl::RasterWorker::Done> rasters;  // for the first frame
};

// Ends the process at once. What the player keeps is on disk by then: the store commits every change as it
// is made, and it has been closed. What is left (the window, its GL context and the driver's threads, the
// sound device, every library's exit handlers) the system frees with the process; taken down piece by
// piece it cost every quit 25-30 ms (the window and GL 10-12 ms, the libraries' exit handlers, most of
// them the GL driver's, 15 ms), and an open sound device more.
[[noreturn]] void EndProcess(int status) {
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

int RunWindowed(const KitchenOptions& options) {
    // What the last start's window loaded by itself (its GL driver) is loaded beside SDL's video start.
    const std::vector<std::string> loaded = platform::sdl::StartLibraries::Loaded();
    const std::optional<std::filesystem::path> rasterFolder = RasterFolder(options, true);
    std::future<void> preloading = std::async(std::launch::async, [&rasterFolder] {
        if (rasterFolder) platform::sdl::StartLibraries::Load(platform::sdl::RasterStore(*rasterFolder));
    });
    // The engine starts (the store opened, the start scene built) and the rasters of the start scene's
    // first frame are read back on another thread while this one opens SDL's video, the window and its
    // renderer, most of a start's time: the engine touches no SDL, and SDL's video stays on the main thread.
    std::future<Started> starting = std::async(std::launch::async, [&options] {
        Started started{StartKitchen(options, true), {}};
        if (started.engine)
            started.rasters = platform::sdl::StartRasters::Read(started.engine->scenes.GetActiveScene().name);
        return started;
    });
    try {
        platform::sdl::WindowOptions windowOptions;
        windowOptions.fullscreen = options.fullscreen;
        // The libraries loaded beside SDL's video start are the renderer's own: it waits for them.
        windowOptions.beforeRenderer = [&preloading] { preloading.wait(); };
        auto window = std::make_unique<platform::sdl::SdlWindow>(windowOptions);
        const std::vector<std::string> windowLoaded = platform::sdl::StartLibraries::Loaded();
        Started started = starting.get();
        if (!started.engine) return 1;
        platform::sdl::SdlApp app(*started.engine, std::move(window), std::move(started.rasters));
        platform::Application::SetLaunchesLinks(true);
        app.Run([&] {
            return platform::Application::quitRequested() || (options.exitWhenDrawn && app.LastFrameComplete());
        });
        app.Leave();
        if (const platform::sdl::RasterStore* store = platform::sdl::RasterStore::Current())
            platform::sdl::StartLibraries::Note(*store, loaded, windowLoaded);
        started.engine.reset();  // the store closed
        EndProcess(0);
    } catch (const std::runtime_error& e) {
        std::cerr << "kitchen: " << e.what() << '\n';
        return 1;
    }
}
