#pragma once

#include "game/shell/SettingsManager.h"
#include "platform/core/BoundEvent.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// Cleaning prawns: a prawn slides in, the child drags the handle along the guide line once, the clean
// prawn shows with the Next button; the fifth Next press ends the step through OnComplete.
class PrawnClean : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    platform::Ref<SettingsManager> settingsMngr;
    Obj CuttingPrawn;
    Obj FinalPrawn;
    Obj NextBtn;
    Obj PrawnStartPos;
    Obj PrawnEndPos;
    Obj Line;
    Obj DragObj;
    int CounterVal = 0;
    platform::BoundEvent<> OnComplete;

    void Start() override;

    void FinishMove();
    // The handle's drag begin and drag: the handle is not moved by this step.
    void OnBeginDrag() {}
    void OnDrag() {}
    void OnEndDrag();
    void NextBtnFun();

    static void Describe(platform::TypeBuilder<PrawnClean>& t);

private:
    void SlidePrawnIn();
};
