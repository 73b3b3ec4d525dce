#pragma once

#include <string>

#include "game/shell/SettingsManager.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// The game's own scene switch: the button click, then the scene loads directly, with no loading screen,
// advert or analytics.
class SwitchSceneCS : public platform::Component {
public:
    platform::Ref<SettingsManager> settingMngr;
    std::string levelName;

    void Start() override;
    // Reloads the scene the player is in.
    void LoadCurrentScene();

    static void Describe(platform::TypeBuilder<SwitchSceneCS>& t);

private:
    // Reached only by name from scene content: the click now, the load 0.3 s later.
    void LoadLevel(const std::string& str);
    void LoadScene();
};
