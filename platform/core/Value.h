#pragma once

#include <string>
#include <variant>

#include "platform/core/Object.h"

namespace platform {

class SceneObject;

// An argument of a call by name: none, int, float, bool, string or an object reference.
using Value = std::variant<std::monostate, int, float, bool, std::string, Ref<SceneObject>>;

std::string DescribeValue(const Value& v);

}  // namespace platform
