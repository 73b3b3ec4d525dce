/*
 * Drives the cooking as a chain of knob turns, drops and timed calls. StoveOnOFF offers the first
 * ingredient; a hit in DropItems goes to DoRequiredAnim, whose timers lead through startScaleAnim
 * and resetTool to the next offer or to StartCook. stopCook frees the knob, and the second turn
 * brings the spoon, whose drag handlers carry the food to Plate. The timed calls read curDragID to
 * know which ingredient they serve, so it must not change before they have run.
 */
#include "game/steps/StoveCook.h"

#include "game/helpers/ExtensionMethods.h"
#include "game/steps/ItemNames.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using EM = ExtensionMethods;

namespace {

// The values curDragID is compared with; DoRequiredAnim does nothing for an index outside them.
constexpr int kOil = 0;
constexpr int kBowl = 1;
constexpr int kPatty = 2;

}  // namespace

void StoveCook::Start() {
    settingsMngr = SettingsManager::FindInScene(world());
    if (levelName != "Omlet" && levelName != "Burger" && levelName != "Carrot")
        platform::Log::Error("StoveCook on '" + gameObject().name + "': levelName '" + levelName +
                             "' is none of Omlet, Burger, Carrot; the stove will offer no ingredient");
    arrow->SetActive(true);
    EM::EnableDrag(onOffBtn, true);
}

void StoveCook::StoveOnOFF() {
    arrow->SetActive(false);
    EM::EnableDrag(onOffBtn, false);
    settingsMngr->DropSnd();
    // isStove is still the state before this turn, so true means the knob is being switched off
    // after cooking.
    if (isStove) {
        settingsMngr->StopSounds2();
        EM::RotateTo(onOffBtn, 0, 0, 0.5f);
        isStove = false;
        EM::popUp(spoon, 0, 1, 0.75f);
        SmokePart->SetActive(false);
        SpoonHint(spoon, Omlet1);
        return;
    }
    isStove = true;
    SmokePart->SetActive(true);
    EM::RotateTo(onOffBtn, 0, -90, 0.5f);
    settingsMngr->PlayParticleSnd2(3);
    // Only the first ingredient is offered here; where oil comes first, resetTool offers the
    // second once the oil is poured.
    if (levelName == "Omlet" || levelName == "Burger") Offer(oil);
    else if (levelName == "Carrot") Offer(Bowl);
}

void StoveCook::Offer(const Obj& ingredient) {
    EM::popUp(ingredient, 0, 1, 0.75f);
    EM::arrowhandAnim(hand, ingredient, Omlet1, 1);
}

void StoveCook::BeginDragItems(Obj obj) {
    EM::HideHand(hand);
    // Cleared before the name is looked up: if IndexOf gives up on a misnamed item, curObj stays
    // null and the drag and drop handlers do nothing instead of moving the previous item.
    curObj = nullptr;
    curDragID = ItemNames::IndexOf(*obj, "StoveCook");
    curObj = obj;
    curObj->transform().SetAsLastSibling();
    Pos = curObj->transform().position();
}

void StoveCook::onDragItems() {
    if (curObj) EM::getMousePosition(curObj);
}

void StoveCook::DropItems() {
    if (!curObj) return;  // the drag never began: its item was misnamed, and that was logged
    dist = EM::getDistance(curObj, Omlet1);
    if (dist < 3) {
        // Locked and hidden at once, so an ingredient that has gone in cannot be dropped a second
        // time.
        EM::EnableDrag(curObj, false);
        curObj->SetActive(false);
        DoRequiredAnim();
    }
    curObj->transform().SetPosition(Pos);
}

void StoveCook::DoRequiredAnim() {
    switch (curDragID) {
        case kPatty:
            settingsMngr->DropSnd();
            EM::popUp(plateHam, 1, 0, 0.75f);
            EM::scaleTo(Omlet1, 1.25f, 1.25f, 1.25f, 0.75f);
            // The patty is not poured, so it skips startScaleAnim and resetTool and goes straight
            // to cooking after a delay of 1.
            Invoke("StartCook", 1);
            return;
        case kBowl:
            Bowl->SetActive(false);
            BowlAnim->SetActive(true);
            break;
        case kOil:
            oil->SetActive(false);
            oilAnim->SetActive(true);
            break;
        default:
            return;
    }
    // The two timers fit together: the growth begins at 0.6 and lasts 2, so it ends at 2.6, just
    // as resetTool puts the pouring animation away. Changing one of these numbers means adjusting
    // the others.
    Invoke("resetTool", 2.6f);
    Invoke("startScaleAnim", 0.6f);
    settingsMngr->PlayParticleSnd(0);
}

void StoveCook::startScaleAnim() {
    if (curDragID == kOil) {
        EM::scaleTo(OilOnPan, 1, 1, 1, 2);
    } else if (curDragID == kBowl) {
        // The omelette grows to full size in the pan, while the carrot is faded in instead.
        if (levelName == "Omlet") EM::scaleTo(Omlet1, 1, 1, 1, 2);
        else if (levelName == "Carrot") EM::FadeTo(Omlet1, 0, 1, 2);
    }
}

void StoveCook::resetTool() {
    settingsMngr->StopSounds();
    // The bowl is the last ingredient of its recipes, so its end starts the cooking; the oil's end
    // leads to another offer.
    if (curDragID == kBowl) {
        BowlAnim->SetActive(false);
        StartCook();
    } else if (curDragID == kOil) {
        oilAnim->SetActive(false);
        // The hint starts on the ingredient that is offered: the patty's plate in the burger.
        Offer(levelName == "Burger" ? plateHam : Bowl);
    }
}

