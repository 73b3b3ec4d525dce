#include <iostream>

#include "app/ContentCheck.h"
#include "app/HeadlessSession.h"
#include "app/KitchenOptions.h"
#include "app/WindowedSession.h"
#include "platform/core/Log.h"
#include "platform/sdl/WarmMemory.h"

int main(int argc, char** argv) {
    // Before any thread: textures of finished rasters get memory the raster worker has made warm.
    platform::sdl::WarmMemory::Install();
    KitchenOptions options;
    if (auto exit = ParseKitchenOptions(argc, argv, options)) return *exit;
    if (options.checkContent) {
        platform::Log::SetStderr(false);  // each problem is printed once, below
        return CheckContent(options.contentDir, std::cout) == 0 ? 0 : 1;
    }
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}
