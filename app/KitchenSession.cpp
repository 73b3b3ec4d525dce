#include "app/KitchenSession.h"

#include <iostream>

#include "app/KitchenTypes.h"
#include "framework/common/PelburyGameManager.h"
#include "framework/hub/PelburyGameManagerInit.h"
#include "platform/sdl/RasterStore.h"

using namespace platform;

namespace {

EngineConfig ConfigFrom(const KitchenOptions& o, bool windowed) {
    EngineConfig c;
    c.contentDir = o.contentDir;
    // The window keeps the player's progress; headless runs keep nothing unless asked to.
    if (o.prefsFile) c.prefsFile = *o.prefsFile;
    else if (windowed) c.prefsFile = PrefsStore::DefaultPath();
    c.seed = o.seed;
    c.ads = o.ads;
    c.adsFromCommandLine = o.adsGiven;
    return c;
}

// Loads what the command line named: a scene file, a scene of the manifest, or the manifest's first.
bool LoadStart(Engine& engine, const KitchenOptions& o) {
    if (o.sceneFile) {
        // A file's problems are logged and the rest of it loads, as for a scene of the manifest; only a
        // file that cannot be read at all stops the run.
        const auto problems = engine.scenes.LoadSceneFile(*o.sceneFile);
        const bool loaded = engine.scenes.GetActiveScene().handle != 0;
        if (loaded && !problems.empty())
            std::cerr << "kitchen: " << *o.sceneFile << " has " << problems.size()
                      << " problems (see the log); the rest of it loaded\n";
        return loaded;
    }
    if (o.scene) engine.scenes.LoadScene(*o.scene);
    else if (engine.scenes.manifest().count() > 0) engine.scenes.LoadScene(0);
    engine.scenes.ProcessPending();
    return !o.scene || engine.scenes.GetActiveScene().name == *o.scene;
}

}  // namespace

void StopKitchen::operator()(Engine* engine) const {
    Tovarix::PelburyGameManager::UseInit({});
    delete engine;
}

std::optional<std::filesystem::path> RasterFolder(const KitchenOptions& options, bool windowed) {
    // The window reads back the rasters of earlier runs; headless runs only when told where.
    if (options.rasterCache) return std::filesystem::path(*options.rasterCache);
    if (windowed) return sdl::RasterStore::DefaultFolder();
    return std::nullopt;
}

KitchenEngine StartKitchen(const KitchenOptions& options, bool windowed) {
    RegisterKitchenTypes();
    sdl::RasterStore::Use(RasterFolder(options, windowed));
    // The hub wires its services on first use, once the engine runs.
    Tovarix::PelburyGameManager::UseInit(Tovarix::PelburyGameManagerInit);
    KitchenEngine engine(new Engine(ConfigFrom(options, windowed)));
    if (!LoadStart(*engine, options)) {
        std::cerr << "kitchen: the start scene could not be loaded (see the log above)\n";
        return nullptr;
    }
    return engine;
}
