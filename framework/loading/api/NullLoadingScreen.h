#pragma once

#include <memory>
#include <string>

#include "framework/ads/api/IAdHandler.h"
#include "framework/analytics/api/IAnalyticsHandler.h"
#include "framework/loading/api/ILoadingScreen.h"
#include "framework/loading/api/ISceneLoader.h"

namespace Tovarix::LoadingScreen::Api {

// The loading screen of a build without one in its scenes: no cover, and the interstitial is asked for
// on every load, without waiting for it.
class NullLoadingScreen final : public ILoadingScreen {
public:
    float Progress() const override { return 0; }
    void Init(std::shared_ptr<ISceneLoader> sceneLoader, std::shared_ptr<Ads::Api::IAdHandler> adHandler,
              std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler) override;
    void LoadSceneWithoutLoadingScreen(const std::string& name) override;
    void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) override;
    void ShowFakeLoadingScreen(float, bool) override {}
    void ShowLoadingScreen() override {}
    void HideLoadingScreen() override {}

private:
    std::shared_ptr<ISceneLoader> _sceneLoader;
    std::shared_ptr<Ads::Api::IAdHandler> _adHandler;
    std::shared_ptr<Analytics::Api::IAnalyticsHandler> _analyticsHandler;
};

}  // namespace Tovarix::LoadingScreen::Api
