/*
 * Applies the JSON properties common to objects, prefab instances and overrides to a live
 * SceneObject. ReadName vets the name separately; ApplyProperties works on an object that exists
 * already and touches just the properties whose keys are present, so it can run several times on
 * one object with later values replacing earlier ones. Each key is read inside a FieldReader
 * scope, which puts the key into the path a problem is reported under.
 */
#include "platform/scene/ObjectNode.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/FieldCodec.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Position, rotation and scale are local to the parent. Values are read straight into the
// transform, so a key left out keeps the value it had.
void ReadTransform(const nlohmann::json& j, Transform& t, FieldReader& r) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string_view key = it.key();
        FieldReader::Scope scope(r, key);
        if (key == "position")
            ReadField(*it, t.localPosition, r);
        else if (key == "rotation")
            ReadField(*it, t.localEulerAngles, r);
        else if (key == "scale")
            ReadField(*it, t.localScale, r);
        else
            r.Problem("unknown transform key '" + it.key() + "'");
    }
}

// Only the keys given change: a new UI object starts at its parent's centre, an instance keeps its
// prefab's placement for the keys it leaves out.
void ReadRect(const nlohmann::json& j, Transform& t, FieldReader& r) {
    // An object that already has a rect skips this, or applying an override with just "size" would
    // also move it to the centre.
    if (!t.rect) {
        t.EnsureRect();
        t.SetAnchoredPosition({0, 0});
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string_view key = it.key();
        FieldReader::Scope scope(r, key);
        if (key == "anchoredPosition") {
            // Rect values are changed through setters, so each is read into a copy that starts
            // from the current value; whatever ReadField leaves alone is written back as it was.
            Vector2 p = t.anchoredPosition();
            ReadField(*it, p, r);
            t.SetAnchoredPosition(p);
        } else if (key == "size") {
            Vector2 size = t.sizeDelta();
            ReadField(*it, size, r);
            t.SetSizeDelta(size);
        } else if (key == "pivot") {
            Vector2 pivot = t.pivot();
            ReadField(*it, pivot, r);
            t.SetPivot(pivot);
        } else if (key == "rotation") {
            ReadField(*it, t.localEulerAngles, r);
        } else if (key == "scale") {
            ReadField(*it, t.localScale, r);
        } else {
            r.Problem("unknown rect key '" + it.key() + "'");
        }
    }
}

}  // namespace

const std::string* ObjectNode::ReadName(const NodeKeys& node, FieldReader& r) {
    const nlohmann::json* const it = node.Find(NodeKeys::kName);
    if (!it) {
        r.Problem("an object needs a \"name\"; it was skipped");
        return nullptr;
    }
    FieldReader::Scope scope(r, "name");
    // The type must be tested first, since get_ref throws on a value of another type.
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        r.Problem("expected a non-empty string, found " + it->dump() + "; the object was skipped");
        return nullptr;
    }
    const std::string& name = it->get_ref<const std::string&>();
    if (name.find('/') != std::string::npos) {
        r.Problem("a name cannot contain '/', which separates the parts of a path; the object was skipped");
        return nullptr;
    }
    // The pointer refers to the string inside the JSON, so it lives as long as that node.
    return &name;
}

void ObjectNode::ApplyProperties(const NodeKeys& node, SceneObject& object, FieldReader& r) {
    if (const nlohmann::json* it = node.Find(NodeKeys::kTag)) {
        FieldReader::Scope scope(r, "tag");
        ReadField(*it, object.tag, r);
    }
    if (const nlohmann::json* it = node.Find(NodeKeys::kActive)) {
        FieldReader::Scope scope(r, "active");
        bool active = object.activeSelf();
        ReadField(*it, active, r);
        object.SetActive(active);
    }
    const nlohmann::json* const transform = node.Find(NodeKeys::kTransform);
    const nlohmann::json* const rect = node.Find(NodeKeys::kRect);
    if (transform && rect) {
        FieldReader::Scope scope(r, "transform");
        r.Problem("an object has either \"transform\" or \"rect\"; \"rect\" was used");
    } else if (transform) {
        FieldReader::Scope scope(r, "transform");
        if (transform->is_object())
            ReadTransform(*transform, object.transform(), r);
        else
            detail::WrongType(r, "object {\"position\", \"rotation\", \"scale\"}", *transform);
    }
    // Not an else branch: with both keys present the first branch just reports, and the rect is
    // still applied here.
    if (rect) {
        FieldReader::Scope scope(r, "rect");
        if (rect->is_object())
            ReadRect(*rect, object.transform(), r);
        else
            detail::WrongType(
                r, "object {\"anchoredPosition\", \"size\", \"pivot\", \"rotation\", \"scale\"}", *rect);
    }
}

}  // namespace platform
