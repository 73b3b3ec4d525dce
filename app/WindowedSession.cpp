#include "app/WindowedSession.h"

#include <future>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/KitchenSession.h"
#include "platform/engine/Application.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/StartRasters.h"

namespace {

struct Started {
    KitchenEngine engine;
    std::vector<platform::sdl::RasterWorker::Done> rasters;  // for the first frame
};

}  // namespace

int RunWindowed(const KitchenOptions& options) {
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
        auto window = std::make_unique<platform::sdl::SdlWindow>(windowOptions);
        Started started = starting.get();
        if (!started.engine) return 1;
        platform::sdl::SdlApp app(*started.engine, std::move(window), std::move(started.rasters));
        platform::Application::SetLaunchesLinks(true);
        app.Run([&] {
            return platform::Application::quitRequested() || (options.exitWhenDrawn && app.LastFrameComplete());
        });
    } catch (const std::runtime_error& e) {
        std::cerr << "kitchen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
