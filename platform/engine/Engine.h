#pragma once

#include <memory>

#include "platform/ads/MobileAds.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/engine/EngineConfig.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/store/PrefsStore.h"
#include "platform/tween/TweenRunner.h"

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

    const EngineConfig& config() const { return config_; }

    EngineConfig config_;
    World world;
    Input input;
    AssetDatabase assets;
    PrefsStore prefs;
    TweenRunner tweens;
    ads::MobileAds ads;
};

}  // namespace platform
