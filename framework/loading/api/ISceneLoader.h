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
};

}  // namespace Tovarix::LoadingScreen::Api