void StoveCook::StartCook() {
    loader->SetActive(true);
    // The bar has no completion call of its own: the stopCook timer below matches its duration of
    // 6, and the two must be kept equal. The cooked food is fully in after 3 while the raw food
    // takes 5 to fade out, so the pan never looks empty between them.
    EM::scaleTo(bar, 1, 1, 1, 6);
    EM::FadeTo(Omlet2, 0, 1, 3);
    EM::FadeTo(Omlet1, 1, 0, 5);
    EM::FadeTo(OilOnPan, 1, 0, 3);
    Invoke("stopCook", 6);
}

void StoveCook::stopCook() {
    loader->SetActive(false);
    arrow->SetActive(true);
    // isStove is still true here, so the turn this allows is the one that switches off.
    EM::EnableDrag(onOffBtn, true);
}

void StoveCook::beginDragTool(Obj obj) {
    EM::HideHand(hand);
    curObj = obj;
    // Pos served the ingredients until now; from here it is the place EndDragTool returns the
    // spoon to.
    Pos = curObj->transform().position();
}

void StoveCook::onDragTool() {
    EM::getMousePosition(curObj);
    // The catch happens during the drag, without a release. Once the food is caught, or while the
    // cooked food is not showing, the spoon only follows the finger.
    if (isCatched || !Omlet2->activeInHierarchy()) return;
    dist = EM::getDistance(spoonOmlet, Omlet2);
    if (dist < 0.5f) {
        isCatched = true;
        SpoonHint(spoonOmlet, Plate);
        EM::popUp(Plate, 0, 1, 0.75f);
        // From now on a miss brings the spoon back to the pan with the food on it.
        Pos = spoon->transform().position();
        // The food changes place by swapping two objects: the one in the pan goes off as the one
        // on the spoon comes on.
        Omlet2->SetActive(false);
        spoonOmlet->SetActive(true);
        settingsMngr->DropSnd();
    }
}

void StoveCook::EndDragTool() {
    // Judged before the spoon is moved back, because spoonOmlet is its child and moves with it.
    const bool served = isCatched && EM::getDistance(spoonOmlet, Plate) < 2;
    spoon->transform().SetPosition(Pos);
    if (!served) {
        // A miss: the hand shows the way again, to the plate with the food, else to the pan.
        if (isCatched) SpoonHint(spoonOmlet, Plate);
        else if (Omlet2->activeInHierarchy()) SpoonHint(spoon, Omlet1);
        return;
    }
    EM::HideHand(hand);
    isCatched = false;
    spoonOmlet->SetActive(false);
    OmletOnPlate->SetActive(true);
    spoon->SetActive(false);
    nextBtn->SetActive(true);
    settingsMngr->RevealSnd();
    EM::PlayRewardParticle(OmletOnPlate);
}

void StoveCook::SpoonHint(const Obj& from, const Obj& target) {
    // Measured as the spoon stands at full size: it may still be popping up from nothing.
    platform::Transform& t = spoon->transform();
    const platform::Vector3 scale = t.localScale;
    // At a scale of 0 the child would sit exactly on the spoon's origin and the offset would come
    // out as zero. The real scale is put back straight after the measurement.
    t.localScale = {1, 1, 1};
    // The offset from the food to the spoon's origin. With the spoon at x 5 and the food at x 3 it
    // is 2, so for a target at x 10 the hand points to 12, where the food lies over 10.
    const platform::Vector3 grip = t.position() - spoonOmlet->transform().position();
    t.localScale = scale;
    EM::arrowhandAnim(hand, from, target->transform().position() + grip, 1);
}

// Invoke names resetTool, startScaleAnim, StartCook and stopCook by string, so these entries must
// keep the same spelling as the calls.
void StoveCook::Describe(platform::TypeBuilder<StoveCook>& t) {
    t.Field("onOffBtn", &StoveCook::onOffBtn)
        .Field("Omlet1", &StoveCook::Omlet1)
        .Field("Omlet2", &StoveCook::Omlet2)
        .Field("Bowl", &StoveCook::Bowl)
        .Field("Plate", &StoveCook::Plate)
        .Field("OmletOnPlate", &StoveCook::OmletOnPlate)
        .Field("oil", &StoveCook::oil)
        .Field("OilOnPan", &StoveCook::OilOnPan)
        .Field("hand", &StoveCook::hand)
        .Field("oilAnim", &StoveCook::oilAnim)
        .Field("BowlAnim", &StoveCook::BowlAnim)
        .Field("spoon", &StoveCook::spoon)
        .Field("spoonOmlet", &StoveCook::spoonOmlet)
        .Field("nextBtn", &StoveCook::nextBtn)
        .Field("plateHam", &StoveCook::plateHam)
        .Field("loader", &StoveCook::loader)
        .Field("bar", &StoveCook::bar)
        .Field("SmokePart", &StoveCook::SmokePart)
        .Field("arrow", &StoveCook::arrow)
        .Field("levelName", &StoveCook::levelName)
        .Method("StoveOnOFF", &StoveCook::StoveOnOFF)
        .Method("BeginDragItems", &StoveCook::BeginDragItems)
        .Method("onDragItems", &StoveCook::onDragItems)
        .Method("DropItems", &StoveCook::DropItems)
        .Method("beginDragTool", &StoveCook::beginDragTool)
        .Method("onDragTool", &StoveCook::onDragTool)
        .Method("EndDragTool", &StoveCook::EndDragTool)
        .Method("resetTool", &StoveCook::resetTool)
        .Method("startScaleAnim", &StoveCook::startScaleAnim)
        .Method("StartCook", &StoveCook::StartCook)
        .Method("stopCook", &StoveCook::stopCook);
}
