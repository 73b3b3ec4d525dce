#pragma once

#include <vector>

#include "game/shell/SettingsManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

// The oven step: open the lid, slide the raw tray in, close the lid, switch the oven on, wait while it
// bakes, switch it off, open the lid and pull the baked tray out onto the plate; the dish then slides to
// its place and the end buttons show. The trays are told apart by the number after '-' in their names:
// 0 raw, 1 baked.
class OvenBake : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    platform::Ref<SettingsManager> settingMngr;
    Obj Lid;
    Obj arrow1;  // at the lid
    Obj arrow2;  // the raw tray is in: close the lid
    Obj arrow3;  // at the switch
    Obj hand;
    Obj PlateInside;
    Obj fresh;
    Obj cooked;
    Obj PlateOutside;
    Obj machineBtn;
    Obj greenLight;
    Obj Machine;
    Obj plateFinalPos;
    Obj parentOuter;  // a dragged tray moves here, above the oven, and stays
    Obj finalPlate;
    Obj loader;
    Obj bar;
    std::vector<platform::Sprite> lidSpr;  // closed, open
    Obj AD;
    Obj nextBtn;
    Obj moreBtn;
    Obj curObj;
    float dist = 0;
    bool isLidOpen = false;
    bool isMachineOn = false;
    int curID = 0;
    int lidStep = 0;  // 1 once the oven was switched off after baking
    platform::Vector3 Pos;

    void Start() override;

    void OpenCloseControl();
    void onOffControl();
    void beginDragCookie(Obj obj);
    void onDraCookie();
    void EndDragCookie();
    void FillUpdate(float val);
    void CookingEnded();
    void MovePlate();
    void LevelEnd();

    static void Describe(platform::TypeBuilder<OvenBake>& t);

private:
    void StartCooking();
};
