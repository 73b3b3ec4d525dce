/*
 * Turns a comma-separated list of key=value entries into an AdsConfig, or into an error text at
 * the first bad entry. Parse splits and trims the entries and refuses repeated keys, then Apply
 * checks the range of each value and stores it. Changes are made to a local config, so a caller
 * never gets a half-filled one.
 */
#include "platform/ads/AdsConfig.h"

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <type_traits>

#include "platform/core/StdCompat.h"

namespace platform::ads {
namespace {

// Strips spaces and tabs only. The result is a view into the same text, not a copy.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole text must be a number: "1.5s" stops at the "s" and is refused.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = FromChars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // NaN must be stopped here, since it compares false with everything and would pass the
        // range checks in Apply.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

std::string BadValue(std::string_view key, std::string_view value, std::string_view expected) {
    return "ads config: bad value \"" + std::string(value) + "\" for " + std::string(key) + " (expected " +
           std::string(expected) + ")";
}

// Sets one key; answers the error text, or nothing when the entry was good.
std::optional<std::string> Apply(AdsConfig& config, std::string_view key, std::string_view value) {
    const auto number = ParseNumber<double>(value);
    if (key == "fill") {
        if (!number || *number < 0.0 || *number > 1.0) return BadValue(key, value, "a number from 0 to 1");
        config.fillRate = *number;
    } else if (key == "latency") {
        if (!number || *number < 0.0) return BadValue(key, value, "seconds, 0 or more");
        config.loadLatency = *number;
    } else if (key == "video") {
        if (!number || *number <= 0.0) return BadValue(key, value, "seconds, more than 0");
        config.videoLength = *number;
    } else if (key == "amount") {
        if (!number || *number < 0.0) return BadValue(key, value, "a number, 0 or more");
        config.rewardAmount = *number;
    } else if (key == "seed") {
        // Read again as an unsigned integer, so 1.5 and 4294967296 are refused rather than rounded
        // or wrapped.
        const auto seed = ParseNumber<std::uint32_t>(value);
        if (!seed) return BadValue(key, value, "a whole number from 0 to 4294967295");
        config.seed = *seed;
    } else if (key == "message") {
        // Any text is accepted, including an empty value.
        config.failureMessage = value;
    } else if (key == "reward") {
        config.rewardType = value;
    } else {
        return "ads config: unknown key \"" + std::string(key) +
               "\" (known: fill, latency, message, video, seed, reward, amount)";
    }
    return std::nullopt;
}

}  // namespace

std::variant<AdsConfig, std::string> AdsConfig::Parse(std::string_view text) {
    AdsConfig config;
    std::set<std::string, std::less<>> seen;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto entry = Trim(text.substr(0, comma));
        // Without the npos case, npos + 1 would wrap to 0 and the last entry would be read again.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // Stray commas are harmless, and an empty text gives the defaults.
        if (entry.empty()) continue;

        // Splits at the first equals sign, so "message=a=b" sets the message to "a=b".
        const auto equals = entry.find('=');
        if (equals == std::string_view::npos) {
            return "ads config: expected key=value, found \"" + std::string(entry) + "\"";
        }
        const auto key = Trim(entry.substr(0, equals));
        // Repeating a key is an error even when both values are the same.
        if (!seen.emplace(key).second) return "ads config: \"" + std::string(key) + "\" is given twice";
        if (auto error = Apply(config, key, Trim(entry.substr(equals + 1)))) return *error;
    }
    return config;
}

}  // namespace platform::ads
