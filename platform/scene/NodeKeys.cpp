#include "platform/scene/NodeKeys.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/FieldReader.h"

namespace platform {
namespace {

// In the order of NodeKeys::Key.
constexpr std::string_view kNames[NodeKeys::kKeyCount] = {
    "name", "tag",       "active",  "transform", "rect", "components", "children", "prefab",
    "overrides", "path", "component", "enabled", "fields", "type",     "objects"};

// The key a name is, or kKeyCount for any other name.
NodeKeys::Key Classify(std::string_view name) {
    for (int k = 0; k < NodeKeys::kKeyCount; ++k)
        if (kNames[k] == name) return static_cast<NodeKeys::Key>(k);
    return NodeKeys::kKeyCount;
}

}  // namespace

NodeKeys::NodeKeys(const nlohmann::json& node) : node_(&node) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        const Key key = Classify(it.key());
        if (key == kKeyCount) {
            other_ = true;
            continue;
        }
        at_[key] = &*it;
        present_ |= Set{1} << key;
    }
}

void NodeKeys::Check(Set allowed, FieldReader& r) const {
    if (!other_ && (present_ & ~allowed) == 0) return;
    for (auto it = node_->begin(); it != node_->end(); ++it) {
        const Key key = Classify(it.key());
        if (key != kKeyCount && (allowed & (Set{1} << key))) continue;
        FieldReader::Scope scope(r, it.key());
        r.Problem("unknown key '" + it.key() + "'");
    }
}

}  // namespace platform
