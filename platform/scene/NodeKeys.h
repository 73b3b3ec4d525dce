#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>

namespace platform {

class FieldReader;

// The keys of one JSON object of a scene or prefab file, found in one walk over it. A lookup by name in a
// parsed object compares strings down its tree, and building an object asks its node for a dozen keys;
// here each key of the node is compared once, against a short table, mostly by length alone.
class NodeKeys {
public:
    enum Key {
        kName, kTag, kActive, kTransform, kRect, kComponents, kChildren, kPrefab, kOverrides,  // objects
        kPath, kComponent, kEnabled, kFields, kType,                                       // overrides, components
        kObjects,                                                                          // a scene
        kKeyCount
    };
    // One bit for each key of a set.
    using Set = unsigned;
    template <class... K>
    static constexpr Set Of(K... keys) {
        return ((Set{1} << keys) | ...);
    }

    // `node` is a JSON object and outlives this.
    explicit NodeKeys(const nlohmann::json& node);

    // The value of a key, or null when the node has none.
    const nlohmann::json* Find(Key key) const { return at_[key]; }
    // Reports every key of the node that is not in `allowed`, in the node's order.
    void Check(Set allowed, FieldReader& r) const;

private:
    const nlohmann::json* node_;
    std::array<const nlohmann::json*, kKeyCount> at_{};
    Set present_ = 0;
    bool other_ = false;  // a key none of the above
};

}  // namespace platform
