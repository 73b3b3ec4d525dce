/*
 * Runs the step as a chain of delayed calls. InitLevel pops up the first set, ShowNextItem picks
 * the item to ask for, and a correct DropItems leads through DoRequiredAnim back to ShowNextItem
 * once the item's AnimTime has passed. When curCount reaches endIndx, checkLevelEnd moves on to
 * the next set or raises OnComplete. curCount runs on over all sets, while startIndx and the
 * exclusive endIndx bound the current one. In custom mode a listener may take over between sets,
 * and the chain then rests until ProceedOncustomEvent is called.
 */
#include "game/steps/MixingManager.h"

#include <numeric>
#include <string>

#include "game/helpers/At.h"
#include "game/helpers/ExtensionMethods.h"
#include "game/steps/ItemNames.h"
#include "game/steps/MixingSounds.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

using EM = ExtensionMethods;

// Puts the table in its starting state: items at scale 0 and not draggable, bowl looks hidden.
// With isOnStart false nothing pops up until InitLevel is called from elsewhere.
void MixingManager::Start() {
    settingMngr = SettingsManager::FindInScene(world());
    CheckSceneData();
    for (int i = 0; i < static_cast<int>(TableItems.size()); ++i) {
        const Obj& item = At(TableItems, i);
        // The name becomes the index that BeginDragItems reads back, so another name would break
        // the comparison with askID.
        item->name = std::to_string(i);
        EM::SetScale(item, 0);
        EM::EnableDrag(item, false);
        At(BowlItems, i)->SetActive(false);
        if (const Obj& anim = At(BowlItemsAnim, i)) anim->SetActive(false);
    }
    if (isOnStart) Invoke("InitLevel", 1);
}

// Scene data that the step cannot work with is named once, here, rather than failing at some drop later.
void MixingManager::CheckSceneData() const {
    const std::size_t items = TableItems.size();
    auto problem = [&](const std::string& what) {
        platform::Log::Error("MixingManager on '" + gameObject().name + "': " + what);
    };
    auto perItem = [&](const char* field, std::size_t size) {
        if (size < items)
            problem(std::string(field) + " has " + std::to_string(size) + " entries for " +
                    std::to_string(items) + " table items");
    };
    perItem("BowlItems", BowlItems.size());
    perItem("BowlItemsAnim", BowlItemsAnim.size());
    perItem("DragItems", DragItems.size());
    perItem("AnimTime", AnimTime.size());
    if (isCustomScale) perItem("customScale", customScale.size());
    if (std::accumulate(ItemSeperator.begin(), ItemSeperator.end(), 0) > static_cast<int>(items))
        problem("the sets of ItemSeperator hold more items than the table");
    if (isCustomMode && ItemSeperator.size() > 1 && CustomEvent.size() < ItemSeperator.size() - 1)
        problem("CustomEvent needs an entry for each of the " + std::to_string(ItemSeperator.size() - 1) +
                " set changes");
    if (skipObjects.find_first_not_of("0123456789") != std::string::npos)
        problem("skipObjects '" + skipObjects + "' may hold only digits");
}

// With ItemSeperator {3, 2} endIndx becomes 3 and items 0 to 2 pop up; with an empty list the
// whole table is one set.
void MixingManager::InitLevel() {
    endIndx = static_cast<int>(TableItems.size());
    if (!ItemSeperator.empty()) endIndx = At(ItemSeperator, setCount);
    for (int i = 0; i < endIndx; ++i) PopUpItem(i, isCustomScale);
    ShowNextItem();
}

void MixingManager::PopUpItem(int i, bool customScaled) const {
    EM::popUp(At(TableItems, i), 0, customScaled ? At(customScale, i) : 1.0f, popSpeed);
}

void MixingManager::ShowNextItem() {
    isSkipped = false;
    if (curCount < endIndx) {
        Invoke("DelayedEnableNextItem", 0.8f);
        // askID is fixed now, although dragging is enabled only after 0.8 s; DelayedEnableNextItem
        // reads it then.
        askID = curCount;
        // Each character is one item, so "25" names items 2 and 5, and an index above 9 cannot be
        // listed.
        for (char c : skipObjects)
            if (c - '0' == askID) isSkipped = true;
    } else {
        checkLevelEnd();
    }
}

