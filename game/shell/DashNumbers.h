#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Whole numbers that scene data writes joined by "-": a recipe's ingredients "0-3-5", a pack "5-20".
class DashNumbers {
public:
    // Nothing when a part is not a decimal integer; the caller names what it was reading.
    static std::optional<std::vector<int>> Parse(std::string_view text);
};
