#include "platform/engine/Engine.h"

#include <stdexcept>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiFades.h"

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
    AudioDevice::Use(&recordedAudio);
    DebugGui::Use(&gui);
    g_engine = this;
}

Engine::~Engine() {
    if (g_engine == this) g_engine = nullptr;
    DebugGui::Use(nullptr);
    AudioDevice::Use(nullptr);
    Prefs::Use(nullptr);
}

void Engine::UseAudioDevice(AudioDevice* device) {
    AudioDevice* next = device ? device : &recordedAudio;
    if (next == AudioDevice::Current()) return;
    AudioDevice::Use(next);
    // What already plays (the music a scene started on its first frame) goes on the new device.
    std::vector<const Transform*> open;
    for (const SceneObject* root : world.roots()) open.push_back(&root->transform());
    while (!open.empty()) {
        const Transform* t = open.back();
        open.pop_back();
        for (const auto& c : t->gameObject().components())
            if (const auto* source = dynamic_cast<const AudioSource*>(c.get()); source && source->isActiveAndEnabled())
                source->HandTo(*next);
        for (const SceneObject* child : t->children()) open.push_back(&child->transform());
    }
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
    // 2. Input: edges of this frame, routed to the UI as pointer events; then the ads SDK delivers
    //    what arrived since the last frame.
    input.BeginFrame();
    eventSystem.Process(input, world);
    ads.Update(world.time.unscaledDeltaTime);
    // 3. Start of components that have not had their first frame.
    world.RunStarts();
    // 4. Update.
    world.RunUpdates();
    // 5. Delayed calls and frame routines that are due.
    world.RunScheduler();
    // 6. Tweens, then the UI's alpha cross-fades (some of which ignore the time scale).
    tweens.Update(world.time.deltaTime);
    UiFades::Update(world, world.time.deltaTime, world.time.unscaledDeltaTime);
    // 7. LateUpdate.
    world.RunLateUpdates();
    // 8. Destroys requested during this frame.
    world.FlushDestroys();
    // 9. Scene loads asked for during this frame.
    scenes.ProcessPending();
    // 10. OnGUI: the debug GUI is recorded here and drawn by the front end with the next frame.
    gui.BeginFrame();
    world.RunGUI();
    gui.EndFrame();
}

}  // namespace platform
