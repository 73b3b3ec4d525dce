/*
 * Carries the changes a placing file makes to a prefab while that prefab is being built. The
 * constructor checks the "overrides" list and keeps the well-formed entries; ApplyToObject then
 * matches entries to objects by path and remembers the match in the entry. ApplyToComponent relies
 * on that match, so it has to come after ApplyToObject for the same object, and ReportUnmatched
 * belongs after the whole prefab is built, when an entry without a match is known to be wrong.
 */
#include "platform/scene/PrefabInstance.h"

#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/ObjectNode.h"
#include "platform/scene/ObjectPaths.h"
#include "platform/scene/SceneFieldReader.h"

namespace platform {

PrefabInstance::PrefabInstance(std::string_view prefab, std::string_view rootPath, const NodeKeys* node,
                               SceneFieldReader* file)
    : prefab_(prefab), rootPath_(rootPath), node_(node), file_(file) {
    if (!node_) return;
    const nlohmann::json* const list = node_->Find(NodeKeys::kOverrides);
    if (!list) return;
    FieldReader& r = *file_;
    FieldReader::Scope scope(r, "overrides");
    if (!list->is_array()) {
        detail::WrongType(r, "array of overrides", *list);
        return;
    }
    overrides_.reserve(list->size());
    // An entry with a wrong type is reported and dropped, so ReportUnmatched does not mention it a
    // second time.
    for (std::size_t i = 0; i < list->size(); ++i) {
        FieldReader::Scope at(r, i);
        const nlohmann::json& entry = (*list)[i];
        if (!entry.is_object()) {
            detail::WrongType(r, "override object", entry);
            continue;
        }
        // The index is the place in the JSON list, not in overrides_: if entry 0 is dropped, entry
        // 1 still reports as overrides/1. Path "." stands until a "path" key replaces it, so an
        // entry without one changes the root.
        Override o{i, NodeKeys(entry), ".", "", nullptr, false};
        o.entry.Check(ObjectNode::kOverrideKeys, r);
        if (const nlohmann::json* p = o.entry.Find(NodeKeys::kPath)) {
            if (!p->is_string()) {
                FieldReader::Scope s(r, "path");
                detail::WrongType(r, "string (a path inside the prefab)", *p);
                continue;
            }
            o.path = p->get_ref<const std::string&>();
        }
        if (const nlohmann::json* c = o.entry.Find(NodeKeys::kComponent)) {
            if (!c->is_string()) {
                FieldReader::Scope s(r, "component");
                detail::WrongType(r, "string (a component type)", *c);
                continue;
            }
            o.component = c->get_ref<const std::string&>();
        } else if (o.entry.Find(NodeKeys::kFields) || o.entry.Find(NodeKeys::kEnabled)) {
            r.Problem("\"fields\" and \"enabled\" need \"component\", the type they belong to");
            continue;
        }
        if (const nlohmann::json* f = o.entry.Find(NodeKeys::kFields); f && !f->is_object()) {
            FieldReader::Scope s(r, "fields");
            detail::WrongType(r, "object of field values", *f);
            continue;
        }
        overrides_.push_back(std::move(o));
    }
}

std::string PrefabInstance::EntryKey(const Override& o) const {
    return "overrides/" + std::to_string(o.index);
}

void PrefabInstance::ApplyToObject(SceneObject& object, std::string_view fullPath) {
    // With the root at "Canvas/Book", the object "Canvas/Book/Cover" is matched as "Cover" and the
    // root itself as ".".
    const std::string_view path = PathBelow(rootPath_, fullPath);
    // The instance's own keys go first, so an override with path "." has the last word on the
    // root.
    if (node_ && path == ".") ObjectNode::ApplyProperties(*node_, object, *file_);
    for (Override& o : overrides_) {
        if (o.path != path) continue;
        // Several objects can share a path; the first one, the one a reference would reach, is overridden.
        if (o.object) continue;
        // Recorded even when the entry is only about a component, because ApplyToComponent finds
        // its entries through this pointer.
        o.object = &object;
        FieldReader::Scope overrides(*file_, "overrides"), entry(*file_, o.index);
        ObjectNode::ApplyProperties(o.entry, object, *file_);
    }
}

void PrefabInstance::ApplyToComponent(Component& component, std::vector<FieldSource>& sources) {
    for (Override& o : overrides_) {
        if (o.object != &component.gameObject() || o.componentFound || o.component != component.type().name)
            continue;
        if (component.gameObject().GetComponent(o.component) != &component)
            continue;  // the first of its type
        o.componentFound = true;
        if (const nlohmann::json* e = o.entry.Find(NodeKeys::kEnabled)) {
            FieldReader::Scope overrides(*file_, "overrides"), entry(*file_, o.index), scope(*file_, "enabled");
            bool enabled = component.enabled();
            ReadField(*e, enabled, *file_);
            component.SetEnabled(enabled);
        }
        const nlohmann::json* const fields = o.entry.Find(NodeKeys::kFields);
        if (!fields) continue;
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            FieldSource source{it.key(), &*it, file_, static_cast<int>(o.index)};
            bool replaced = false;
            // An override takes the slot of an earlier source with the same name, so the field
            // keeps one value and the last matching entry wins; a field not yet in the list is
            // added.
            for (FieldSource& s : sources) {
                if (s.name != source.name) continue;
                s = source;
                replaced = true;
            }
            if (!replaced) sources.push_back(source);
        }
    }
}

void PrefabInstance::ReportUnmatched() {
    for (const Override& o : overrides_) {
        if (o.object && (o.component.empty() || o.componentFound)) continue;
        // No scope for the entry is open here, so its full path is spelled out, for example ending
        // in overrides/2/component.
        const std::string at = file_->path() + "/" + EntryKey(o);
        const std::string path(o.path), prefab(prefab_);
        if (!o.object)
            file_->Report(at + "/path", "no object '" + path + "' in prefab '" + prefab + "'");
        else
            file_->Report(at + "/component", (path == "." ? "the root" : "'" + path + "'") + " of prefab '" +
                                                 prefab + "' has no component " + std::string(o.component));
    }
}

}  // namespace platform
