#include "app/web/BrowserSession.h"

#include <emscripten.h>
#include <spawn.h>

#include <cerrno>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/KitchenSession.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/SdlApp.h"

namespace {

// Where the page mounts the browser's own storage (IndexedDB) before the game starts.
constexpr const char* kPrefsFile = "/prefs/prefs.db";

struct BrowserGame {
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::sdl::SdlApp> app;
    std::string scene;
    bool storeChanged = false;
};

// Tells the page what it waits for: the first frame of each scene.
void TellPage(const char* event, const std::string& detail) {
    EM_ASM({ if (Module.kitchenEvent) Module.kitchenEvent(UTF8ToString($0), UTF8ToString($1)); }, event,
           detail.c_str());
}

void Frame(void* arg) {
    BrowserGame& game = *static_cast<BrowserGame*>(arg);
    game.app->Frame();
    if (const std::string& scene = game.engine->scenes.GetActiveScene().name; scene != game.scene) {
        game.scene = scene;
        TellPage("scene", scene);
    }
    // One write to IndexedDB a frame at most, however many values the frame committed.
    if (game.storeChanged) {
        game.storeChanged = false;
        EM_ASM({ if (Module.kitchenSyncStore) Module.kitchenSyncStore(); });
    }
}

}  // namespace

int RunInBrowser(KitchenOptions options) {
    options.prefsFile = kPrefsFile;
    // Never freed: the browser calls Frame for as long as the page lives.
    auto* game = new BrowserGame;
    game->engine = StartKitchen(options, true);
    if (!game->engine) return 1;
    game->engine->prefs.OnCommitted([game] { game->storeChanged = true; });
    try {
        platform::sdl::WindowOptions window;
        game->app = std::make_unique<platform::sdl::SdlApp>(*game->engine, window);
    } catch (const std::runtime_error& e) {
        std::cerr << "kitchen: " << e.what() << '\n';
        return 1;
    }
    // The browser's frame callback drives the game from here on; main's stack is left behind.
    emscripten_set_main_loop_arg(Frame, game, 0, 1);
    return 0;
}

// A page cannot start programs: the desktop's link opener gets a clear refusal (logged, the link is
// still recorded) instead of a missing symbol.
extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
    return ENOSYS;
}
