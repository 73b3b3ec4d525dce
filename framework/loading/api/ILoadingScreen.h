#pragma once

#include <memory>
#include <string>

namespace Tovarix::Ads::Api {
class IAdHandler;
}
namespace Tovarix::Analytics::Api {
class IAnalyticsHandler;
}

namespace Tovarix::LoadingScreen::Api {

class ISceneLoader;

// What the player sees while a scene loads, and whether an interstitial is shown on the way.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual float Progress() const = 0;
    virtual void Init(std::shared_ptr<ISceneLoader> sceneLoader,
                      std::shared_ptr<Ads::Api::IAdHandler> adHandler,
                      std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler) = 0;
    virtual void LoadSceneWithoutLoadingScreen(const std::string& name) = 0;
    virtual void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) = 0;
    virtual void ShowFakeLoadingScreen(float duration, bool showAd) = 0;
    virtual void ShowLoadingScreen() = 0;
    virtual void HideLoadingScreen() = 0;
};

}  // namespace Tovarix::LoadingScreen::Api
