#pragma once

#include <string>

#include "platform/scene/NodeKeys.h"

namespace platform {

class FieldReader;
class SceneObject;

// The parts of an object's JSON that scene objects, prefab instances and their overrides share.
class ObjectNode {
public:
    // The keys each kind of node may have.
    static constexpr NodeKeys::Set kObjectKeys =
        NodeKeys::Of(NodeKeys::kName, NodeKeys::kTag, NodeKeys::kActive, NodeKeys::kTransform, NodeKeys::kRect,
                     NodeKeys::kComponents, NodeKeys::kChildren);
    static constexpr NodeKeys::Set kInstanceKeys =
        NodeKeys::Of(NodeKeys::kPrefab, NodeKeys::kName, NodeKeys::kTag, NodeKeys::kActive, NodeKeys::kTransform,
                     NodeKeys::kRect, NodeKeys::kOverrides, NodeKeys::kChildren);
    static constexpr NodeKeys::Set kOverrideKeys =
        NodeKeys::Of(NodeKeys::kPath, NodeKeys::kTag, NodeKeys::kActive, NodeKeys::kTransform, NodeKeys::kRect,
                     NodeKeys::kComponent, NodeKeys::kEnabled, NodeKeys::kFields);
    static constexpr NodeKeys::Set kComponentKeys = NodeKeys::Of(NodeKeys::kType, NodeKeys::kEnabled, NodeKeys::kFields);

    // The object's "name", in the node; null (and a problem) when it is missing or cannot be part of a path.
    static const std::string* ReadName(const NodeKeys& node, FieldReader& r);
    // Applies whichever of "tag", "active", "transform" and "rect" the node has.
    static void ApplyProperties(const NodeKeys& node, SceneObject& object, FieldReader& r);
};

}  // namespace platform
