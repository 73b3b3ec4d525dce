/*
 * Leads from a drag onto the machine to a knob that is used twice. The drop enables the knob, the
 * first OnMixer starts the mixing, stopMixing gives the knob back after a delay, and the second
 * OnMixer ends the step. isStove is true while the mixer runs and tells the two uses apart; curObj
 * and Pos pass from beginDrag to the other drag handlers.
 */
#include "game/steps/Machine_Mix.h"

#include "game/helpers/ExtensionMethods.h"
#include "platform/core/SceneObject.h"

using EM = ExtensionMethods;

namespace {
constexpr float kDropRadius = 4;
// The mixer runs at least this long before the knob turns it off again.
constexpr float kMixSeconds = 4;
}  // namespace

void Machine_Mix::Start() {
    settingsMngr = SettingsManager::FindInScene(world());
    // The knob stays disabled until endDrag accepts a drop, so mixing cannot start on an empty
    // machine.
    EM::EnableDrag(machineBtn, false);
    EM::popUp(Bowl, 0, 0.8f, 0.75f);
    EM::arrowhandAnim(hand, Bowl, machine, 1.5f);
}

void Machine_Mix::beginDrag(Obj obj) {
    EM::HideHand(hand);
    curObj = obj;
    Pos = obj->transform().position();
}

void Machine_Mix::onDrag() { EM::getMousePosition(curObj); }

void Machine_Mix::endDrag() {
    if (EM::getDistance(curObj, machine) < kDropRadius) {
        curObj->SetActive(false);
        EM::SetSprite(machine, machineSpr.at(1), 100, true);
        EM::EnableDrag(machineBtn, true);
        before->SetActive(true);
        arrow->SetActive(true);
        settingsMngr->DropSnd();
    }
    // Needed for a miss, which has to return the object to its start; after a hit it is already
    // hidden.
    curObj->transform().SetPosition(Pos);
}

void Machine_Mix::OnMixer() {
    arrow->SetActive(false);
    // Disabled on both uses: after the start until stopMixing enables it again, after the stop
    // because the step is finished.
    EM::EnableDrag(machineBtn, false);
    if (isStove) {
        mixPart->SetActive(false);
        settingsMngr->StopSounds();
        EM::RotateTo(machineBtn, 0, 0, 0.5f);
        isStove = false;
        nextBtn->SetActive(true);
    } else {
        isStove = true;
        mixPart->SetActive(true);
        EM::RotateTo(machineBtn, 0, -90, 0.5f);
        EM::FadeTo(before, 1, 0, 2);
        // Made active before its fade, as an inactive object is not drawn. Both fades take 2 s, so
        // the mixed look is complete well before the knob returns at 4 s.
        after->SetActive(true);
        EM::FadeTo(after, 0, 1, 2);
        Invoke("stopMixing", kMixSeconds);
        settingsMngr->PlayParticleSnd(2);
    }
}

// Only gives the knob back; mixPart stays active until the player uses the knob again.
void Machine_Mix::stopMixing() {
    arrow->SetActive(true);
    EM::EnableDrag(machineBtn, true);
}

void Machine_Mix::Describe(platform::TypeBuilder<Machine_Mix>& t) {
    t.Field("machine", &Machine_Mix::machine)
        .Field("machineBtn", &Machine_Mix::machineBtn)
        .Field("Bowl", &Machine_Mix::Bowl)
        .Field("hand", &Machine_Mix::hand)
        .Field("before", &Machine_Mix::before)
        .Field("after", &Machine_Mix::after)
        .Field("mixPart", &Machine_Mix::mixPart)
        .Field("arrow", &Machine_Mix::arrow)
        .Field("nextBtn", &Machine_Mix::nextBtn)
        .Field("machineSpr", &Machine_Mix::machineSpr)
        .Method("beginDrag", &Machine_Mix::beginDrag)
        .Method("onDrag", &Machine_Mix::onDrag)
        .Method("endDrag", &Machine_Mix::endDrag)
        .Method("OnMixer", &Machine_Mix::OnMixer)
        .Method("stopMixing", &Machine_Mix::stopMixing);
}
