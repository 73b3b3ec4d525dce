/*
 * Loads scenes directly through the services received in Init, which must run before any load
 * because the pointers are used without a check.
 */
#include "framework/loading/api/NullLoadingScreen.h"

#include <utility>

namespace Tovarix::LoadingScreen::Api {
namespace {

// Serves as both callbacks of the ad request, since nothing here depends on how the advert ends.
void Nothing() {}

}  // namespace

void NullLoadingScreen::Init(std::shared_ptr<ISceneLoader> sceneLoader,
                             std::shared_ptr<Ads::Api::IAdHandler> adHandler,
                             std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler) {
    _sceneLoader = std::move(sceneLoader);
    _adHandler = std::move(adHandler);
    _analyticsHandler = std::move(analyticsHandler);
}

void NullLoadingScreen::LoadSceneWithoutLoadingScreen(const std::string& name) {
    // The request, the screen log and the load follow one another in a single call.
    _adHandler->ShowInterstitialAd(&Nothing, &Nothing);
    _analyticsHandler->LogScreen(name);
    _sceneLoader->LoadScene(name, LoadMode::Single);
}

// The interstitial is asked for either way.
void NullLoadingScreen::LoadSceneAndShowLoadingScreen(const std::string& name, bool) {
    LoadSceneWithoutLoadingScreen(name);
}

}  // namespace Tovarix::LoadingScreen::Api
