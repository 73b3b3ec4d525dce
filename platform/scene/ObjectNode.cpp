#include "platform/scene/ObjectNode.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

void ReadTransform(const nlohmann::json& j, Transform& t, FieldReader& r) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        FieldReader::Scope scope(r, it.key());
        if (it.key() == "position")
            ReadField(*it, t.localPosition, r);
        else if (it.key() == "rotation")
            ReadField(*it, t.localEulerAngles, r);
        else if (it.key() == "scale")
            ReadField(*it, t.localScale, r);
        else
            r.Problem("unknown transform key '" + it.key() + "'");
    }
}

// Only the keys given change: a new UI object starts at its parent's centre, an instance keeps its
// prefab's placement for the keys it leaves out.
void ReadRect(const nlohmann::json& j, Transform& t, FieldReader& r) {
    if (!t.rect) {
        t.EnsureRect();
        t.SetAnchoredPosition({0, 0});
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        FieldReader::Scope scope(r, it.key());
        if (it.key() == "anchoredPosition") {
            Vector2 p = t.anchoredPosition();
            ReadField(*it, p, r);
            t.SetAnchoredPosition(p);
        } else if (it.key() == "size") {
            Vector2 size = t.sizeDelta();
            ReadField(*it, size, r);
            t.SetSizeDelta(size);
        } else if (it.key() == "pivot") {
            Vector2 pivot = t.pivot();
            ReadField(*it, pivot, r);
            t.SetPivot(pivot);
        } else if (it.key() == "rotation") {
            ReadField(*it, t.localEulerAngles, r);
        } else if (it.key() == "scale") {
            ReadField(*it, t.localScale, r);
        } else {
            r.Problem("unknown rect key '" + it.key() + "'");
        }
    }
}

}  // namespace

void ObjectNode::CheckKeys(const nlohmann::json& node, std::initializer_list<std::string_view> allowed,
                           FieldReader& r) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        FieldReader::Scope scope(r, it.key());
        r.Problem("unknown key '" + it.key() + "'");
    }
}

const std::string* ObjectNode::ReadName(const nlohmann::json& node, FieldReader& r) {
    const auto it = node.find("name");
    if (it == node.end()) {
        r.Problem("an object needs a \"name\"; it was skipped");
        return nullptr;
    }
    FieldReader::Scope scope(r, "name");
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        r.Problem("expected a non-empty string, found " + it->dump() + "; the object was skipped");
        return nullptr;
    }
    const std::string& name = it->get_ref<const std::string&>();
    if (name.find('/') != std::string::npos) {
        r.Problem("a name cannot contain '/', which separates the parts of a path; the object was skipped");
        return nullptr;
    }
    return &name;
}

void ObjectNode::ApplyProperties(const nlohmann::json& node, SceneObject& object, FieldReader& r) {
    if (const auto it = node.find("tag"); it != node.end()) {
        FieldReader::Scope scope(r, "tag");
        ReadField(*it, object.tag, r);
    }
    if (const auto it = node.find("active"); it != node.end()) {
        FieldReader::Scope scope(r, "active");
        bool active = object.activeSelf();
        ReadField(*it, active, r);
        object.SetActive(active);
    }
    const auto transform = node.find("transform");
    const auto rect = node.find("rect");
    if (transform != node.end() && rect != node.end()) {
        FieldReader::Scope scope(r, "transform");
        r.Problem("an object has either \"transform\" or \"rect\"; \"rect\" was used");
    } else if (transform != node.end()) {
        FieldReader::Scope scope(r, "transform");
        if (transform->is_object())
            ReadTransform(*transform, object.transform(), r);
        else
            detail::WrongType(r, "object {\"position\", \"rotation\", \"scale\"}", *transform);
    }
    if (rect != node.end()) {
        FieldReader::Scope scope(r, "rect");
        if (rect->is_object())
            ReadRect(*rect, object.transform(), r);
        else
            detail::WrongType(
                r, "object {\"anchoredPosition\", \"size\", \"pivot\", \"rotation\", \"scale\"}", *rect);
    }
}

}  // namespace platform
