/*
 * Indexes the known keys of one JSON object so that later lookups are plain array reads. The
 * constructor walks the node once, turns each key into an enum value through Classify, and records
 * a pointer and a bit for it. Check compares the bits with the allowed set and walks the node
 * again only when something has to be reported.
 */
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

// The key a name is, or kKeyCount for any other name. Names of one length differ in their first letter, so
// a name is compared in full with one entry at most.
NodeKeys::Key Classify(std::string_view name) {
    // The length and first letter only pick a candidate; the full compare here rejects the rest,
    // so "tab" picks kTag and comes out as kKeyCount.
    const auto is = [name](NodeKeys::Key key) { return name == kNames[key] ? key : NodeKeys::kKeyCount; };
    switch (name.size()) {
        case 3: return is(NodeKeys::kTag);
        case 4:
            switch (name[0]) {
                case 'n': return is(NodeKeys::kName);
                case 'p': return is(NodeKeys::kPath);
                case 'r': return is(NodeKeys::kRect);
                case 't': return is(NodeKeys::kType);
            }
            break;
        case 6:
            switch (name[0]) {
                case 'a': return is(NodeKeys::kActive);
                case 'f': return is(NodeKeys::kFields);
                case 'p': return is(NodeKeys::kPrefab);
            }
            break;
        case 7: return is(name[0] == 'e' ? NodeKeys::kEnabled : NodeKeys::kObjects);
        case 8: return is(NodeKeys::kChildren);
        case 9:
            switch (name[0]) {
                case 'c': return is(NodeKeys::kComponent);
                case 'o': return is(NodeKeys::kOverrides);
                case 't': return is(NodeKeys::kTransform);
            }
            break;
        case 10: return is(NodeKeys::kComponents);
    }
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
        // Points into the caller's JSON, so that object must stay unchanged while this index is
        // used.
        at_[key] = &*it;
        present_ |= Set{1} << key;
    }
}

void NodeKeys::Check(Set allowed, FieldReader& r) const {
    // A key outside the table sets no bit, so other_ has to be tested besides the mask.
    if (!other_ && (present_ & ~allowed) == 0) return;
    for (auto it = node_->begin(); it != node_->end(); ++it) {
        const Key key = Classify(it.key());
        if (key != kKeyCount && (allowed & (Set{1} << key))) continue;
        FieldReader::Scope scope(r, it.key());
        r.Problem("unknown key '" + it.key() + "'");
    }
}

}  // namespace platform
