#pragma once

#include <cstdint>
#include <string>

#include "framework/loading/api/ISceneLoader.h"

namespace Tovarix::LoadingScreen::Api {

// Loads through the running engine's scene manager; a name the build does not list is the engine's
// error (one log line, no change).
class SceneLoader final : public ISceneLoader {
public:
    std::string LoadedLevelName() const override;
    std::int32_t LoadedLevelIndex() const override;
    // Scenes loaded now, not scenes in the build.
    std::int32_t LevelCount() const override;
    void LoadScene(const std::string& name, LoadMode loadMode) override;
    void LoadScene(std::int32_t index, LoadMode loadMode) override;
    SceneLoadOperation LoadSceneAsync(const std::string& name, LoadMode loadMode) override;
    SceneLoadOperation LoadSceneAsync(std::int32_t index, LoadMode loadMode) override;
    // The engine reads and parses the scene file off the frame, for the load that follows.
    void PrefetchScene(const std::string& name) override;
};

}  // namespace Tovarix::LoadingScreen::Api
