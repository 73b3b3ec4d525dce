#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

class FieldReader;
class SceneObject;

// The parts of an object's JSON that scene objects, prefab instances and their overrides share.
class ObjectNode {
public:
    // Reports every key of `node` that is not in `allowed`.
    static void CheckKeys(const nlohmann::json& node, std::initializer_list<std::string_view> allowed,
                          FieldReader& r);
    // The object's "name", in the node; null (and a problem) when it is missing or cannot be part of a path.
    static const std::string* ReadName(const nlohmann::json& node, FieldReader& r);
    // Applies whichever of "tag", "active", "transform" and "rect" the node has.
    static void ApplyProperties(const nlohmann::json& node, SceneObject& object, FieldReader& r);
};

}  // namespace platform
