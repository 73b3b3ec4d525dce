#include "platform/scene/SceneManager.h"

#include <functional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneLoader.h"

namespace platform {
namespace {
SceneManager* g_current = nullptr;
}

// A load under way: what it reads and builds, kept from frame to frame while it is built in slices.
struct SceneManager::Building {
    Building(SceneManager& m, std::shared_ptr<AsyncOperation> op, std::string f, Scene s)
        : operation(std::move(op)), file(std::move(f)), scene(std::move(s)), loader(m.world_, m.assets_, m.prefabs_) {}
    std::shared_ptr<AsyncOperation> operation;
    std::string file;
    Scene scene;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool replaces = false;  // the old scenes go when it wakes
    bool built = false;     // every object made, every reference resolved; not yet woken
    nlohmann::json json;
    SceneLoader loader;
};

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
    // A scene still being built takes this frame's slice; the loads asked for meanwhile wait for it.
    if (building_ && !BuildOn(true)) return;
    std::vector<Request> requests;
    requests.swap(pending_);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Request& r = requests[i];
        const std::string name = manifest_.NameAt(r.buildIndex);
        auto b = std::make_unique<Building>(*this, r.operation, SceneFile(name), Scene{name, r.buildIndex, 0});
        // Only a caller that waits for the load lets it take more than this frame.
        const bool inSlices = r.operation != nullptr;
        if (!Begin(*b, contentDir_ / b->file, r.mode, inSlices)) {
            if (r.operation) r.operation->Finish();
            continue;
        }
        building_ = std::move(b);
        if (!BuildOn(inSlices)) {
            pending_.insert(pending_.begin(), requests.begin() + static_cast<std::ptrdiff_t>(i) + 1, requests.end());
            return;
        }
    }
}

void SceneManager::Unload(int keep) {
    world_.DestroyAllButPersistent(keep);
    world_.FlushDestroys();
    loaded_.clear();
}

bool SceneManager::Begin(Building& b, const std::filesystem::path& path, LoadSceneMode mode, bool inSlices) {
    std::vector<SceneProblem> unreadable;
    std::optional<nlohmann::json> json = prefetch_.Read(path, b.file, unreadable);
    if (!json) {
        // Nothing to put in its place: the loaded scenes stay as they are.
        for (SceneProblem& p : unreadable) b.loader.problems().Add(std::move(p));
        return false;
    }
    b.json = std::move(*json);
    // A load in one go clears the old scenes first; one in slices keeps them, drawn and running, until the
    // new scene is whole, so that what shows meanwhile is the old scene (or the cover over it).
    if (mode == LoadSceneMode::Single && !inSlices) Unload(0);
    b.scene.handle = nextHandle_++;
    b.mode = mode;
    b.replaces = mode == LoadSceneMode::Single && inSlices;
    b.loader.StartScene(b.json, b.file);
    return true;
}

bool SceneManager::BuildOn(bool inSlices, std::vector<SceneProblem>* problems) {
    Building& b = *building_;
    if (!b.built) {
        // A slice is counted in objects, not timed, so a load takes the same frames on every machine.
        int objects = 0;
        const std::function<bool()> sliceFull = [&] { return ++objects >= buildSlice_; };
        world_.loadingScene = b.scene.handle;
        b.built = b.loader.Continue(inSlices ? sliceFull : nullptr);
        world_.loadingScene = active_.handle;
        // A slice half full with the last objects leaves the old scenes' end and the new one's waking (a
        // few tenths of a millisecond) to the next frame; a small scene wakes in the frame it was built in.
        if (!b.built || (inSlices && 2 * objects >= buildSlice_)) return false;
    }
    // The scene counts as loaded, and may be the active one, from when it wakes; the old ones are gone
    // before it does.
    if (b.replaces) Unload(b.scene.handle);
    loaded_.push_back(b.scene);
    if (b.mode == LoadSceneMode::Single || loaded_.size() == 1) active_ = b.scene;
    // Awake and OnEnable run now, with every field of the scene set.
    world_.loadingScene = b.scene.handle;
    std::vector<Ref<SceneObject>> roots(b.loader.roots().begin(), b.loader.roots().end());
    for (const Ref<SceneObject>& root : roots)
        if (root) world_.GoLive(*root);
    world_.loadingScene = active_.handle;
    fresh_.push_back(b.scene.handle);
    const std::unique_ptr<Building> done = std::move(building_);
    if (problems) *problems = done->loader.problems().items();
    if (done->operation) done->operation->Finish();
    return true;
}

std::vector<SceneProblem> SceneManager::LoadSceneFile(const std::filesystem::path& file, LoadSceneMode mode) {
    // Loads happen in the order they were asked for: a scene still being built is finished first.
    if (building_) BuildOn(false);
    const std::string name = file.stem().string();
    auto b = std::make_unique<Building>(*this, nullptr, file.string(), Scene{name, manifest_.IndexOf(name), 0});
    if (!Begin(*b, file, mode, false)) return b->loader.problems().items();
    building_ = std::move(b);
    std::vector<SceneProblem> problems;
    BuildOn(false, &problems);
    return problems;
}

}  // namespace platform
