#pragma once

#include <string>
#include <variant>

#include "platform/core/Object.h"

namespace platform {

class SceneObject;

// An argument of a call by name: none, int, float, bool, string or an object reference.
using Value = std::variant<std::monostate, int, float, bool, std::string, Ref<SceneObject>>;

std::string DescribeValue(const Value& v);
// One argument as DescribeValue says it, two as "int 3 and string \"x\"".
std::string DescribeValues(const Value& first, const Value& second);

}  // namespace platform
