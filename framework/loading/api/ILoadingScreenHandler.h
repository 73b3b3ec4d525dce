#pragma once

#include <memory>
#include <string>

#include "framework/loading/api/ILoadingScreen.h"

namespace Tovarix::LoadingScreen::Api {

// The one object the game changes scenes through; it forwards to the loading screen registered last.
class ILoadingScreenHandler {
public:
    virtual ~ILoadingScreenHandler() = default;
    virtual const std::shared_ptr<ILoadingScreen>& LoadingScreen() const = 0;
    virtual float Progress() const = 0;
    virtual void SetLoadingScreenInstance(std::shared_ptr<ILoadingScreen> instance) = 0;
    virtual void LoadSceneWithoutLoadingScreen(const std::string& name) = 0;
    virtual void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) = 0;
    virtual void ShowFakeLoadingScreen(float duration, bool showAd) = 0;
    virtual void ShowLoadingScreen() = 0;
    virtual void HideLoadingScreen() = 0;
};

}  // namespace Tovarix::LoadingScreen::Api
