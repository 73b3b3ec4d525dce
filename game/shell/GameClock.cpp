#include "game/shell/GameClock.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <utility>

namespace {

constexpr std::string_view kForm = "YYYY-MM-DDTHH:MM:SS";

// The decimal digits at [at, at + count), or nothing when one of them is not a digit (no signs, no blanks).
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

GameClock::TimePoint GameClock::Now() { return source_ ? source_() : std::chrono::system_clock::now(); }

void GameClock::Use(Source source) { source_ = std::move(source); }

std::string GameClock::FormatLocal(TimePoint time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return std::string(text, n);
}

std::optional<GameClock::TimePoint> GameClock::ParseLocal(std::string_view text) {
    if (text.size() != kForm.size()) return std::nullopt;
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        const bool separator = kForm[i] == '-' || kForm[i] == 'T' || kForm[i] == ':';
        if (separator && text[i] != kForm[i]) return std::nullopt;
    }
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    std::tm local{};
    local.tm_year = *year - 1900;
    local.tm_mon = *month - 1;
    local.tm_mday = *day;
    local.tm_hour = *hour;
    local.tm_min = *minute;
    local.tm_sec = *second;
    local.tm_isdst = -1;  // let the time zone say whether summer time applied then
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // The clock counts in units far finer than seconds and reaches only a few centuries either side of
    // 1970; a date beyond that is as unreadable as a malformed one.
    const auto limit = std::chrono::duration_cast<std::chrono::seconds>(TimePoint::duration::max()).count();
    // Compared as 64 bits: where time_t is narrower (the browser build) every date it holds fits.
    const auto seconds = static_cast<std::int64_t>(t);
    if (seconds > limit || seconds < -limit) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}
