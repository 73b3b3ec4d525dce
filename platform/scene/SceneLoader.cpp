/*
 * Turns parsed scene or prefab JSON into a tree of dormant objects. Each node passes through
 * BuildNode, which sends it on as a plain object or as a prefab placement; both end in
 * BuildObject, which makes the object and its components and then descends into the children. The
 * steps are coroutines, so their locals, open reader scopes included, survive a pause between two
 * objects. They share the stack of prefabs being placed, the nesting depth and the object count.
 * Deferred work of the readers runs last, when the whole tree exists.
 */
#include "platform/scene/SceneLoader.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/FieldCodec.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/scene/ObjectNode.h"
#include "platform/scene/PrefabInstance.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneFieldReader.h"
#include "platform/scene/SceneLimits.h"

namespace platform {
namespace {

// Reads the fields in list order. Each source brings its own reader, so a problem is reported
// against the file that the value came from, and a bad field does not stop the ones after it.
void ReadFields(Component& c, const std::vector<FieldSource>& sources) {
    for (const FieldSource& s : sources) {
        FieldReader& r = *s.reader;
        // An override's value sits deeper in its file than a component's own: field "speed" of
        // entry 2 is reported under overrides, 2, fields, speed, but an own field just under
        // fields, speed. The optionals are declared outermost first because scopes close in
        // reverse order.
        std::optional<FieldReader::Scope> overrides, entry;
        if (s.overrideEntry >= 0) {
            overrides.emplace(r, "overrides");
            entry.emplace(r, static_cast<std::size_t>(s.overrideEntry));
        }
        FieldReader::Scope fields(r, "fields"), at(r, s.name);
        const FieldInfo* field = c.type().FindField(s.name);
        if (!field) {
            r.Problem("unknown field '" + std::string(s.name) + "' of " + c.type().name);
            continue;
        }
        try {
            field->read(c, *s.value, r);
        } catch (const std::exception& e) {
            r.Problem(std::string("the value cannot be read: ") + e.what());
        }
    }
}

}  // namespace

SceneLoader::SceneLoader(World& world, const AssetDatabase& assets, PrefabLibrary& prefabs)
    : world_(world), assets_(assets), prefabs_(prefabs) {}

// Defined here because the header only forward-declares SceneFieldReader, and destroying readers_
// needs the complete type.
SceneLoader::~SceneLoader() = default;

namespace {
// The path above a scene's roots, and above a prefab built on its own.
constexpr std::string_view kNoPath;
}  // namespace

std::vector<SceneObject*> SceneLoader::BuildScene(const nlohmann::json& scene, const std::string& file) {
    StartScene(scene, file);
    Continue(nullptr);
    return roots_;
}

void SceneLoader::StartScene(const nlohmann::json& scene, const std::string& file) {
    // Only the roots start afresh. Paths, readers, problems and the object count carry on, so a
    // second scene would share the first one's limits.
    roots_.clear();
    building_.emplace(BuildRoots(scene, file));
}

// Needs a StartScene before it, and must not be called again once it has returned true, because
// building_ is empty from then on.
bool SceneLoader::Continue(const std::function<bool()>& enough) {
    // Borrowed for this call only: BuildObject asks it through the pointer, which is cleared below
    // so that it does not outlive the caller's function. An empty function counts as none, and the
    // build then has no reason to pause.
    enough_ = enough ? &enough : nullptr;
    const bool done = building_->Run(pause_);
    enough_ = nullptr;
    if (!done) return false;
    building_->Finish();
    building_.reset();
    // Waits for the last object, since a reference may name one that comes later in the file.
    Resolve();
    return true;
}

Pausable<void> SceneLoader::BuildRoots(const nlohmann::json& scene, const std::string& file) {
    SceneFieldReader& r = NewReader(file, nullptr);
    if (!scene.is_object()) {
        detail::WrongType(r, "object {\"objects\": [...]}", scene);
        co_return;
    }
    const NodeKeys keys(scene);
    keys.Check(NodeKeys::Of(NodeKeys::kObjects), r);
    const nlohmann::json* const objects = keys.Find(NodeKeys::kObjects);
    if (!objects) {
        r.Problem("a scene needs \"objects\", the list of its root objects");
        co_return;
    }
    FieldReader::Scope scope(r, "objects");
    if (!objects->is_array()) {
        detail::WrongType(r, "array of objects", *objects);
        co_return;
    }
    for (std::size_t i = 0; i < objects->size(); ++i) {
        FieldReader::Scope at(r, i);
        // A root that could not be built is left out, so positions in roots_ can differ from those
        // in the file: if the second of three nodes is not an object, roots_ holds the first and
        // third.
        if (SceneObject* root = co_await BuildNode((*objects)[i], nullptr, kNoPath, r)) roots_.push_back(root);
    }
}

// With no node and no outer reader, there are no overrides, no extra children and no report for an
// unknown name. enough_ is null here, so a single Run is enough.
SceneObject* SceneLoader::BuildPrefab(std::string_view name, Transform* parent) {
    Pausable<SceneObject*> placing = PlacePrefab(name, nullptr, parent, kNoPath, nullptr);
    placing.Run(pause_);
    SceneObject* root = placing.Finish();
    Resolve();
    return root;
}

SceneFieldReader& SceneLoader::NewReader(std::string file, SceneFieldReader* outer) {
    // Each reader has its own allocation, so references held by running steps stay valid when the
    // vector grows. Readers are kept after their file is built because Resolve still needs them.
    readers_.push_back(
        std::make_unique<SceneFieldReader>(world_, assets_, problems_, std::move(file), outer));
    return *readers_.back();
}

namespace {
// The step of a node that builds nothing.
Pausable<SceneObject*> Skipped() { co_return nullptr; }
}  // namespace

Pausable<SceneObject*> SceneLoader::BuildNode(const nlohmann::json& node, Transform* parent,
                                    std::string_view parentPath, SceneFieldReader& r) {
    // Not a step itself: it hands on the step that builds the node, one step an object.
    if (!node.is_object()) {
        detail::WrongType(r, "object", node);
        // Gives the caller a step to await as for any other node; its null result means nothing
        // was built.
        return Skipped();
    }
    // Handed on by value: this function returns before the step it creates has finished, so a
    // reference to this local would dangle.
    const NodeKeys keys(node);
    if (keys.Find(NodeKeys::kPrefab)) return BuildInstance(keys, parent, parentPath, r);
    return BuildObject(keys, parent, parentPath, r, nullptr);
}

// A null `name` means the node's own is to be read; PlacePrefab passes the one it has already
// chosen. A node without a usable name is dropped with everything under it, before it counts
// towards the limits.
Pausable<SceneObject*> SceneLoader::BuildObject(NodeKeys node, Transform* parent,
                                      std::string_view parentPath, SceneFieldReader& r,
                                      const std::string* name) {
    node.Check(ObjectNode::kObjectKeys, r);
    if (!name) {
        name = ObjectNode::ReadName(node, r);
        if (!name) co_return nullptr;
    }
    if (!Admit(r)) co_return nullptr;
    // Held until this step ends, children and pauses included, so siblings see the same depth. It
    // comes after Admit, which expects depth_ to count only the enclosing objects.
    const Nesting nested(depth_);
    const std::string_view path = paths_.Add(parentPath, *name);
    SceneObject& object = world_.CreateObject(*name, parent, true);
    r.Register(path, object);
    ObjectNode::ApplyProperties(node, object, r);
    // Inner instances first, so that the file that placed a prefab has the last word.
    for (auto it = placing_.rbegin(); it != placing_.rend(); ++it) (*it)->ApplyToObject(object, path);

    if (const nlohmann::json* components = node.Find(NodeKeys::kComponents)) {
        FieldReader::Scope scope(r, "components");
        if (!components->is_array())
            detail::WrongType(r, "array of components", *components);
        else
            for (std::size_t i = 0; i < components->size(); ++i) {
                FieldReader::Scope at(r, i);
                BuildComponent((*components)[i], object, r);
            }
    }
    // A load in slices may stop between objects; what is built stays dormant until the whole scene is.
    co_await pause_.Maybe(enough_ && (*enough_)());
    // The object and its components are complete before the pause above, so a slice does not end
    // halfway through a component. Children that fail do not undo their parent.
    if (const nlohmann::json* children = node.Find(NodeKeys::kChildren))
        co_await BuildChildren(*children, object, path, r);
    co_return &object;
}

Pausable<SceneObject*> SceneLoader::BuildInstance(NodeKeys node, Transform* parent,
                                        std::string_view parentPath, SceneFieldReader& r) {
    node.Check(ObjectNode::kInstanceKeys, r);
    // BuildNode comes here only when the key is present, so the lookup cannot be null.
    const nlohmann::json& prefab = *node.Find(NodeKeys::kPrefab);
    if (!prefab.is_string()) {
        FieldReader::Scope scope(r, "prefab");
        detail::WrongType(r, "prefab name", prefab);
        co_return nullptr;
    }
    // The pointer to `node` stays good because this step's frame waits until the placement is
    // finished.
    co_return co_await PlacePrefab(prefab.get_ref<const std::string&>(), &node, parent, parentPath, &r);
}

// `node` and `outer` are both set for an instance in a file and both null for a prefab placed by
// code.
Pausable<SceneObject*> SceneLoader::PlacePrefab(std::string_view prefab, const NodeKeys* node,
                                      Transform* parent, std::string_view parentPath,
                                      SceneFieldReader* outer) {
    for (std::size_t i = 0; i < placing_.size(); ++i) {
        if (placing_[i]->prefab() != prefab) continue;
        // The chain starts at the earlier placement, not at the outermost one: with X, A and B
        // being placed, asking for A again reports "A -> B -> A".
        std::string chain;
        for (std::size_t j = i; j < placing_.size(); ++j) chain.append(placing_[j]->prefab()).append(" -> ");
        outer->Report(outer->path() + "/prefab",
                      "prefab cycle: " + chain.append(prefab) + "; the instance was skipped");
        co_return nullptr;
    }
    const PrefabLibrary::Entry* entry = prefabs_.Find(prefab);
    if (!entry) {
        // Asking for a prefab by code (Resources) that does not exist is an answer, not a content fault.
        if (outer)
            outer->Report(outer->path() + "/prefab",
                          "missing prefab '" + std::string(prefab) + "' (no file prefabs/" + std::string(prefab) +
                              ".json)");
        co_return nullptr;
    }
    // Added before the root is checked, so a prefab without a usable root still passes on its
    // file's problems.
    for (const SceneProblem& p : entry->problems) problems_.Add(p);
    if (!entry->root) co_return nullptr;

    SceneFieldReader& reader = NewReader(entry->file, outer);
    const NodeKeys rootKeys(*entry->root);
    // The instance's own name wins and is read through the placing file's reader. If it is present
    // but unusable, the instance is skipped; the prefab's name is not used instead.
    const std::string* name = node && node->Find(NodeKeys::kName) ? ObjectNode::ReadName(*node, *outer)
                                                                   : ObjectNode::ReadName(rootKeys, reader);
    if (!name) co_return nullptr;
    const std::string_view rootPath = paths_.Add(parentPath, *name);
    reader.SetRootPath(rootPath);

    PrefabInstance instance(prefab, rootPath, node, outer);
    // The instance is on the stack only while the prefab's own contents are built. Its address
    // holds across pauses because it lives in this step's frame.
    placing_.push_back(&instance);
    SceneObject* root = co_await BuildObject(rootKeys, parent, parentPath, reader, name);
    placing_.pop_back();
    // Must wait until the whole prefab is built, since an override may match any object in it.
    instance.ReportUnmatched();
    // These children belong to the placing file, so they use its reader and are built after the
    // pop: this instance's overrides do not reach them, and the same prefab among them is not a
    // cycle.
    if (const nlohmann::json* children = node ? node->Find(NodeKeys::kChildren) : nullptr; root && children)
        co_await BuildChildren(*children, *root, rootPath, *outer);
    co_return root;
}

Pausable<void> SceneLoader::BuildChildren(const nlohmann::json& children, SceneObject& parent,
                                std::string_view parentPath, SceneFieldReader& r) {
    FieldReader::Scope scope(r, "children");
    if (!children.is_array()) {
        detail::WrongType(r, "array of objects", children);
        co_return;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        FieldReader::Scope at(r, i);
        co_await BuildNode(children[i], &parent.transform(), parentPath, r);
    }
}

void SceneLoader::BuildComponent(const nlohmann::json& node, SceneObject& object, SceneFieldReader& r) {
    if (!node.is_object()) {
        detail::WrongType(r, "component {\"type\", \"enabled\", \"fields\"}", node);
        return;
    }
    const NodeKeys keys(node);
    keys.Check(ObjectNode::kComponentKeys, r);
    const nlohmann::json* const type = keys.Find(NodeKeys::kType);
    if (!type || !type->is_string()) {
        r.Problem("a component needs \"type\", its type name; it was skipped");
        return;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    const TypeInfo* info = TypeInfo::Find(typeName);
    std::unique_ptr<Component> made;
    {
        // The inner block closes this scope before the other keys are read; otherwise problems in
        // "enabled" or "fields" would be reported under "type".
        FieldReader::Scope scope(r, "type");
        if (!info) {
            r.Problem("unknown component type '" + typeName + "'");
            return;
        }
        if (!info->create) {
            r.Problem("component type '" + typeName + "' cannot be created from a scene file");
            return;
        }
        try {
            // A throwing constructor costs only this component: nothing has been added to the
            // object yet, and the next component is still built.
            made = info->create();
        } catch (const std::exception& e) {
            r.Problem("creating " + typeName + " failed: " + e.what());
            return;
        }
    }
    Component& component = object.AddComponent(std::move(made), *info);
    // Without the key, SetEnabled is not called and the component keeps the state it was created
    // with.
    if (const nlohmann::json* enabled = keys.Find(NodeKeys::kEnabled)) {
        FieldReader::Scope scope(r, "enabled");
        bool on = true;
        ReadField(*enabled, on, r);
        component.SetEnabled(on);
    }
    // One list for every component of the load: a component's fields are read before the next is built.
    std::vector<FieldSource>& sources = sources_;
    sources.clear();
    if (const nlohmann::json* fields = keys.Find(NodeKeys::kFields)) {
        if (!fields->is_object()) {
            FieldReader::Scope scope(r, "fields");
            detail::WrongType(r, "object of field values", *fields);
        } else {
            sources.reserve(fields->size());
            for (auto it = fields->begin(); it != fields->end(); ++it)
                sources.push_back({it.key(), &*it, &r});
        }
    }
    // The instances see the list before any field is read, innermost first, in the same order as
    // for the object's properties.
    for (auto it = placing_.rbegin(); it != placing_.rend(); ++it)
        (*it)->ApplyToComponent(component, sources);
    ReadFields(component, sources);
}

bool SceneLoader::Admit(SceneFieldReader& r) {
    // depth_ counts the objects around this one: a root sees 0, level 64 sees 63 and passes, level
    // 65 sees 64 and is refused.
    if (depth_ >= SceneLimits::kMaxObjectDepth) {
        r.Problem("objects nested deeper than " + std::to_string(SceneLimits::kMaxObjectDepth) +
                  " levels (prefab contents included); this object and everything under it were skipped");
        return false;
    }
    // The 20000th object sees 19999 and passes; the next is refused. The count does not go down
    // again, so every later object is refused too, while overfull_ only silences the repeats.
    if (built_ >= SceneLimits::kMaxObjects) {
        // Once is enough: everything after this point is skipped for the same reason.
        if (!overfull_)
            r.Problem("more than " + std::to_string(SceneLimits::kMaxObjects) +
                      " objects in one load (prefab contents included); this object and all after it were "
                      "skipped");
        overfull_ = true;
        return false;
    }
    ++built_;
    return true;
}

// Runs the readers in creation order, a placing file before the prefabs in it. The loop needs
// readers_ to stay unchanged, so deferred work must not lead to NewReader.
void SceneLoader::Resolve() {
    for (const auto& reader : readers_) reader->RunDeferred();
}

}  // namespace platform
