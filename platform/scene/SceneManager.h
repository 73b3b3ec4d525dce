#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Manifest.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/Resources.h"
#include "platform/scene/ScenePrefetch.h"
#include "platform/scene/SceneProblem.h"

namespace platform {

class AssetDatabase;
class World;

enum class LoadSceneMode { Single, Additive };

// A loaded scene. `handle` is what its objects carry as their scene; 0 for "no scene".
struct Scene {
    std::string name;
    int buildIndex = -1;  // -1 for a file that the manifest does not list
    int handle = 0;
};

// Loads the scenes of a content folder into one world. Loads by name or index are queued and happen in
// ProcessPending, the engine's end-of-frame scene-change phase, in the order they were asked for. A Single
// load first destroys every object that is not persistent; an Additive one adds to what is loaded.
class SceneManager {
public:
    SceneManager(World& world, std::filesystem::path contentDir, const AssetDatabase& assets);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The one that game code's static helpers reach: the most recently constructed live one.
    static SceneManager* Current();

    // A scene that the manifest does not list is one logged error and changes nothing.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // As LoadScene; the operation is done once the load has happened (see AsyncOperation). For a scene
    // that is not listed it is done at once, having loaded nothing.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene file at once, listed or not (tests, --scene-file); call it between frames. Its name is
    // the file name without .json.
    std::vector<SceneProblem> LoadSceneFile(const std::filesystem::path& file,
                                            LoadSceneMode mode = LoadSceneMode::Single);

    // Starts reading and parsing a listed scene's file off the frame, for a load asked for soon (a loading
    // cover coming up); the load then only builds it. A scene that is not listed is left to the load to
    // report. Without threads it does nothing.
    void Prefetch(std::string_view name);
    const ScenePrefetch& prefetched() const { return prefetch_; }

    // Performs the loads asked for before this call; loads asked for while it runs wait for the next one.
    // A load that its caller waits for (LoadSceneAsync) is built in slices of kBuildSliceObjects objects a
    // call, as many calls as it takes, and the loads asked for after it wait for it. Meanwhile the old scenes stay, drawn
    // and running, and what is built of the new one is dormant: not drawn, updated or found by Find, and
    // not to be destroyed. In the call that builds its last object the old scenes go (Single), the new one
    // joins the loaded scenes and may become the active one, Awake and OnEnable run, and the operation is
    // done.
    void ProcessPending();
    // The objects a sliced load builds a call (about 0.8 ms of a desktop's time; prefab contents count).
    static constexpr int kBuildSliceObjects = 160;
    void SetBuildSlice(int objects) { buildSlice_ = objects; }
    // Whether a sliced load is under way.
    bool building() const { return building_ != nullptr; }
    // The scenes the last ProcessPending loaded, and those LoadSceneFile loaded since: built and awake, their
    // Start calls not yet run, so what they look like now is not yet what the player is to see.
    const std::vector<int>& freshScenes() const { return fresh_; }

    // Whether LoadScene(name) would load something: the manifest lists the scene and its file is there.
    bool CanLoadScene(std::string_view name) const;

    Scene GetActiveScene() const { return active_; }
    int sceneCount() const { return static_cast<int>(loaded_.size()); }
    const Manifest& manifest() const { return manifest_; }
    Resources& resources() { return resources_; }

private:
    struct Request {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
    };

    // -1 (and the one error line) when the manifest has no such scene.
    int Resolve(std::string_view name) const;
    int Resolve(int buildIndex) const;
    std::shared_ptr<AsyncOperation> Queue(int buildIndex, LoadSceneMode mode, bool async);
    struct Building;
    // Reads the scene's file and, when it can be read, starts building; a Single load built in one go
    // clears the old scenes first.
    bool Begin(Building& b, const std::filesystem::path& path, LoadSceneMode mode, bool inSlices);
    // Destroys every scene but scene `keep` (0: all) and the persistent objects.
    void Unload(int keep);
    // Builds on the scene under way, a slice or the rest; once it is built, wakes it and ends the load
    // (handing its problems to `problems` when given): true then.
    bool BuildOn(bool inSlices, std::vector<SceneProblem>* problems = nullptr);

    World& world_;
    std::filesystem::path contentDir_;
    const AssetDatabase& assets_;
    Manifest manifest_;
    PrefabLibrary prefabs_;
    Resources resources_;
    ScenePrefetch prefetch_;
    std::vector<Request> pending_;
    std::unique_ptr<Building> building_;
    int buildSlice_ = kBuildSliceObjects;
    std::vector<Scene> loaded_;
    std::vector<int> fresh_;
    Scene active_;
    int nextHandle_ = 1;
};

}  // namespace platform
