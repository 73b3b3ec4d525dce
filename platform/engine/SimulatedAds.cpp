/*
 * Copies the ad settings held by a scene component into the engine's ad service when that
 * component wakes, unless the command line has already claimed them.
 */
#include "platform/engine/SimulatedAds.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

void SimulatedAds::Describe(TypeBuilder<SimulatedAds>& t) {
    t.Field("fillRate", &SimulatedAds::fillRate)
        .Field("loadLatency", &SimulatedAds::loadLatency)
        .Field("failureMessage", &SimulatedAds::failureMessage)
        .Field("videoLength", &SimulatedAds::videoLength)
        .Field("seed", &SimulatedAds::seed);
}

void SimulatedAds::Awake() {
    Engine& engine = Engine::Current();
    if (engine.config().adsFromCommandLine) {
        Log::Info("SimulatedAds: the command line's ad settings stay in force");
        return;
    }
    // Starts from the service's current configuration, so a setting without a counterpart here
    // keeps its value.
    ads::AdsConfig config = engine.ads.Config();
    config.fillRate = fillRate;
    config.loadLatency = loadLatency;
    config.failureMessage = failureMessage;
    config.videoLength = videoLength;
    // The scene field is signed, so a negative seed wraps: -1 becomes 4294967295.
    config.seed = static_cast<std::uint32_t>(seed);
    engine.ads.Reconfigure(config);
}

}  // namespace platform
