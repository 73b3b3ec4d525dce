/*
 * Moves the oven through a fixed sequence in which each step unlocks the next by turning dragging
 * on for the object it needs. OpenCloseControl and onOffControl are toggles steered by isLidOpen,
 * isMachineOn and lidStep, and each locks its own control when used. The tray handlers share
 * curObj, curID and Pos: a raw tray dropped inside unlocks the lid, and a baked one dropped
 * outside starts the ending, which runs through MovePlate to LevelEnd.
 */
#include "game/steps/OvenBake.h"

#include <string>

#include "game/helpers/ExtensionMethods.h"
#include "game/steps/ItemNames.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using EM = ExtensionMethods;

namespace {

constexpr int kRawTray = 0;
constexpr int kBakedTray = 1;
constexpr int kLidClosed = 0;
constexpr int kLidOpen = 1;


}  // namespace

void OvenBake::Start() {
    settingMngr = SettingsManager::FindInScene(world());
    // Both sprites are read later with at(), which throws on a short list; this log names the
    // scene object early.
    if (lidSpr.size() < 2)
        platform::Log::Error("OvenBake on '" + gameObject().name + "': lidSpr needs the closed and the open lid, found " +
                             std::to_string(lidSpr.size()) + " sprites");
    EM::SetScale(PlateOutside, 0);
    EM::EnableDrag(Lid, true);
    // Only the lid takes a touch at first, whatever the scene says: the switch waits for the closed lid
    // and the baked tray for the second opening.
    EM::EnableDrag(machineBtn, false);
    EM::EnableDrag(cooked, false);
    arrow1->SetActive(true);
}

// The lid goes open, closed, open. The first opening (lidStep 0) brings out PlateOutside, closing
// hands over to the switch, and the second opening (lidStep 1) frees the baked tray.
void OvenBake::OpenCloseControl() {
    arrow1->SetActive(false);
    arrow2->SetActive(false);
    // Stays locked until the raw tray is in or the oven has been switched off, so the lid cannot
    // be closed on an empty oven.
    EM::EnableDrag(Lid, false);
    settingMngr->DropSnd();
    if (isLidOpen) {
        isLidOpen = false;
        EM::SetSprite(Lid, lidSpr.at(kLidClosed), 100, true);
        EM::EnableDrag(machineBtn, true);
        arrow3->SetActive(true);
        return;
    }
    isLidOpen = true;
    EM::SetSprite(Lid, lidSpr.at(kLidOpen), 100, true);
    if (lidStep == 0) {
        EM::popUp(PlateOutside, 0, 1, 1);
        EM::arrowhandAnim(hand, PlateOutside, PlateInside, 1.5f);
    } else {
        EM::EnableDrag(cooked, true);
        EM::arrowhandAnim(hand, PlateInside, PlateOutside, 1.5f);
    }
}

void OvenBake::onOffControl() {
    arrow3->SetActive(false);
    settingMngr->DropSnd();
    // Locked while baking; CookingEnded unlocks it for switching off.
    EM::EnableDrag(machineBtn, false);
    if (!isMachineOn) {
        isMachineOn = true;
        greenLight->SetActive(true);
        EM::RotateTo(machineBtn, 0, -90, 0.5f);
        StartCooking();
        return;
    }
    EM::RotateTo(machineBtn, 0, 0, 0.5f);
    isMachineOn = false;
    greenLight->SetActive(false);
    arrow1->SetActive(true);
    EM::EnableDrag(Lid, true);
    lidStep = 1;
}

// The fade, the bar and the delayed CookingEnded all take 6 s. Change them together, or fresh is
// hidden before cooked is fully visible.
void OvenBake::StartCooking() {
    EM::FadeTo(cooked, 0, 1, 6);
    loader->SetActive(true);
    EM::scaleTo(bar, 1, 1, 1, 6);
    Invoke("CookingEnded", 6);
}

void OvenBake::CookingEnded() {
    fresh->SetActive(false);
    EM::EnableDrag(machineBtn, true);
    arrow3->SetActive(true);
    settingMngr->PlayAtOnce(0);
    loader->SetActive(false);
}

void OvenBake::beginDragCookie(Obj obj) {
    EM::HideHand(hand);
    // Cleared before the name is read, so that a misnamed tray leaves no earlier object for the
    // later handlers to move.
    curObj = nullptr;
    curID = ItemNames::NumberAfterDash(*obj, "OvenBake");
    curObj = obj;
    Pos = curObj->transform().position();
    curObj->transform().SetAsLastSibling();
    curObj->transform().SetParent(&parentOuter->transform(), true);
}

