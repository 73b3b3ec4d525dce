#pragma once

#include <cstdint>
#include <string>

#include "framework/loading/api/LoadMode.h"
#include "framework/loading/api/SceneLoadOperation.h"

namespace Tovarix::LoadingScreen::Api {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual std::string LoadedLevelName() const = 0;
    virtual std::int32_t LoadedLevelIndex() const = 0;
    virtual std::int32_t LevelCount() const = 0;
    virtual void LoadScene(const std::string& name, LoadMode loadMode) = 0;
    virtual void LoadScene(std::int32_t index, LoadMode loadMode) = 0;
    virtual SceneLoadOperation LoadSceneAsync(const std::string& name, LoadMode loadMode) = 0;
    virtual SceneLoadOperation LoadSceneAsync(std::int32_t index, LoadMode loadMode) = 0;
    // A hint that `name` is about to be loaded: a loader may start reading it. Loading works without it.
    virtual void PrefetchScene(const std::string& name) { (void)name; }
};

}  // namespace Tovarix::LoadingScreen::Api
