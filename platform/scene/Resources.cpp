/*
 * Builds prefab templates on demand and hands back the same object on later calls. Handles are
 * kept in a map by path, so a template destroyed in the meantime is noticed and rebuilt.
 */
#include "platform/scene/Resources.h"

#include "platform/core/World.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"

namespace platform {

Resources::Resources(World& world, const AssetDatabase& assets, PrefabLibrary& prefabs)
    : world_(world), assets_(assets), prefabs_(prefabs) {}

SceneObject* Resources::Template(std::string_view path) {
    if (const auto it = templates_.find(path); it != templates_.end()) {
        // An empty handle remembers that there is no such template; a dead one is built again.
        if (it->second.id().index == 0) return nullptr;
        if (it->second) return it->second.get();
    }
    // Also runs again if the old root is gone, since templates are built under it.
    if (!hidden_) {
        SceneObject& hidden = world_.CreateObject("[Resources]", nullptr, true);
        world_.DontDestroyOnLoad(hidden);
        hidden_ = hidden;
    }
    SceneLoader loader(world_, assets_, prefabs_);
    SceneObject* made = loader.BuildPrefab(path, &hidden_->transform());
    // Stored even when null, which gives the empty handle tested above, so a failed build is not
    // repeated.
    templates_[std::string(path)] = made;
    return made;
}

SceneObject* Resources::Load(std::string_view path) {
    SceneManager* manager = SceneManager::Current();
    return manager ? manager->resources().Template(path) : nullptr;
}

}  // namespace platform
