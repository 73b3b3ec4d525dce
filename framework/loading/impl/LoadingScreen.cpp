#include "framework/loading/impl/LoadingScreen.h"

#include <utility>

#include "framework/common/PelburyGameManager.h"
#include "framework/loading/api/ILoadingScreenHandler.h"
#include "framework/loading/api/InterstitialHook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Screen.h"

namespace Tovarix::LoadingScreen::Impl {

using platform::NextFrame;
using platform::Routine;

void LoadingScreen::Describe(platform::TypeBuilder<LoadingScreen>& t) {
    t.Field("_canvas", &LoadingScreen::_canvas)
        .Field("_blackOverlay", &LoadingScreen::_blackOverlay)
        .Field("_background", &LoadingScreen::_background);
}

void LoadingScreen::Awake() {
    if (_instance && _instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    _instance = this;
    world().DontDestroyOnLoad(gameObject());
}

// The handler keeps the screen without owning it: the scene object owns it and outlives every scene.
void LoadingScreen::Start() {
    if (const auto& handler = PelburyGameManager::LoadingScreenHandler())
        handler->SetLoadingScreenInstance(
            std::shared_ptr<Api::ILoadingScreen>(std::shared_ptr<void>(), this));
}

void LoadingScreen::Init(std::shared_ptr<Api::ISceneLoader> sceneLoader,
                         std::shared_ptr<Ads::Api::IAdHandler> adHandler,
                         std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler) {
    _sceneLoader = std::move(sceneLoader);
    _adHandler = std::move(adHandler);
    _analyticsHandler = std::move(analyticsHandler);
}

void LoadingScreen::LoadSceneWithoutLoadingScreen(const std::string& name) {
    if (LoadDirectly(name)) return;
    StartCoroutine(LoadScene(name));
}

void LoadingScreen::LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) {
    if (LoadDirectly(name) || _isLoading) return;
    StartCoroutine(Loading(name, showAd));
}

void LoadingScreen::ShowFakeLoadingScreen(float duration, bool showAd) {
    if (!isActiveAndEnabled() || _isLoading) return;
    StartCoroutine(FakeLoading(duration, showAd));
}

void LoadingScreen::ShowLoadingScreen() {
    SetActive(_canvas, true);
    ShowBackground();
}

void LoadingScreen::HideLoadingScreen() { SetActive(_canvas, false); }

Routine LoadingScreen::Loading(std::string name, bool showAd) {
    _isLoading = true;
    // Read while the cover's second passes, so the load frame only builds the scene.
    _sceneLoader->PrefetchScene(name);
    ShowLoadingScreen();
    ShowBlackOverlay();
    _currentProgress = 0;
    co_await Wait(1);
    co_await LoadScene(std::move(name));
    co_await Uncover(showAd);
}

Routine LoadingScreen::FakeLoading(float duration, bool showAd) {
    _isLoading = true;
    ShowLoadingScreen();
    ShowBlackOverlay();
    _currentProgress = 0;
    co_await FakeWait(duration);
    co_await Uncover(showAd);
}

// The picture goes early only for an advert, which comes up over the black; without one it stays until the
// whole cover goes, so the player never sees a black screen between the cover and the new scene.
Routine LoadingScreen::Uncover(bool showAd) {
    if (showAd) {
        HideBackground();
        co_await ShowAd();
    }
    co_await Wait(_waitTime);
    co_await UntilDrawn();
    HideBackground();
    HideBlackOverlay();
    HideLoadingScreen();
    _isLoading = false;
}

Routine LoadingScreen::LoadScene(std::string name) {
    _analyticsHandler->LogScreen(name);
    const Api::SceneLoadOperation operation = _sceneLoader->LoadSceneAsync(name, Api::LoadMode::Single);
    while (!operation.isDone()) {
        _currentProgress = operation.progress();
        co_await NextFrame{};
    }
    _currentProgress = 100;
}

Routine LoadingScreen::Wait(float waitTime) {
    float counter = 0;
    while (counter < waitTime) {
        counter += FrameTime();
        co_await NextFrame{};
    }
}

// However short the request, a fake cover stays up for a second.
Routine LoadingScreen::FakeWait(float duration) {
    if (duration < 1) duration = 1;
    float counter = 0;
    bool done = false;
    while (true) {
        counter += FrameTime();
        _currentProgress = counter / duration * 100;
        if (counter > duration) done = true;
        co_await NextFrame{};
        if (done) break;
    }
    _currentProgress = 100;
}

// The advert is asked for and not waited on: the cover goes after the time-out whether it showed or not.
Routine LoadingScreen::ShowAd() {
    float counter = 0;
    Api::InterstitialHook::ShowInterstitial();
    while (counter < _adTimeOut) {
        counter += FrameTime();
        co_await NextFrame{};
    }
}

Routine LoadingScreen::UntilDrawn() {
    float counter = 0;
    while (!platform::Screen::Current().pictureComplete() && counter < _drawnTimeOut) {
        counter += FrameTime();
        co_await NextFrame{};
    }
}

float LoadingScreen::FrameTime() const { return world().time.deltaTime; }

bool LoadingScreen::LoadDirectly(const std::string& name) {
    if (isActiveAndEnabled()) return false;
    _analyticsHandler->LogScreen(name);
    _sceneLoader->LoadScene(name, Api::LoadMode::Single);
    return true;
}

void LoadingScreen::SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace Tovarix::LoadingScreen::Impl
