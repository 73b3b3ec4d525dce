#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// "Now" for the game, and the one text form dates are stored in: local date and time to the second,
// "2026-12-23T09:00:00", whatever the device's language or region. Tests put their own clock in.
class GameClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    static TimePoint Now();
    // An empty source goes back to the system clock.
    static void Use(Source source);

    static std::string FormatLocal(TimePoint time);
    // Nothing for text that is not exactly that form, names no real date and time, or lies beyond what a
    // TimePoint holds.
    static std::optional<TimePoint> ParseLocal(std::string_view text);

private:
    static inline Source source_;
};
