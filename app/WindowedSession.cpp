#include "app/WindowedSession.h"

#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/KitchenSession.h"
#include "platform/engine/Application.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlWindow.h"

int RunWindowed(const KitchenOptions& options) {
    // The engine starts (the store opened, the start scene built) on another thread while this one opens
    // SDL's video, the window and its renderer, most of a start's time: the engine touches no SDL, and
    // SDL's video stays on the main thread.
    std::future<KitchenEngine> starting = std::async(std::launch::async, StartKitchen, std::cref(options), true);
    try {
        platform::sdl::WindowOptions windowOptions;
        windowOptions.fullscreen = options.fullscreen;
        auto window = std::make_unique<platform::sdl::SdlWindow>(windowOptions);
        KitchenEngine engine = starting.get();
        if (!engine) return 1;
        platform::sdl::SdlApp app(*engine, std::move(window));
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
