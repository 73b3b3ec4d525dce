#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/NodeKeys.h"

namespace platform {

class Component;
class SceneFieldReader;
class SceneObject;

// Where the value of one component field comes from: the object's own file, or entry `overrideEntry` of a
// prefab instance's "overrides" around it (-1 for the object's own "fields").
struct FieldSource {
    std::string_view name;  // the key in the file's JSON, which outlives the load
    const nlohmann::json* value;
    SceneFieldReader* reader;
    int overrideEntry = -1;
};

// A prefab being placed: its root's name, tag, active flag and placement from the placing file, and the
// "overrides" entries that reach objects and component fields inside it. The placing file's reader stays at
// the instance's JSON path while the prefab is built, so every override is read and reported there.
class PrefabInstance {
public:
    // `node` is the instance's JSON in the placing file (null for a prefab loaded on its own, which has no
    // overrides). Malformed override entries are reported here. The prefab's name and the root's path
    // outlive the instance (the placing file's JSON, the load's paths), and so does `node`.
    PrefabInstance(std::string_view prefab, std::string_view rootPath, const NodeKeys* node,
                   SceneFieldReader* file);

    std::string_view prefab() const { return prefab_; }

    // Applies the instance's own keys (on its root) and the object overrides that name this object.
    void ApplyToObject(SceneObject& object, std::string_view fullPath);
    // Applies "enabled" overrides of this component and puts overridden field values into `sources`, each
    // replacing an earlier source of the same field.
    void ApplyToComponent(Component& component, std::vector<FieldSource>& sources);
    // Reports the overrides that matched no object or no component.
    void ReportUnmatched();

private:
    struct Override {
        std::size_t index;
        NodeKeys entry;
        std::string_view path;                // relative to the instance's root; "." is the root
        std::string_view component;           // empty when the entry changes the object only
        const SceneObject* object = nullptr;  // the object it applied to
        bool componentFound = false;
    };

    std::string EntryKey(const Override& o) const;

    std::string_view prefab_;
    std::string_view rootPath_;
    const NodeKeys* node_;
    SceneFieldReader* file_;
    std::vector<Override> overrides_;
};

}  // namespace platform
