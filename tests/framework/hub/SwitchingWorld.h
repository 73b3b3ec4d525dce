#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/common/PelburyGameManager.h"
#include "framework/hub/PelburyGameManagerInit.h"
#include "framework/hub/RegisterFrameworkTypes.h"
#include "framework/loading/api/InterstitialHook.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"
#include "platform/headless/TestDriver.h"

namespace hubtest {

inline std::filesystem::path SwitchingContent() {
    const char* root = std::getenv("KITCHEN_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/framework/fixtures/switching";
}

// The switching fixture (First, with a loading screen and a Next button; Next, which moves on to Home by
// itself) under the program's own hub wiring. The interstitial hook stands in for the game's mediation
// handler and counts the adverts asked for.
class SwitchingWorld : public testing::Test {
protected:
    SwitchingWorld() : engine(Config()) {
        platform::Log::SetStderr(false);
        platform::RegisterEngineTypes();
        Tovarix::RegisterFrameworkTypes();
        Tovarix::PelburyGameManager::UseInit(Tovarix::PelburyGameManagerInit);
        Tovarix::LoadingScreen::Api::InterstitialHook::Install([this] {
            ++interstitials;
            platform::Log::Info("test: interstitial asked for");
        });
    }
    ~SwitchingWorld() override {
        Tovarix::LoadingScreen::Api::InterstitialHook::Install({});
        Tovarix::PelburyGameManager::UseInit({});
    }

    // Loads a scene of the manifest as the program loads its first one.
    void Open(const std::string& scene) {
        engine.scenes.LoadScene(scene);
        engine.scenes.ProcessPending();
        ASSERT_EQ(engine.scenes.GetActiveScene().name, scene);
    }

    int Roots(const std::string& name) const {
        int n = 0;
        for (const platform::SceneObject* root : engine.world.roots()) n += root->name == name ? 1 : 0;
        return n;
    }

    platform::LogCapture log;
    platform::Engine engine;
    platform::TestDriver driver{engine};
    int interstitials = 0;

private:
    static platform::EngineConfig Config() {
        platform::EngineConfig config;
        config.contentDir = SwitchingContent();
        return config;
    }
};

}  // namespace hubtest