void MixingManager::DelayedEnableNextItem() {
    EM::EnableDrag(At(TableItems, askID), true);
    EM::arrowhandAnim(HandArrow, At(TableItems, askID), Bowl, 1);
}

void MixingManager::BeginDragItems(Obj obj) {
    EM::HideHand(HandArrow);
    curDragID = ItemNames::IndexOf(*obj, "MixingManager");
    if (const Obj& drag = At(DragItems, curDragID)) {
        curObj = drag;
        curObj->SetActive(true);
    } else {
        curObj = obj;
    }
    curObj->transform().SetAsLastSibling();
    Pos = curObj->transform().position();
}

void MixingManager::onDragItems() { EM::getMousePosition(curObj); }

// A drop counts only within a distance of 3 and only for the asked item; otherwise curCount stays
// and the same item remains asked for. The object goes back to Pos in both cases.
void MixingManager::DropItems() {
    dist = EM::getDistance(curObj, Bowl);
    if (dist < 3 && curDragID == askID) {
        curCount += 1;
        EM::EnableDrag(At(TableItems, askID), false);
        EM::EnableDrag(curObj, false);
        curObj->SetActive(false);
        DoRequiredAnim(curDragID);
    }
    curObj->transform().SetPosition(Pos);
}

// A skipped item gets no fade here; its bowl look is activated by resetTool once AnimTime has
// passed.
void MixingManager::DoRequiredAnim(int n) {
    if (!isSkipped) {
        At(BowlItems, n)->SetActive(true);
        EM::FadeTo(At(BowlItems, n), 0, 1, At(AnimTime, n));
    }
    if (const Obj& anim = At(BowlItemsAnim, n)) anim->SetActive(true);
    // The same delay for both: the tool is back on the table before the next item is asked for.
    Invoke("resetTool", At(AnimTime, n));
    Invoke("ShowNextItem", At(AnimTime, n));
    if (n == MixingToolID) StartMixing();
    MixingSounds::Play(MixingSounds::For(levelName, n), *settingMngr);
}

// Works on curDragID, the item just dropped. The level and item pairs listed here get the reveal
// sound and particles; for the others the sounds are stopped.
void MixingManager::resetTool() {
    const bool reveal =
        (levelName == "Buger2" && (curDragID == 1 || curDragID == 2 || curDragID == 4 || curDragID == 6)) ||
        (levelName == "Buger3" && curDragID == 5);
    if (reveal)
        PlayReveal(At(BowlItems, curDragID));
    else
        settingMngr->StopSounds();
    At(BowlItems, curDragID)->SetActive(true);
    // DropItems hid the table item if it was itself the dragged object, so it has to be shown
    // again.
    At(TableItems, curDragID)->SetActive(true);
    if (const Obj& anim = At(BowlItemsAnim, curDragID)) anim->SetActive(false);
}

void MixingManager::PlayReveal(Obj obj) {
    settingMngr->RevealSnd();
    rewP->transform().SetPosition(obj->transform().position());
    rewP->Play();
}

// Fades out the bowl looks with an index below the mixing tool's over 3 s: with MixingToolID 5
// these are items 0 to 4.
void MixingManager::StartMixing() {
    for (int i = 0; i < MixingToolID; ++i) EM::FadeTo(At(BowlItems, i), 1, 0, 3);
    MixPart->SetActive(true);
}

void MixingManager::FinishItem(Obj item) const {
    if (isPopupFinishedItems)
        EM::popUp(item, 1, 0, popSpeed);
    else
        EM::SetScale(item, 0);
}

// checkLevelEnd has already raised setCount, hence the - 1. Testing isCustomMode first keeps
// CustomEvent from being indexed when the mode is off.
bool MixingManager::HasCustomListener() const {
    return isCustomMode && At(CustomEvent, setCount - 1).PersistentCount() > 0;
}

