/*
 * Turns a JSON string or unsigned integer into an index into a list of names; on failure it
 * reports a problem and leaves the output untouched.
 */
#include "platform/ui/NamedEnum.h"

#include <cstdint>
#include <string>

namespace platform::detail {

bool ReadNamedEnum(const nlohmann::json& j, std::span<const char* const> names, int& out, FieldReader& r) {
    std::string choices;
    for (const char* n : names) choices += (choices.empty() ? "" : ", ") + std::string(n);
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The match is exact, case included, and the position is the value: with FillMethod's
        // names, "Vertical" gives 1.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (s == names[i]) {
                out = static_cast<int>(i);
                return true;
            }
        }
        r.Problem("unknown value '" + s + "' (expected one of " + choices + ")");
        return false;
    }
    // Compared at full width, so a huge number is not cut down to a valid one.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() < names.size()) {
        out = static_cast<int>(j.get<std::uint64_t>());
        return true;
    }
    // Negative numbers, fractions, other JSON types and indices past the end come here; with three
    // names, 3 is already too large.
    r.Problem("expected one of " + choices + ", found " + j.dump());
    return false;
}

}  // namespace platform::detail
