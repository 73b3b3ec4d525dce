#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "game/ads/CG_MediationHandler.h"
#include "platform/ads/AdsConfig.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

// An engine with no content and the simulated ads SDK answering every load after half a second.
class AdsTestScene {
public:
    static constexpr double kLatency = 0.5;

    explicit AdsTestScene(double fill = 1.0, double rewardAmount = 10.0)
        : engine(Config(fill, rewardAmount)) {
        platform::Log::SetStderr(false);
    }

    template <class T>
    T& Add(const std::string& name) {
        return engine.world.CreateObject(name).AddComponent<T>();
    }
    CG_MediationHandler& AddMediationHandler() { return Add<CG_MediationHandler>("MediationHandler"); }

    void Run(double seconds) {
        for (long i = std::lround(seconds * 60); i > 0; --i) engine.Frame(1.0f / 60);
    }
    // Long enough for every pending load to be answered and its events delivered.
    void Settle() { Run(kLatency + 0.1); }

    long Requests(platform::ads::AdFormat format) const {
        const auto& all = engine.ads.Requests();
        return std::count_if(all.begin(), all.end(), [format](const auto& r) { return r.format == format; });
    }

    platform::LogCapture log;
    platform::Engine engine;

private:
    static platform::EngineConfig Config(double fill, double rewardAmount) {
        platform::EngineConfig config;
        config.contentDir = "/nonexistent-content";
        config.ads.fillRate = fill;
        config.ads.loadLatency = kLatency;
        config.ads.rewardAmount = rewardAmount;
        return config;
    }
};
