#pragma once

#include <cstdint>
#include <string>

#include "framework/loading/api/ISceneLoader.h"

namespace Tovarix::LoadingScreen::Api {

// Loads nothing. Its asynchronous loads are done at once, so a loading screen over it does not hang.
class NullSceneLoader final : public ISceneLoader {
public:
    std::string LoadedLevelName() const override { return "NullSceneLoader"; }
    std::int32_t LoadedLevelIndex() const override { return 0; }
    std::int32_t LevelCount() const override { return 0; }
    void LoadScene(const std::string&, LoadMode) override {}
    void LoadScene(std::int32_t, LoadMode) override {}
    SceneLoadOperation LoadSceneAsync(const std::string&, LoadMode) override { return {}; }
    SceneLoadOperation LoadSceneAsync(std::int32_t, LoadMode) override { return {}; }
};

}  // namespace Tovarix::LoadingScreen::Api
