/*
 * Cuts the text at each dash and reads every part as an int, all or nothing.
 */
#include "game/shell/DashNumbers.h"

#include <charconv>

std::optional<std::vector<int>> DashNumbers::Parse(std::string_view text) {
    std::vector<int> numbers;
    while (true) {
        const std::size_t dash = text.find('-');
        const std::string_view part = text.substr(0, dash);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill its part, so "3x", "1--2" and a trailing dash all give nothing.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        numbers.push_back(value);
        if (dash == std::string_view::npos) return numbers;
        text.remove_prefix(dash + 1);
    }
}
