#include "app/web/BrowserSession.h"

#include <emscripten.h>
#include <spawn.h>

#include <cerrno>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Autoplay.h"
#include "app/KitchenSession.h"
#include "game/shell/CoinsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/SdlApp.h"

namespace {

// Where the page mounts the browser's own storage (IndexedDB) before the game starts.
constexpr const char* kPrefsFile = "/prefs/prefs.db";

struct BrowserGame {
    KitchenEngine engine;
    std::unique_ptr<platform::sdl::SdlApp> app;
    std::unique_ptr<Autoplay> autoplay;  // with ?autoplay, until the bot is done
    std::string scene;
    bool storeChanged = false;
};

// The page's game, for the functions the page calls.
BrowserGame* running = nullptr;

// Tells the page what it waits for: the first frame of each scene, the bot's end.
void TellPage(const char* event, const std::string& detail) {
    EM_ASM({ if (Module.kitchenEvent) Module.kitchenEvent(UTF8ToString($0), UTF8ToString($1)); }, event,
           detail.c_str());
}

// The game only hands over http and https links; they open in a tab of their own, which gets no handle
// on this page.
void OpenInNewTab(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}

// The bot plays one decision a displayed frame, then hands the game back to the player.
void StepBot(BrowserGame& game) {
    const Autoplay::Progress progress = game.autoplay->Step();
    game.app->Show();
    if (progress == Autoplay::Progress::Running) return;
    const int status = game.autoplay->Finish();
    std::cout.flush();
    game.autoplay.reset();
    TellPage("autoplay", status == 0 ? "finished" : "stuck");
}

void Frame(void* arg) {
    BrowserGame& game = *static_cast<BrowserGame*>(arg);
    if (game.autoplay)
        StepBot(game);
    else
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

Autoplay::Options BotOptions(const KitchenOptions& options) {
    Autoplay::Options bot;
    bot.dish = options.autoplayDish;
    bot.allDishes = options.autoplayAllDishes;
    bot.timeLimit = options.autoplayLimit;
    bot.taps = options.autoplayTaps;
    return bot;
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
        window.highDpi = true;  // sharp on phones: the canvas has a pixel for each of the display's
        game->app = std::make_unique<platform::sdl::SdlApp>(*game->engine, window);
    } catch (const std::runtime_error& e) {
        std::cerr << "kitchen: " << e.what() << '\n';
        return 1;
    }
    platform::Application::SetLinkOpener(OpenInNewTab);
    platform::Application::SetLaunchesLinks(true);
    if (options.autoplay) game->autoplay = std::make_unique<Autoplay>(*game->engine, std::cout, BotOptions(options));
    running = game;
    // The browser's frame callback drives the game from here on; main's stack is left behind.
    emscripten_set_main_loop_arg(Frame, game, 0, 1);
    return 0;
}

// The player's coins and stars as the store holds them, for the page (and its tests) to read.
extern "C" EMSCRIPTEN_KEEPALIVE int kitchen_coins() {
    return running ? running->engine->prefs.GetInt("CoinCount", CoinsManager::kStartingCoins) : -1;
}

extern "C" EMSCRIPTEN_KEEPALIVE int kitchen_stars() {
    return running ? running->engine->prefs.GetInt("StarCount", 0) : -1;
}

// A page cannot start programs, and links go to OpenInNewTab: the desktop's opener is never called here,
// but it is linked, and this is what it would get.
extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
    return ENOSYS;
}
