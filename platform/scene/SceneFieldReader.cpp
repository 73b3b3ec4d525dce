#include "platform/scene/SceneFieldReader.h"

#include "platform/core/World.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/ProblemList.h"

namespace platform {

SceneFieldReader::SceneFieldReader(World& world, const AssetDatabase& assets, ProblemList& problems,
                                   std::string file, SceneFieldReader* outer)
    : world_(world), assets_(assets), problems_(problems), file_(std::move(file)), outer_(outer) {}

std::string SceneFieldReader::Relative(const std::string& fullPath) const {
    if (rootPath_.empty()) return fullPath;
    if (fullPath.size() == rootPath_.size()) return ".";
    return fullPath.substr(rootPath_.size() + 1);
}

void SceneFieldReader::Register(const std::string& fullPath, SceneObject& object) {
    // The first object with a path wins, the way paths resolve in the world.
    for (SceneFieldReader* r = this; r; r = r->outer_) r->objects_.emplace(r->Relative(fullPath), &object);
}

SceneObject* SceneFieldReader::FindOwn(const std::string& relativePath) const {
    const auto it = objects_.find(relativePath);
    return it == objects_.end() ? nullptr : it->second;
}

void SceneFieldReader::Report(const std::string& jsonPath, std::string_view reason) {
    problems_.Add(file_, jsonPath, std::string(reason));
}

SceneObject* SceneFieldReader::ResolveObject(std::string_view objectPath) {
    const std::string path(objectPath);
    for (const SceneFieldReader* r = this; r; r = r->outer_)
        if (SceneObject* o = r->FindOwn(path)) return o;
    return world_.FindByPath(objectPath);
}

Sprite SceneFieldReader::FindSprite(std::string_view name) { return assets_.FindSprite(name); }
AudioClip SceneFieldReader::FindClip(std::string_view name) { return assets_.FindClip(name); }
Font SceneFieldReader::FindFont(std::string_view name) { return assets_.FindFont(name); }

}  // namespace platform
