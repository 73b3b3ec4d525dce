#include "app/HeadlessSession.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/KitchenTypes.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/headless/ScenarioRunner.h"

using namespace platform;

namespace {

EngineConfig ConfigFrom(const KitchenOptions& o) {
    EngineConfig c;
    c.contentDir = o.contentDir;
    if (o.prefsFile) c.prefsFile = *o.prefsFile;  // headless runs keep nothing unless asked to
    c.seed = o.seed;
    c.ads = o.ads;
    return c;
}

// Loads what the command line named; false (and a message) when it cannot.
bool LoadStart(Engine& engine, const KitchenOptions& o) {
    if (o.sceneFile) {
        const auto problems = engine.scenes.LoadSceneFile(*o.sceneFile);
        return problems.empty();
    }
    if (o.scene) {
        engine.scenes.LoadScene(*o.scene);
    } else if (engine.scenes.manifest().count() > 0) {
        engine.scenes.LoadScene(0);
    }
    engine.scenes.ProcessPending();
    return !o.scene || engine.scenes.GetActiveScene().name == *o.scene;
}

}  // namespace

int RunHeadless(const KitchenOptions& options) {
    RegisterKitchenTypes();
    Engine engine(ConfigFrom(options));
    if (!LoadStart(engine, options)) {
        std::cerr << "kitchen: the start scene could not be loaded\n";
        return 1;
    }
    if (!options.script) {
        std::cerr << "kitchen: --headless needs --script\n";
        return 2;
    }
    std::ifstream file(*options.script);
    if (!file) {
        std::cerr << "kitchen: cannot read " << *options.script << '\n';
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    ScenarioRunner runner(engine, std::cout);
    return runner.Run(ScenarioScript::Parse(text.str()));
}
