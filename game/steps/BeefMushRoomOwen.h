#pragma once

#include "game/shell/SettingsManager.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

// The beef-and-mushroom oven: open it, drag the dish in ("0"), it bakes under a progress bar, the oven
// opens again and the baked dish ("1") is dragged to its place.
class BeefMushRoomOwen : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    // Set in scene data: this step does not look the panel up.
    platform::Ref<SettingsManager> settingMngr;
    Obj HandAnim;
    Obj closeDoor;
    Obj openDoor;
    Obj beforeOwen;
    Obj afterOwen;
    Obj dragItem;
    Obj finalItem;
    Obj loader;
    Obj loaderBar;
    Obj nextBtn;
    Obj currObj;
    int currId = 0;
    platform::Vector3 pos;

    void OwenStartFun();
    void OnBeginDrag(Obj obj);
    void OnDrag();
    void OnEndDrag();
    void OnCompleteOwen();

    static void Describe(platform::TypeBuilder<BeefMushRoomOwen>& t);

private:
    bool DroppedOn(const Obj& target) const;
};
