#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Pausable.h"
#include "platform/scene/NodeKeys.h"
#include "platform/scene/ObjectPaths.h"
#include "platform/scene/ProblemList.h"

namespace platform {

class AssetDatabase;
class PrefabInstance;
class PrefabLibrary;
class SceneFieldReader;
class SceneObject;
class Transform;
struct FieldSource;
class World;

// Builds the objects of one scene file, or of one prefab, into a world. Everything is created dormant: the
// caller wakes the roots with World::GoLive once the whole tree exists, every field is set and every
// reference resolved. What is broken is skipped and reported; the rest is built. One loader per load.
class SceneLoader {
public:
    SceneLoader(World& world, const AssetDatabase& assets, PrefabLibrary& prefabs);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // The roots of a parsed scene file, in file order. `file` names it in problems.
    std::vector<SceneObject*> BuildScene(const nlohmann::json& scene, const std::string& file);
    // The same over several calls: StartScene, then Continue until it says the scene is built. Each call
    // builds on from where the last stopped, and stops after the first object for which `enough` (asked
    // after every object, when given) says so. The scene's JSON and `file` must outlive the build. Once
    // Continue is true every reference is resolved and the roots are in roots().
    void StartScene(const nlohmann::json& scene, const std::string& file);
    bool Continue(const std::function<bool()>& enough);
    const std::vector<SceneObject*>& roots() const { return roots_; }
    // A prefab by name (a path under prefabs/) as a tree under `parent`; null when there is no such prefab
    // or its root cannot be built.
    SceneObject* BuildPrefab(std::string_view name, Transform* parent);

    ProblemList& problems() { return problems_; }

private:
    SceneFieldReader& NewReader(std::string file, SceneFieldReader* outer);
    // The steps of a build, each able to pause after an object (see Continue). What they take by
    // reference or by view outlives them: the JSON, the readers, and the paths (in paths_). Each object is
    // one step (its node's keys kept in it), and one more for its children when it has any.
    Pausable<void> BuildRoots(const nlohmann::json& scene, const std::string& file);
    Pausable<SceneObject*> BuildNode(const nlohmann::json& node, Transform* parent, std::string_view parentPath,
                                     SceneFieldReader& r);
    Pausable<SceneObject*> BuildObject(NodeKeys node, Transform* parent, std::string_view parentPath,
                                       SceneFieldReader& r, const std::string* name);
    Pausable<SceneObject*> BuildInstance(NodeKeys node, Transform* parent,
                                         std::string_view parentPath, SceneFieldReader& r);
    Pausable<SceneObject*> PlacePrefab(std::string_view prefab, const NodeKeys* node, Transform* parent,
                                       std::string_view parentPath, SceneFieldReader* outer);
    Pausable<void> BuildChildren(const nlohmann::json& children, SceneObject& parent, std::string_view parentPath,
                                 SceneFieldReader& r);
    void BuildComponent(const nlohmann::json& node, SceneObject& object, SceneFieldReader& r);
    void Resolve();
    // Whether one more object fits the limits of a load; reports it when not.
    bool Admit(SceneFieldReader& r);

    struct Nesting {
        explicit Nesting(int& depth) : depth_(++depth) {}
        ~Nesting() { --depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        int& depth_;
    };

    World& world_;
    const AssetDatabase& assets_;
    PrefabLibrary& prefabs_;
    ProblemList problems_;
    ObjectPaths paths_;                                       // of every object built
    std::vector<std::unique_ptr<SceneFieldReader>> readers_;  // creation order: the order references resolve
    std::vector<PrefabInstance*> placing_;                    // prefabs being built, outermost first
    std::vector<FieldSource> sources_;                        // the fields of the component being built
    std::optional<Pausable<void>> building_;                  // the scene StartScene began
    std::vector<SceneObject*> roots_;                         // its roots built so far
    PausePoint pause_;
    const std::function<bool()>* enough_ = nullptr;           // during Continue, when given
    int depth_ = 0;                                           // objects being built inside one another
    int built_ = 0;
    bool overfull_ = false;
};

}  // namespace platform
