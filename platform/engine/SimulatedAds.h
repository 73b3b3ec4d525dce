#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

// Scene data for the simulated ad network: a test scene says how adverts behave (fill, latency, video
// length, seed). A configuration given on the command line wins, so a tester's --ads is never overridden.
class SimulatedAds : public Component {
public:
    float fillRate = 1;
    float loadLatency = 0.5f;
    std::string failureMessage = "No fill";
    float videoLength = 15;
    int seed = 1;

    void Awake() override;
    static void Describe(TypeBuilder<SimulatedAds>& t);
};

}  // namespace platform
