#include "platform/scene/SceneManager.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneLoader.h"

namespace platform {
namespace {
SceneManager* g_current = nullptr;
}

SceneManager::SceneManager(World& world, std::filesystem::path contentDir, const AssetDatabase& assets)
    : world_(world),
      contentDir_(std::move(contentDir)),
      assets_(assets),
      manifest_(Manifest::Load(contentDir_)),
      prefabs_(contentDir_),
      resources_(world_, assets_, prefabs_) {
    g_current = this;
}

SceneManager::~SceneManager() {
    if (g_current == this) g_current = nullptr;
}

SceneManager* SceneManager::Current() { return g_current; }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { Queue(Resolve(name), mode, false); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { Queue(Resolve(buildIndex), mode, false); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Queue(Resolve(name), mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Queue(Resolve(buildIndex), mode, true);
}

bool SceneManager::CanLoadScene(std::string_view name) const {
    if (manifest_.IndexOf(name) < 0) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(contentDir_ / "scenes" / (std::string(name) + ".json"), error);
}

int SceneManager::Resolve(std::string_view name) const {
    const int index = manifest_.IndexOf(name);
    if (index < 0)
        Log::Error("Cannot load scene '" + std::string(name) + "': the build manifest does not list it");
    return index;
}

int SceneManager::Resolve(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= manifest_.count()) {
        Log::Error("Cannot load scene " + std::to_string(buildIndex) + ": the build manifest lists " +
                   std::to_string(manifest_.count()) + " scenes");
        return -1;
    }
    if (manifest_.NameAt(buildIndex).empty()) {
        Log::Error("Cannot load scene " + std::to_string(buildIndex) +
                   ": its manifest entry is not a scene name");
        return -1;
    }
    return buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::Queue(int buildIndex, LoadSceneMode mode, bool async) {
    auto operation = async ? std::make_shared<AsyncOperation>() : nullptr;
    if (buildIndex < 0) {
        // A caller waiting on it (a loading screen) carries on over the scene it is in.
        if (operation) operation->Finish();
        return operation;
    }
    pending_.push_back({buildIndex, mode, operation});
    return operation;
}

namespace {
std::string SceneFile(const std::string& name) { return "scenes/" + name + ".json"; }
}  // namespace

void SceneManager::Prefetch(std::string_view name) {
    if (manifest_.IndexOf(name) < 0) return;
    const std::string file = SceneFile(std::string(name));
    prefetch_.Start(contentDir_ / file, file);
}

void SceneManager::ProcessPending() {
    fresh_.clear();
    std::vector<Request> requests;
    requests.swap(pending_);
    for (const Request& r : requests) {
        const std::string name = manifest_.NameAt(r.buildIndex);
        const std::string file = SceneFile(name);
        Load(contentDir_ / file, file, Scene{name, r.buildIndex, 0}, r.mode);
        if (r.operation) r.operation->Finish();
    }
}

std::vector<SceneProblem> SceneManager::LoadSceneFile(const std::filesystem::path& file, LoadSceneMode mode) {
    const std::string name = file.stem().string();
    return Load(file, file.string(), Scene{name, manifest_.IndexOf(name), 0}, mode);
}

std::vector<SceneProblem> SceneManager::Load(const std::filesystem::path& path, const std::string& file,
                                             Scene scene, LoadSceneMode mode) {
    SceneLoader loader(world_, assets_, prefabs_);
    std::vector<SceneProblem> unreadable;
    const std::optional<nlohmann::json> json = prefetch_.Read(path, file, unreadable);
    if (!json) {
        // Nothing to put in its place: the loaded scenes stay as they are.
        for (SceneProblem& p : unreadable) loader.problems().Add(std::move(p));
        return loader.problems().items();
    }
    if (mode == LoadSceneMode::Single) {
        world_.DestroyAllButPersistent();
        world_.FlushDestroys();
        loaded_.clear();
    }
    scene.handle = nextHandle_++;
    loaded_.push_back(scene);
    fresh_.push_back(scene.handle);
    if (mode == LoadSceneMode::Single || loaded_.size() == 1) active_ = scene;

    world_.loadingScene = scene.handle;
    std::vector<Ref<SceneObject>> roots;
    for (SceneObject* root : loader.BuildScene(*json, file)) roots.emplace_back(root);
    // Awake and OnEnable run now, with every field of the scene set.
    for (const Ref<SceneObject>& root : roots)
        if (root) world_.GoLive(*root);
    world_.loadingScene = active_.handle;
    return loader.problems().items();
}

}  // namespace platform
