#include "app/WindowedSession.h"

#include <iostream>
#include <stdexcept>

#include "app/KitchenSession.h"
#include "platform/engine/Application.h"
#include "platform/sdl/SdlApp.h"

int RunWindowed(const KitchenOptions& options) {
    auto engine = StartKitchen(options, true);
    if (!engine) return 1;
    try {
        platform::sdl::WindowOptions window;
        window.fullscreen = options.fullscreen;
        platform::sdl::SdlApp app(*engine, window);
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
