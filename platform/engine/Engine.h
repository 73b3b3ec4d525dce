#pragma once

#include <memory>

#include "platform/ads/AdService.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/engine/EngineConfig.h"
#include "platform/gui/DebugGui.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefsStore.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace platform {

// Everything one running game needs, and the frame loop that drives it. The backend (window or
// headless) owns the engine, feeds `input` between frames and calls Frame once per displayed frame.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine game code reaches through its static helpers (one runs at a time).
    static Engine& Current();
    static bool HasCurrent();

    void Frame(float dt);

    // The window front end plays sound through its own device; headless runs keep the recording one.
    void UseAudioDevice(AudioDevice* device);

    const EngineConfig& config() const { return config_; }

    EngineConfig config_;
    World world;
    Input input;
    AssetDatabase assets;
    PrefsStore prefs;
    TweenRunner tweens;
    Screen screen{config_.screenWidth, config_.screenHeight};
    EventSystem eventSystem;
    SceneManager scenes{world, config_.contentDir, assets};
    ads::AdService ads;
    DebugGui gui;
    // Records every sound action; the device in use unless the front end installs another.
    HeadlessAudioDevice recordedAudio{world.time};
};

}  // namespace platform
