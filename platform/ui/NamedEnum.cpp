#include "platform/ui/NamedEnum.h"

#include <string>

namespace platform::detail {

bool ReadNamedEnum(const nlohmann::json& j, std::span<const char* const> names, int& out, FieldReader& r) {
    std::string choices;
    for (const char* n : names) choices += (choices.empty() ? "" : ", ") + std::string(n);
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (s == names[i]) {
                out = static_cast<int>(i);
                return true;
            }
        }
        r.Problem("unknown value '" + s + "' (expected one of " + choices + ")");
        return false;
    }
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < static_cast<int>(names.size())) {
        out = j.get<int>();
        return true;
    }
    r.Problem("expected one of " + choices + ", found " + j.dump());
    return false;
}

}  // namespace platform::detail
