#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace platform {

class AssetDatabase;
class PrefabLibrary;
class SceneObject;
class World;

// Prefabs by path under prefabs/, as templates to clone with World::Instantiate. A template is built the
// first time it is asked for and kept as a dormant tree under one hidden root, "[Resources]", that survives
// scene loads. Dormant objects never wake: Find, FindWithTag and FindObjectOfType skip them, they get no
// lifecycle calls and nothing draws them; a path from a scene root never reaches them.
class Resources {
public:
    Resources(World& world, const AssetDatabase& assets, PrefabLibrary& prefabs);

    // The template for "Singleton/AudioManager" is prefabs/Singleton/AudioManager.json. Null when there is
    // no such prefab, or it is unreadable (its problems are logged).
    SceneObject* Template(std::string_view path);
    // Template() of the current scene manager's resources; null when there is none.
    static SceneObject* Load(std::string_view path);

private:
    World& world_;
    const AssetDatabase& assets_;
    PrefabLibrary& prefabs_;
    Ref<SceneObject> hidden_;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates_;
};

}  // namespace platform
