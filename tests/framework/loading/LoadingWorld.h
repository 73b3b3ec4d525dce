#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "framework/common/PelburyGameManager.h"
#include "framework/loading/LoadingDoubles.h"
#include "framework/loading/api/ILoadingScreenHandler.h"
#include "framework/loading/api/InterstitialHook.h"
#include "framework/loading/api/LoadingScreenHandler.h"
#include "framework/loading/api/SceneLoader.h"
#include "framework/loading/houseads/AutomaticSceneSwitch.h"
#include "framework/loading/houseads/SwitchScene.h"
#include "framework/loading/impl/LoadingScreen.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"
#include "platform/headless/TestDriver.h"

namespace loadingtest {

// An engine over the switching fixture (scenes First, Next and Home) and a hub that publishes only a
// loading-screen handler over the engine's scene loader and recording ad and analytics handlers. The
// interstitial hook notes each advert asked for in the journal.
class LoadingWorld : public ::testing::Test {
protected:
    LoadingWorld() : engine(Config()) {
        platform::Log::SetStderr(false);
        platform::RegisterEngineTypes();
        platform::TypeInfo::Of<Tovarix::LoadingScreen::Impl::LoadingScreen>();
        platform::TypeInfo::Of<Tovarix::HouseAds::Api::SwitchScene>();
        platform::TypeInfo::Of<Tovarix::HouseAds::Api::AutomaticSceneSwitch>();
        Publish(handler);
        Tovarix::LoadingScreen::Api::InterstitialHook::Install(
            [this] { journal.push_back("mediation interstitial"); });
    }
    ~LoadingWorld() override {
        Tovarix::LoadingScreen::Api::InterstitialHook::Install({});
        Tovarix::PelburyGameManager::UseInit({});
    }

    static void Publish(std::shared_ptr<Tovarix::LoadingScreen::Api::ILoadingScreenHandler> published) {
        Tovarix::PelburyGameManager::UseInit([published] {
            Tovarix::PelburyGameManager::Services services;
            services.loadingScreenHandler = published;
            return services;
        });
    }

    std::string Scene() const { return engine.scenes.GetActiveScene().name; }
    bool Active(const platform::SceneObject& object) const { return object.activeInHierarchy(); }

    // Frames run until `holds` is true, counted from the next one; -1 when it never is within `limit`.
    int FramesUntil(const std::function<bool()>& holds, int limit = 400) {
        for (int frame = 1; frame <= limit; ++frame) {
            driver.Frame();
            if (holds()) return frame;
        }
        return -1;
    }

    platform::LogCapture log;
    platform::Engine engine;
    platform::TestDriver driver{engine};
    Journal journal;
    std::shared_ptr<Tovarix::LoadingScreen::Api::LoadingScreenHandler> handler =
        std::make_shared<Tovarix::LoadingScreen::Api::LoadingScreenHandler>(
            std::make_shared<Tovarix::LoadingScreen::Api::SceneLoader>(),
            std::make_shared<RecordingAdHandler>(journal), std::make_shared<RecordingAnalytics>(journal));

private:
    static platform::EngineConfig Config() {
        const char* root = std::getenv("KITCHEN_SOURCE_DIR");
        platform::EngineConfig config;
        config.contentDir = std::filesystem::path(root ? root : ".") / "tests/framework/fixtures/switching";
        return config;
    }
};

}  // namespace loadingtest
