#pragma once

#include <nlohmann/json.hpp>
#include <span>

#include "platform/core/FieldReader.h"

namespace platform::detail {

// Reads an enumeration from scene data as one of `names` (the values in order) or as its integer value.
// False, with the problem reported, when it is neither.
bool ReadNamedEnum(const nlohmann::json& j, std::span<const char* const> names, int& out, FieldReader& r);

}  // namespace platform::detail
