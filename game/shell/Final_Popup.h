#pragma once

#include "game/shell/SettingsManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"

// The finished-dish popup: the dish springs up with the finish sound.
class Final_Popup : public platform::Component {
public:
    platform::Ref<SettingsManager> settingsMngr;
    // The finished dish.
    platform::Ref<platform::SceneObject> Item;

    void Start() override;

    static void Describe(platform::TypeBuilder<Final_Popup>& t);
};
