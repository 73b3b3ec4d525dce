#include "platform/engine/Engine.h"

#include <stdexcept>

#include "platform/store/Prefs.h"

namespace platform {
namespace {
Engine* g_engine = nullptr;

PrefsStore OpenPrefs(const EngineConfig& config) {
    return config.prefsFile ? PrefsStore::OpenFile(*config.prefsFile) : PrefsStore::InMemory();
}
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), prefs(OpenPrefs(config_)), ads(config_.ads) {
    if (config_.seed) world.random.InitState(*config_.seed);
    assets.Load(config_.contentDir);
    Prefs::Use(&prefs);
    g_engine = this;
}

Engine::~Engine() {
    if (g_engine == this) g_engine = nullptr;
    Prefs::Use(nullptr);
}

Engine& Engine::Current() {
    if (!g_engine) throw std::logic_error("no engine is running");
    return *g_engine;
}

bool Engine::HasCurrent() { return g_engine != nullptr; }

// One frame, in the order everything in the game relies on. Read this top to bottom.
void Engine::Frame(float dt) {
    // 1. Time: scaled and unscaled steps for everything below.
    world.time.Advance(dt);
    // 2. Input: edges of this frame; then the ads SDK delivers what arrived since the last frame.
    input.BeginFrame();
    ads.Update(world.time.unscaledDeltaTime);
    // 3. Start of components that have not had their first frame.
    world.RunStarts();
    // 4. Update.
    world.RunUpdates();
    // 5. Delayed calls and frame routines that are due.
    world.RunScheduler();
    // 6. Tweens.
    tweens.Update(world.time.deltaTime);
    // 7. LateUpdate.
    world.RunLateUpdates();
    // 8. Destroys requested during this frame.
    world.FlushDestroys();
    // 9. OnGUI.
    world.RunGUI();
}

}  // namespace platform
