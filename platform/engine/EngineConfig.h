#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/ads/AdsConfig.h"

namespace platform {

struct EngineConfig {
    std::filesystem::path contentDir = "content";
    // Empty: an in-memory store (tests, scenario runs); otherwise the preference file to open.
    std::optional<std::filesystem::path> prefsFile;
    std::optional<std::uint32_t> seed;
    int screenWidth = 1280;
    int screenHeight = 720;
    ads::AdsConfig ads;
    bool adsFromCommandLine = false;  // then scene data does not change the ad settings
};

}  // namespace platform
