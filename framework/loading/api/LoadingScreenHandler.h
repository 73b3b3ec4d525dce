#pragma once

#include <memory>
#include <string>

#include "framework/loading/api/ILoadingScreenHandler.h"
#include "framework/loading/api/ISceneLoader.h"

namespace Tovarix::LoadingScreen::Api {

// Hands every registered loading screen the same scene loader, ad handler and analytics handler, and
// forwards each request to the one registered last; the one before is not told it was replaced.
class LoadingScreenHandler final : public ILoadingScreenHandler {
public:
    LoadingScreenHandler(std::shared_ptr<ISceneLoader> sceneLoader,
                         std::shared_ptr<Ads::Api::IAdHandler> adHandler,
                         std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler);

    const std::shared_ptr<ILoadingScreen>& LoadingScreen() const override { return _loadingScreen; }
    // The handler does not track loads; ask the loading screen for its progress.
    float Progress() const override { return 0; }
    void SetLoadingScreenInstance(std::shared_ptr<ILoadingScreen> instance) override;
    void LoadSceneWithoutLoadingScreen(const std::string& name) override;
    void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) override;
    void ShowFakeLoadingScreen(float duration, bool showAd) override;
    void ShowLoadingScreen() override;
    void HideLoadingScreen() override;

private:
    ILoadingScreen& Registered() const;

    std::shared_ptr<ILoadingScreen> _loadingScreen;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    std::shared_ptr<Ads::Api::IAdHandler> _adHandler;
    std::shared_ptr<Analytics::Api::IAnalyticsHandler> _analyticsHandler;
};

}  // namespace Tovarix::LoadingScreen::Api
