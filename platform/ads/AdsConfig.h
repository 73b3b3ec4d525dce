#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform::ads {

// How the simulated ad network behaves. Set from scene data or the command line.
struct AdsConfig {
    double fillRate = 1.0;     // chance that a load fills, 0 to 1
    double loadLatency = 0.5;  // seconds from a load to its answer
    std::string failureMessage = "No fill";
    double videoLength = 15.0;  // seconds of a rewarded video
    std::uint32_t seed = 1;     // the fill draws repeat for the same seed
    std::string rewardType = "coins";
    double rewardAmount = 10.0;

    // Reads "fill=0.5,latency=1.5,seed=3,video=10,message=No fill,reward=coins,amount=10"; keys left out
    // keep their defaults. Values cannot contain commas. On a bad entry the answer is an error text that
    // names the key and value.
    static std::variant<AdsConfig, std::string> Parse(std::string_view text);

    bool operator==(const AdsConfig&) const = default;
};

}  // namespace platform::ads
