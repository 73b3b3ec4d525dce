#pragma once

#include <memory>
#include <string>

#include "framework/ads/api/IAdHandler.h"
#include "framework/analytics/api/IAnalyticsHandler.h"
#include "framework/loading/api/ILoadingScreen.h"
#include "framework/loading/api/ISceneLoader.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

namespace Tovarix::LoadingScreen::Impl {

// Covers a scene change: the canvas with its background and black overlay comes up, one second passes,
// the next scene loads, an interstitial may be shown over the black (the background goes for it), and
// after the tail waits the cover comes down. Only one covered sequence runs at a time; requests meanwhile are dropped.
//
// Its scene object must be a root (it survives scene loads) and must not be the canvas itself, or hiding
// the canvas would stop the sequence. A screen without a live scene object (the hub's placeholder) has
// nothing to run a sequence on and loads straight away.
class LoadingScreen final : public platform::Component, public Api::ILoadingScreen {
public:
    static constexpr float _waitTime = 0.5f;
    static constexpr float _adTimeOut = 0.5f;
    // The longest the cover stays on past its wait for the scene under it to be drawn complete.
    static constexpr float _drawnTimeOut = 3;

    // The first one created that is still alive.
    static LoadingScreen* Instance() { return _instance.get(); }

    static void Describe(platform::TypeBuilder<LoadingScreen>& t);

    void Awake() override;
    void Start() override;

    float Progress() const override { return _currentProgress; }
    void Init(std::shared_ptr<Api::ISceneLoader> sceneLoader, std::shared_ptr<Ads::Api::IAdHandler> adHandler,
              std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler) override;
    void LoadSceneWithoutLoadingScreen(const std::string& name) override;
    void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) override;
    void ShowFakeLoadingScreen(float duration, bool showAd) override;
    void ShowLoadingScreen() override;
    void HideLoadingScreen() override;

    platform::Ref<platform::SceneObject> _canvas;
    platform::Ref<platform::SceneObject> _blackOverlay;
    platform::Ref<platform::SceneObject> _background;

private:
    platform::Routine Loading(std::string name, bool showAd);
    platform::Routine FakeLoading(float duration, bool showAd);
    platform::Routine LoadScene(std::string name);
    platform::Routine Wait(float waitTime);
    platform::Routine FakeWait(float duration);
    platform::Routine ShowAd();
    // Until the frame drawn shows the whole scene under the cover (a slow device may still be making its
    // pictures when the wait is over), at most _drawnTimeOut.
    platform::Routine UntilDrawn();
    // What both sequences do once their wait is over: the tail wait, then the cover goes; with an advert
    // the background goes first and the advert is asked for over the black overlay.
    platform::Routine Uncover(bool showAd);
    float FrameTime() const;
    // No live scene object to run routines on: log and load at once, without cover or advert.
    bool LoadDirectly(const std::string& name);

    void ShowBlackOverlay() { SetActive(_blackOverlay, true); }
    void HideBlackOverlay() { SetActive(_blackOverlay, false); }
    void ShowBackground() { SetActive(_background, true); }
    void HideBackground() { SetActive(_background, false); }
    static void SetActive(const platform::Ref<platform::SceneObject>& object, bool active);

    static inline platform::Ref<LoadingScreen> _instance;

    float _currentProgress = 0;
    std::shared_ptr<Api::ISceneLoader> _sceneLoader;
    std::shared_ptr<Ads::Api::IAdHandler> _adHandler;
    std::shared_ptr<Analytics::Api::IAnalyticsHandler> _analyticsHandler;
    bool _isLoading = false;
};

}  // namespace Tovarix::LoadingScreen::Impl