// With ItemSeperator {3, 2} the first call makes setCount 1, puts away items 0 to 2 and brings on
// items 3 and 4; the second makes it 2, puts away items 3 and 4 and raises OnComplete. An empty
// list ends at the first call, as 1 >= 0.
void MixingManager::checkLevelEnd() {
    setCount += 1;
    if (setCount >= static_cast<int>(ItemSeperator.size())) {
        for (int i = startIndx; i < endIndx; ++i) FinishItem(At(TableItems, i));
        OnComplete.Invoke();
        return;
    }
    const bool handedOver = HasCustomListener();
    // The loops below still need the old endIndx, so a listener must not call ProceedOncustomEvent
    // before this method has returned.
    if (handedOver) At(CustomEvent, setCount - 1).Invoke();
    for (int i = endIndx - At(ItemSeperator, setCount - 1); i < endIndx; ++i) FinishItem(At(TableItems, i));
    for (int i = endIndx; i < endIndx + At(ItemSeperator, setCount); ++i) {
        if (isCustomMode) {
            // Hidden until the custom transition hands back, unless nobody listens for it.
            At(TableItems, i)->SetActive(false);
            if (!handedOver) PopUpItem(i, isCustomScale);
        } else {
            PopUpItem(i, isCustomScale);
        }
    }
    if (handedOver) return;
    ShowNextSet();
}

// The listener hands control back here. The waiting set pops up at scale 1, even when
// isCustomScale is set.
void MixingManager::ProceedOncustomEvent() {
    for (int i = endIndx; i < endIndx + At(ItemSeperator, setCount); ++i) PopUpItem(i, false);
    ShowNextSet();
}

// The old end becomes the new start: bounds 0 and 3 turn into 3 and 5 for a second set of 2.
// curCount already equals the new start, so ShowNextItem goes on with the first item of that set.
void MixingManager::ShowNextSet() {
    startIndx = endIndx;
    endIndx += At(ItemSeperator, setCount);
    ShowNextItem();
}

void MixingManager::hideObjAndShowPanel() { Panel->SetActive(true); }

void MixingManager::LevelEnd() {
    if (AD) AD->SetActive(true);
    if (moreBtn) moreBtn->SetActive(true);
    nextBtn->SetActive(true);
    settingMngr->LevelFinishSnd();
}

// The names passed to Invoke, such as resetTool, appear here as methods; a renamed method needs
// the same spelling in both places.
void MixingManager::Describe(platform::TypeBuilder<MixingManager>& t) {
    t.Field("TableItems", &MixingManager::TableItems)
        .Field("BowlItems", &MixingManager::BowlItems)
        .Field("BowlItemsAnim", &MixingManager::BowlItemsAnim)
        .Field("DragItems", &MixingManager::DragItems)
        .Field("AD", &MixingManager::AD)
        .Field("nextBtn", &MixingManager::nextBtn)
        .Field("moreBtn", &MixingManager::moreBtn)
        .Field("MixPart", &MixingManager::MixPart)
        .Field("Bowl", &MixingManager::Bowl)
        .Field("HandArrow", &MixingManager::HandArrow)
        .Field("Panel", &MixingManager::Panel)
        .Field("rewP", &MixingManager::rewP)
        .Field("skipObjects", &MixingManager::skipObjects)
        .Field("levelName", &MixingManager::levelName)
        .Field("ItemSeperator", &MixingManager::ItemSeperator)
        .Field("MixingToolID", &MixingManager::MixingToolID)
        .Field("AnimTime", &MixingManager::AnimTime)
        .Field("isOnStart", &MixingManager::isOnStart)
        .Field("isCustomMode", &MixingManager::isCustomMode)
        .Field("isCustomScale", &MixingManager::isCustomScale)
        .Field("isPopupFinishedItems", &MixingManager::isPopupFinishedItems)
        .Field("customScale", &MixingManager::customScale)
        .Field("OnComplete", &MixingManager::OnComplete)
        .Field("CustomEvent", &MixingManager::CustomEvent)
        .Method("InitLevel", &MixingManager::InitLevel)
        .Method("BeginDragItems", &MixingManager::BeginDragItems)
        .Method("onDragItems", &MixingManager::onDragItems)
        .Method("DropItems", &MixingManager::DropItems)
        .Method("ProceedOncustomEvent", &MixingManager::ProceedOncustomEvent)
        .Method("hideObjAndShowPanel", &MixingManager::hideObjAndShowPanel)
        .Method("LevelEnd", &MixingManager::LevelEnd)
        .Method("ShowNextItem", &MixingManager::ShowNextItem)
        .Method("DelayedEnableNextItem", &MixingManager::DelayedEnableNextItem)
        .Method("resetTool", &MixingManager::resetTool);
}
