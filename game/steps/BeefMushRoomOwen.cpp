/*
 * Runs a baking step as a chain of callbacks. Opening the door enables the first drag, the drop on
 * the oven starts the fade and the progress bar, and the end of the bar calls OnCompleteOwen by
 * name, which opens the door for the second drag. The three drag handlers share currObj, currId
 * and pos, so OnBeginDrag has to run before the other two.
 */
#include "game/steps/BeefMushRoomOwen.h"

#include "game/helpers/ExtensionMethods.h"
#include "game/steps/ItemNames.h"
#include "game/steps/PlanarDistance.h"
#include "platform/core/SceneObject.h"

using EM = ExtensionMethods;

namespace {
// The numbers the dragged objects carry as names; they choose the branch in OnEndDrag.
constexpr int kRawDish = 0;
constexpr int kBakedDish = 1;
constexpr float kDropRadius = 2;
}  // namespace

void BeefMushRoomOwen::OwenStartFun() {
    settingMngr->BtnClickSnd();
    closeDoor->SetActive(false);
    openDoor->SetActive(true);
    EM::arrowhandAnim(HandAnim, dragItem, closeDoor, 1);
    EM::EnableDrag(dragItem, true);
}

void BeefMushRoomOwen::OnBeginDrag(Obj obj) {
    EM::HideHand(HandAnim);
    currObj = obj;
    currId = ItemNames::IndexOf(*obj, "BeefMushRoomOwen");
    pos = obj->transform().position();
}

void BeefMushRoomOwen::OnDrag() { EM::getMousePosition(currObj); }

bool BeefMushRoomOwen::DroppedOn(const Obj& target) const {
    return PlanarDistance::Between(*currObj, *target) < kDropRadius;
}

void BeefMushRoomOwen::OnEndDrag() {
    // OwenStartFun has hidden the closed door by now, but its position still marks where the oven
    // is.
    if (currId == kRawDish && DroppedOn(closeDoor)) {
        settingMngr->DropSnd();
        openDoor->SetActive(false);
        closeDoor->SetActive(true);
        beforeOwen->SetActive(true);
        currObj->SetActive(false);
        // Fade and bar both run for 5 s, so the baked look is complete when the bar's end calls
        // OnCompleteOwen.
        EM::FadeTo(afterOwen, 0, 1, 5);
        loader->SetActive(true);
        EM::scaleTo(loaderBar, 1, 1, 1, 5, &gameObject(), "OnCompleteOwen");
    } else if (currId == kBakedDish && DroppedOn(finalItem)) {
        settingMngr->DropSnd();
        finalItem->SetActive(true);
        currObj->SetActive(false);
        nextBtn->SetActive(true);
    }
    // Runs on a hit and on a miss: a missed item returns to where it was picked up, while a
    // dropped one is already hidden and moves unseen.
    currObj->transform().SetPosition(pos);
}

void BeefMushRoomOwen::OnCompleteOwen() {
    beforeOwen->SetActive(false);
    loader->SetActive(false);
    closeDoor->SetActive(false);
    openDoor->SetActive(true);
    EM::arrowhandAnim(HandAnim, closeDoor, finalItem, 1);
}

void BeefMushRoomOwen::Describe(platform::TypeBuilder<BeefMushRoomOwen>& t) {
    t.Field("settingMngr", &BeefMushRoomOwen::settingMngr)
        .Field("HandAnim", &BeefMushRoomOwen::HandAnim)
        .Field("closeDoor", &BeefMushRoomOwen::closeDoor)
        .Field("openDoor", &BeefMushRoomOwen::openDoor)
        .Field("beforeOwen", &BeefMushRoomOwen::beforeOwen)
        .Field("afterOwen", &BeefMushRoomOwen::afterOwen)
        .Field("dragItem", &BeefMushRoomOwen::dragItem)
        .Field("finalItem", &BeefMushRoomOwen::finalItem)
        .Field("loader", &BeefMushRoomOwen::loader)
        .Field("loaderBar", &BeefMushRoomOwen::loaderBar)
        .Field("nextBtn", &BeefMushRoomOwen::nextBtn)
        .Method("OwenStartFun", &BeefMushRoomOwen::OwenStartFun)
        .Method("OnBeginDrag", &BeefMushRoomOwen::OnBeginDrag)
        .Method("OnDrag", &BeefMushRoomOwen::OnDrag)
        .Method("OnEndDrag", &BeefMushRoomOwen::OnEndDrag)
        .Method("OnCompleteOwen", &BeefMushRoomOwen::OnCompleteOwen);
}
