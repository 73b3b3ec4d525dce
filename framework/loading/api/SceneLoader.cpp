/*
 * Implements the scene loader on top of the engine's SceneManager. Each method fetches the current
 * manager through Scenes, translates the load mode where there is one, and passes the call on.
 * Asynchronous loads come back wrapped in a SceneLoadOperation that callers can poll.
 */
#include "framework/loading/api/SceneLoader.h"

#include <stdexcept>

#include "platform/scene/SceneManager.h"

namespace Tovarix::LoadingScreen::Api {
namespace {

// Looked up again on each call, so no pointer to an earlier manager is kept; without a running
// manager every loader method throws.
platform::SceneManager& Scenes() {
    platform::SceneManager* scenes = platform::SceneManager::Current();
    if (!scenes) throw std::logic_error("SceneLoader: no scene manager is running");
    return *scenes;
}

platform::LoadSceneMode EngineMode(LoadMode loadMode) {
    // Any value other than Single counts as Additive.
    return loadMode == LoadMode::Single ? platform::LoadSceneMode::Single : platform::LoadSceneMode::Additive;
}

}  // namespace

std::string SceneLoader::LoadedLevelName() const { return Scenes().GetActiveScene().name; }

std::int32_t SceneLoader::LoadedLevelIndex() const { return Scenes().GetActiveScene().buildIndex; }

std::int32_t SceneLoader::LevelCount() const { return Scenes().sceneCount(); }

void SceneLoader::LoadScene(const std::string& name, LoadMode loadMode) {
    Scenes().LoadScene(name, EngineMode(loadMode));
}

void SceneLoader::LoadScene(std::int32_t index, LoadMode loadMode) {
    Scenes().LoadScene(index, EngineMode(loadMode));
}

SceneLoadOperation SceneLoader::LoadSceneAsync(const std::string& name, LoadMode loadMode) {
    return SceneLoadOperation(Scenes().LoadSceneAsync(name, EngineMode(loadMode)));
}

// Replaces the interface's empty default, so here the hint does reach the engine.
void SceneLoader::PrefetchScene(const std::string& name) { Scenes().Prefetch(name); }

SceneLoadOperation SceneLoader::LoadSceneAsync(std::int32_t index, LoadMode loadMode) {
    return SceneLoadOperation(Scenes().LoadSceneAsync(index, EngineMode(loadMode)));
}

}  // namespace Tovarix::LoadingScreen::Api
