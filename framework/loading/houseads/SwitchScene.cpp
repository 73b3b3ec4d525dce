/*
 * Each load method first makes sure of the handler through Check, then forwards the level name to
 * it; the three differ in whether the loading screen is shown and an advert asked for.
 */
#include "framework/loading/houseads/SwitchScene.h"

#include "framework/common/PelburyGameManager.h"

namespace Tovarix::HouseAds::Api {

void SwitchScene::Describe(platform::TypeBuilder<SwitchScene>& t) {
    t.Method("LoadLevel", &SwitchScene::LoadLevel)
        .Method("LoadLevelWithLoadingScreen", &SwitchScene::LoadLevelWithLoadingScreen)
        .Method("LoadLevelWithLoadingScreenAndAd", &SwitchScene::LoadLevelWithLoadingScreenAndAd);
}

void SwitchScene::LoadLevel(const std::string& levelName) {
    Check();
    _loadingScreenHandler->LoadSceneWithoutLoadingScreen(levelName);
}

void SwitchScene::LoadLevelWithLoadingScreen(const std::string& levelName) {
    Check();
    _loadingScreenHandler->LoadSceneAndShowLoadingScreen(levelName, false);
}

void SwitchScene::LoadLevelWithLoadingScreenAndAd(const std::string& levelName) {
    Check();
    _loadingScreenHandler->LoadSceneAndShowLoadingScreen(levelName, true);
}

void SwitchScene::Check() {
    // Fetches only while the pointer is empty, so if the hub had no handler yet, the next call
    // asks again.
    if (!_loadingScreenHandler) _loadingScreenHandler = PelburyGameManager::LoadingScreenHandler();
}

}  // namespace Tovarix::HouseAds::Api
