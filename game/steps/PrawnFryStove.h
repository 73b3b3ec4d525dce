#pragma once

#include "game/shell/SettingsManager.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// The prawn-frying stove: the knob switches the stove on, which wakes the scene's mixing step to put the
// prawns into the pan; frying runs under a progress bar, then the knob comes back to switch it off.
class PrawnFryStove : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    platform::Ref<SettingsManager> settingsMngr;
    Obj Btn;
    Obj SmokePart;
    Obj MixManager;
    Obj Arrow;
    Obj FryPrawn;
    Obj Loader;
    Obj LoaderBar;
    Obj NextBtn;
    bool IsStove = false;

    void Start() override;

    void BtnClickFun();
    void StartFry();
    void OncompleteLoader();

    static void Describe(platform::TypeBuilder<PrawnFryStove>& t);
};