void OvenBake::onDraCookie() {
    if (curObj) EM::getMousePosition(curObj);
}

void OvenBake::EndDragCookie() {
    if (!curObj) return;  // the drag never began: its tray was misnamed, and that was logged
    if (curID == kRawTray) {
        dist = EM::getDistance(curObj, PlateInside);
        // A tray dropped farther away goes back to Pos and can be dragged again.
        if (dist < 3) {
            arrow2->SetActive(true);
            EM::EnableDrag(Lid, true);
            curObj->SetActive(false);
            PlateInside->SetActive(true);
            settingMngr->RevealSnd();
            EM::PlayRewardParticle(PlateInside);
        }
    } else if (curID == kBakedTray) {
        dist = EM::getDistance(curObj, PlateOutside);
        if (dist < 3) {
            EM::SetSprite(Lid, lidSpr.at(kLidClosed), 100, true);
            // The SetPosition at the end then leaves the tray at PlateOutside instead of taking it
            // back to where it was picked up.
            Pos = PlateOutside->transform().position();
            EM::popUp(Machine, 1, 0, 0.75f);
            EM::EnableDrag(curObj, false);
            cooked->SetActive(false);
            finalPlate->SetActive(true);
            Invoke("MovePlate", 0.3f);
            settingMngr->RevealSnd();
            EM::PlayRewardParticle(cooked);
        }
    }
    curObj->transform().SetPosition(Pos);
}

// LevelEnd is named as the follow-up of the 2 s scaling, which lasts as long as the move, so the
// end buttons wait for the dish to arrive.
void OvenBake::MovePlate() {
    EM::moveTo(finalPlate, cooked, plateFinalPos, 2);
    EM::scaleTo(finalPlate, 1, 1, 1, 2, &gameObject(), "LevelEnd");
}

// A scene may leave out any of the three objects.
void OvenBake::LevelEnd() {
    if (AD) AD->SetActive(true);
    if (moreBtn) moreBtn->SetActive(true);
    if (nextBtn) nextBtn->SetActive(true);
}

void OvenBake::FillUpdate(float val) { EM::FillValue(bar, val); }

// CookingEnded, MovePlate and LevelEnd are started by name, so those strings must match the
// entries here.
void OvenBake::Describe(platform::TypeBuilder<OvenBake>& t) {
    t.Field("Lid", &OvenBake::Lid)
        .Field("arrow1", &OvenBake::arrow1)
        .Field("arrow2", &OvenBake::arrow2)
        .Field("arrow3", &OvenBake::arrow3)
        .Field("hand", &OvenBake::hand)
        .Field("PlateInside", &OvenBake::PlateInside)
        .Field("fresh", &OvenBake::fresh)
        .Field("cooked", &OvenBake::cooked)
        .Field("PlateOutside", &OvenBake::PlateOutside)
        .Field("machineBtn", &OvenBake::machineBtn)
        .Field("greenLight", &OvenBake::greenLight)
        .Field("Machine", &OvenBake::Machine)
        .Field("plateFinalPos", &OvenBake::plateFinalPos)
        .Field("parentOuter", &OvenBake::parentOuter)
        .Field("finalPlate", &OvenBake::finalPlate)
        .Field("loader", &OvenBake::loader)
        .Field("bar", &OvenBake::bar)
        .Field("lidSpr", &OvenBake::lidSpr)
        .Field("AD", &OvenBake::AD)
        .Field("nextBtn", &OvenBake::nextBtn)
        .Field("moreBtn", &OvenBake::moreBtn)
        .Method("OpenCloseControl", &OvenBake::OpenCloseControl)
        .Method("onOffControl", &OvenBake::onOffControl)
        .Method("beginDragCookie", &OvenBake::beginDragCookie)
        .Method("onDraCookie", &OvenBake::onDraCookie)
        .Method("EndDragCookie", &OvenBake::EndDragCookie)
        .Method("FillUpdate", &OvenBake::FillUpdate)
        .Method("CookingEnded", &OvenBake::CookingEnded)
        .Method("MovePlate", &OvenBake::MovePlate)
        .Method("LevelEnd", &OvenBake::LevelEnd);
}
