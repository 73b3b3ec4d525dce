#pragma once

#include <string_view>

namespace platform::ads {

enum class AdPosition { Top, Bottom };

// The full-width banner whose height follows the screen: the only size the game asks for.
enum class AdSize { FullWidth };

enum class AdFormat { Banner, Interstitial, RewardedVideo };

// What covers the game, if anything.
enum class FullScreenAd { None, Interstitial, RewardedVideo };

inline std::string_view FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::RewardedVideo:
            return "rewarded video";
    }
    return "advert";
}

// Game time is summed from frame steps; the tolerance lets a latency that is a whole number of fixed
// steps complete on that step instead of one frame late.
inline constexpr double kTimeTolerance = 1e-9;

}  // namespace platform::ads
