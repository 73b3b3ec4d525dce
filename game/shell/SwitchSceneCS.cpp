/*
 * Plays the click through the SettingsManager found on the same object, then has the engine load a
 * scene by name, at once or after a delay.
 */
#include "game/shell/SwitchSceneCS.h"

#include "platform/engine/Engine.h"

void SwitchSceneCS::Describe(platform::TypeBuilder<SwitchSceneCS>& t) {
    t.Method("LoadCurrentScene", &SwitchSceneCS::LoadCurrentScene)
        .Method("LoadLevel", &SwitchSceneCS::LoadLevel)
        .Method("LoadScene", &SwitchSceneCS::LoadScene);
}

void SwitchSceneCS::Start() { settingMngr = gameObject().GetComponent<SettingsManager>(); }

void SwitchSceneCS::LoadCurrentScene() {
    settingMngr->BtnClickSnd();
    auto& scenes = platform::Engine::Current().scenes;
    scenes.LoadScene(scenes.GetActiveScene().name);
}

void SwitchSceneCS::LoadLevel(const std::string& str) {
    settingMngr->BtnClickSnd();
    levelName = str;
    // The delayed call takes no argument, so the name waits in levelName until LoadScene reads it.
    Invoke("LoadScene", 0.3f);
}

void SwitchSceneCS::LoadScene() { platform::Engine::Current().scenes.LoadScene(levelName); }
