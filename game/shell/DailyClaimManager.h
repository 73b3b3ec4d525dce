#pragma once

#include "game/shell/SettingsManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

// The daily coin gift: its button shows while a claim is due, that is from 24 hours after the last claim
// on; the popup offers 100 coins or, through the watch button, 200. The claim's time is stored as
// "PlayDate" in the game clock's fixed form, so a change of the device's language or region cannot make
// it unreadable.
class DailyClaimManager : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    platform::Ref<SettingsManager> settingsMngr;
    Obj DailyBtn;
    Obj claimPopup;
    Obj claimBtn;
    Obj watchBtn;
    Obj textBg;
    platform::Ref<platform::Text> info_Txt;

    void Start() override;

    void dayCheck();
    void OnDailyBtnClick();
    void onBtnClose();
    void Claim100Coins();
    void Claim200Coins();

    static void Describe(platform::TypeBuilder<DailyClaimManager>& t);

private:
    bool IsDue() const;
    void Grant(int amount);
};
