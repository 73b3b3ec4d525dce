/*
 * Keeps the current loading screen together with the services that every screen needs. Registering
 * a screen stores it and initialises it with those services; load, show and hide requests then
 * reach it through Registered. A screen must therefore be registered before the first request.
 */
#include "framework/loading/api/LoadingScreenHandler.h"

#include <stdexcept>
#include <utility>

#include "framework/common/ArgumentNullException.h"

namespace Tovarix::LoadingScreen::Api {

LoadingScreenHandler::LoadingScreenHandler(
    std::shared_ptr<ISceneLoader> sceneLoader, std::shared_ptr<Ads::Api::IAdHandler> adHandler,
    std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler)
    : _sceneLoader(std::move(sceneLoader)),
      _adHandler(std::move(adHandler)),
      _analyticsHandler(std::move(analyticsHandler)) {}

void LoadingScreenHandler::SetLoadingScreenInstance(std::shared_ptr<ILoadingScreen> instance) {
    // Checked before the member changes, so a null argument leaves the current screen in place.
    if (!instance) throw Common::ArgumentNullException("instance");
    _loadingScreen = std::move(instance);
    // The services are copied rather than moved, because the next screen to register needs them
    // too. If Init throws, the new screen is already the registered one.
    _loadingScreen->Init(_sceneLoader, _adHandler, _analyticsHandler);
}

void LoadingScreenHandler::LoadSceneWithoutLoadingScreen(const std::string& name) {
    Registered().LoadSceneWithoutLoadingScreen(name);
}

void LoadingScreenHandler::LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) {
    Registered().LoadSceneAndShowLoadingScreen(name, showAd);
}

void LoadingScreenHandler::ShowFakeLoadingScreen(float duration, bool showAd) {
    Registered().ShowFakeLoadingScreen(duration, showAd);
}

void LoadingScreenHandler::ShowLoadingScreen() { Registered().ShowLoadingScreen(); }

void LoadingScreenHandler::HideLoadingScreen() { Registered().HideLoadingScreen(); }

// Turns a request made too early into an exception instead of a null dereference.
ILoadingScreen& LoadingScreenHandler::Registered() const {
    if (!_loadingScreen) throw std::logic_error("LoadingScreenHandler: no loading screen is registered");
    return *_loadingScreen;
}

}  // namespace Tovarix::LoadingScreen::Api
