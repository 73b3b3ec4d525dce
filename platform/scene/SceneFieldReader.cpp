/*
 * Resolves the references and assets named in one file of a load. Readers form a chain through
 * outer_: Register adds an object to this reader and all those around it, and ResolveObject
 * searches the same chain from the inside out before it asks the world. Sorting waits until a
 * lookup needs it, so registering stays a cheap append.
 */
#include "platform/scene/SceneFieldReader.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/scene/ObjectPaths.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/ProblemList.h"

namespace platform {
namespace {

using Known = std::pair<std::string_view, SceneObject*>;

// Any order serves a lookup by equal path; by length first, most paths are told apart without their text.
bool PathBefore(const Known& a, const Known& b) {
    if (a.first.size() != b.first.size()) return a.first.size() < b.first.size();
    return a.first < b.first;
}

}  // namespace

SceneFieldReader::SceneFieldReader(World& world, const AssetDatabase& assets, ProblemList& problems,
                                   std::string file, SceneFieldReader* outer)
    : world_(world), assets_(assets), problems_(problems), file_(std::move(file)), outer_(outer) {}

void SceneFieldReader::Register(std::string_view fullPath, SceneObject& object) {
    // Each reader stores the path relative to its own root: with a prefab root at "Canvas/Book",
    // "Canvas/Book/Cover" becomes "Cover" there and keeps its full path in the scene's reader. The
    // root path must therefore be set before objects are registered.
    for (SceneFieldReader* r = this; r; r = r->outer_) r->objects_.emplace_back(PathBelow(r->rootPath_, fullPath), &object);
}

SceneObject* SceneFieldReader::FindOwn(std::string_view relativePath) {
    // The first object with a path wins, the way paths resolve in the world.
    if (sorted_ != objects_.size()) {
        // Objects added after an earlier sort stand behind the sorted ones, so a stable sort still
        // leaves the first made of a path in front, where lower_bound lands.
        std::stable_sort(objects_.begin(), objects_.end(), PathBefore);
        sorted_ = objects_.size();
    }
    const auto it = std::lower_bound(objects_.begin(), objects_.end(), Known{relativePath, nullptr}, PathBefore);
    return it != objects_.end() && it->first == relativePath ? it->second : nullptr;
}

void SceneFieldReader::Report(const std::string& jsonPath, std::string_view reason) {
    problems_.Add(file_, jsonPath, std::string(reason));
}

SceneObject* SceneFieldReader::ResolveObject(std::string_view objectPath) {
    for (SceneFieldReader* r = this; r; r = r->outer_)
        if (SceneObject* o = r->FindOwn(objectPath)) return o;
    return world_.FindByPath(objectPath);
}

Sprite SceneFieldReader::FindSprite(std::string_view name) { return assets_.FindSprite(name); }
AudioClip SceneFieldReader::FindClip(std::string_view name) { return assets_.FindClip(name); }
Font SceneFieldReader::FindFont(std::string_view name) { return assets_.FindFont(name); }

}  // namespace platform
