/*
 * Fills one shared row of slots with the items of the chosen category and names each slot by its
 * item number, which the drag, lock and reward code read back. A drop on the dish turns that
 * number into a sprite on the category's layer and marks the category in CheckArr, which decides
 * when the done button appears and where the guide hand goes. Unlocks are kept in the preference
 * store; a reward runs from RewardButtonClick through PlayVideoAds to RewardUnlock.
 */
#include "game/steps/Decorations.h"

#include <algorithm>
#include <string>

#include "game/ads/VideoAdHandler.h"
#include "game/helpers/At.h"
#include "game/helpers/ExtensionMethods.h"
#include "game/shell/FinishedDish.h"
#include "game/steps/ItemNames.h"
#include "game/steps/PlanarDistance.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using EM = ExtensionMethods;

namespace {

constexpr float kDropRadius = 2;
constexpr int kBurst = 40;

// Throws with the object's path rather than returning null, so a scene set up without the Image
// names the object concerned.
platform::Image& ImageOf(const platform::SceneObject& object) {
    auto* image = object.GetComponent<platform::Image>();
    if (!image) throw platform::MissingReference("Decorations: '" + object.Path() + "' has no Image");
    return *image;
}

platform::PrefsStore& Prefs() { return platform::Engine::Current().prefs; }

}  // namespace

void Decorations::Start() {
    // The panel is scene data here; a scene that leaves it out still gets the one on "SettingPanel".
    if (!settingMngr) settingMngr = SettingsManager::FindInScene(world());
    // With UnlockAll at 1, opening a category skips the lock pass, whatever RewardLockID lists.
    if (Prefs().GetInt("UnlockAll", 0) == 1) isRewardAvailable = false;
    if (FinalCake) FinishedDish::Begin(*FinalCake);
}

void Decorations::Panel2BtnClickFun(int n) {
    settingMngr->BtnClickSnd();
    Panel2->SetActive(true);
    currbtn = n;
    for (int i = 0; i < static_cast<int>(Panel2Content.size()); ++i) {
        const Obj& slot = At(Panel2Content, i);
        // Items are numbered category by category: with Panel2Count 6, slot 3 of category 2 is
        // item 2 * 6 + 3 = 15. Panel2Count must not be smaller than the number of slots, or
        // neighbouring categories would share items.
        const int item = n * Panel2Count + i;
        platform::Image& image = ImageOf(*slot);
        image.sprite = At(PanelSpr, item);
        slot->name = std::to_string(item);
        if (NativeSize) image.SetNativeSize();
    }
    // Has to follow the loop, because the lock pass reads the item numbers from the new slot
    // names.
    if (isRewardAvailable) CheckRewardLocks();
    if (At(CheckArr, n) == 1) GuideNext();
    else ShowDragCue();
}

std::string Decorations::RewardKey(int item) const { return "REWARD" + LevelName + std::to_string(item); }

// An item is locked only while it is listed in RewardLockID and its key is not stored, a missing
// key reading as 0. LevelName in the key keeps equal item numbers of different levels apart: item
// 15 of level "Cake" uses "REWARDCake15".
bool Decorations::IsLocked(int item) const {
    return std::find(RewardLockID.begin(), RewardLockID.end(), item) != RewardLockID.end() &&
           Prefs().GetInt(RewardKey(item), 0) == 0;
}

// Rebuilds the locks from scratch: all buttons are hidden and all slots enabled, then the locked
// slots are covered again. Without that reset, buttons and disabled slots of the category shown
// before would remain.
void Decorations::CheckRewardLocks() {
    platform::Transform& layer = RewardButtonParent->transform();
    for (const Obj& button : RewardButtons) {
        button->transform().SetParent(&layer);
        button->SetActive(false);
    }
    EM::EnableDrag(Panel2Content, true);
    for (int id = 0; id < static_cast<int>(Panel2Content.size()); ++id) {
        const Obj& slot = At(Panel2Content, id);
        if (!IsLocked(ItemNames::IndexOf(*slot, "Decorations"))) continue;
        const Obj& button = At(RewardButtons, id);
        button->transform().SetPosition(slot->transform().position());
        button->transform().SetParent(&layer);
        button->SetActive(true);
        // The button carries the item number, which the unlock reads back.
        button->name = slot->name;
        EM::EnableDrag(slot, false);
    }
}

void Decorations::OnBeginDrag(Obj obj) {
    if (guideHand) EM::HideHand(guideHand);
    CurrObj = obj;
    CurrID = ItemNames::IndexOf(*obj, "Decorations");
    platform::Transform& t = obj->transform();
    // The place is saved before SetParent below, which changes both the parent and the sibling
    // index.
    pos = t.position();
    TempIndex = t.GetSiblingIndex();
    TempParent = t.parent() ? &t.parent()->gameObject() : nullptr;
    // Above every panel while it is carried.
    t.SetParent(&ParentObj->transform());
}

void Decorations::OnDrag() { EM::getMousePosition(CurrObj); }

void Decorations::OnEndDrag() {
    if (PlanarDistance::Between(*CurrObj, *FinalCake) < kDropRadius) {
        settingMngr->DropSnd();
        const Obj& layer = At(MainContent, currbtn);
        layer->SetActive(true);
        // CurrID counts across all categories and so indexes MainSpr directly. Another drop in the
        // same category replaces the sprite on the same layer, so the dish shows one variant per
        // category.
        ImageOf(*layer).sprite = At(MainSpr, CurrID);
        FinishedDish::Put(*FinalCake, *layer);
        At(CheckArr, currbtn) = 1;
        DropPart->Emit(kBurst);
        // Checked after this category is marked, so the last one counts at once: {1, 0, 1} keeps
        // the button hidden, {1, 1, 1} shows it.
        if (std::all_of(CheckArr.begin(), CheckArr.end(), [](int done) { return done == 1; }))
            DoneBtn->SetActive(true);
    }
    // The panel keeps every item: it goes back where it was.
    platform::Transform& t = CurrObj->transform();
    // The parent goes first, because the sibling index counts within it.
    t.SetParent(TempParent ? &TempParent->transform() : nullptr);
    t.SetSiblingIndex(TempIndex);
    t.SetPosition(pos);
    // The test reads the category's mark, not this drop, so a miss in a category decorated earlier
    // still leads on to the next one.
    if (At(CheckArr, currbtn) == 1) GuideNext();
    else ShowDragCue();
}

void Decorations::ShowDragCue() {
    if (!guideHand) return;
    const auto slot = std::find_if(Panel2Content.begin(), Panel2Content.end(), [](const Obj& s) {
        // The hand should start at an item the player can pick up: a slot without a CanvasGroup
        // qualifies, one with a CanvasGroup must let it block raycasts, or the pointer would not
        // reach it.
        const auto* group = s ? s->GetComponent<platform::CanvasGroup>() : nullptr;
        return s && s->activeInHierarchy() && (!group || group->blocksRaycasts);
    });
    if (slot == Panel2Content.end()) return;
    EM::HideHand(guideHand);
    EM::SetScale(guideHand, 1);
    EM::arrowhandAnim(guideHand, *slot, FinalCake, 1);
}

// Points at the done button once no 0 is left, otherwise at the first undecorated category: with
// CheckArr {1, 0, 0} that is categoryButtons[1].
void Decorations::GuideNext() {
    if (!guideHand) return;
    if (std::find(CheckArr.begin(), CheckArr.end(), 0) == CheckArr.end()) return PointAt(DoneBtn);
    for (std::size_t n = 0; n < CheckArr.size() && n < categoryButtons.size(); ++n)
        if (CheckArr[n] == 0) return PointAt(categoryButtons[n]);
    // Reached when the categories still open have no button in categoryButtons, which may be the
    // shorter list.
    EM::HideHand(guideHand);
}

// A tap shown on the spot: the hand sits on the button and presses it, over and over.
void Decorations::PointAt(const Obj& target) {
    // Hidden before the target is checked, so an empty target leaves no hand on screen.
    EM::HideHand(guideHand);
    if (!target) return;
    guideHand->SetActive(true);
    guideHand->transform().SetPosition(target->transform().position());
    // Back to full size first, since an earlier pulse may have stopped at a smaller scale.
    EM::SetScale(guideHand, 1);
    EM::scaleToLoop(guideHand, 0.8f, 0.8f, 1, 0.45f);
}

// Only remembers the button and opens a popup; nothing is unlocked until the video completes. A
// missing VideoAdHandler counts as no video available.
void Decorations::RewardButtonClick(Obj obj) {
    curRewardButton = obj;
    const bool available = VideoAdHandler::Instance && VideoAdHandler::Instance->IsRewardedVideoAvailable();
    At(AdPopups, available ? 0 : 1)->SetActive(true);
}

void Decorations::PlayVideoAds() {
    At(AdPopups, 0)->SetActive(false);
    if (!VideoAdHandler::Instance) return;
    // The video may outlast this scene; the unlock runs only if the step is still there.
    VideoAdHandler::Instance->ShowRewardVideo([self = platform::Ref<Decorations>(this)] {
        if (self) self->VideoAdComplete();
    });
}

void Decorations::VideoAdComplete() { RewardUnlock(); }

void Decorations::RewardUnlock() {
    platform::Log::Info("Got Reward Call from Ads");
    platform::Log::Info("Rewarding Method Started");
    const Obj button = curRewardButton;
    const int item = ItemNames::IndexOf(*button, "Decorations");
    // This stored 1 is what IsLocked looks for, so later lock passes leave the item free. The rest
    // of the method only brings the open panel up to date.
    Prefs().SetInt(RewardKey(item), 1);
    if (RewardPart) {
        RewardPart->transform().SetPosition(button->transform().position());
        RewardPart->Emit(kBurst);
    }
    button->transform().SetParent(&RewardButtonParent->transform());
    // CheckRewardLocks gave the button its slot's name, so equal names find the slot to enable.
    const auto slot = std::find_if(Panel2Content.begin(), Panel2Content.end(),
                                   [&](const Obj& s) { return s->name == button->name; });
    if (slot != Panel2Content.end()) EM::EnableDrag(*slot, true);
    button->SetActive(false);
    // Matches no item until the next lock pass names the button again.
    button->name = "REWARD";
    isVideoAdAvailable = false;
    platform::Log::Info("Rewarding Method Ended");
}

// Registers the scene fields and the methods called by name; running state such as currbtn,
// CurrObj and pos is left out.
void Decorations::Describe(platform::TypeBuilder<Decorations>& t) {
    t.Field("guideHand", &Decorations::guideHand).Field("categoryButtons", &Decorations::categoryButtons);
    t.Field("settingMngr", &Decorations::settingMngr)
        .Field("FinalCake", &Decorations::FinalCake)
        .Field("DoneBtn", &Decorations::DoneBtn)
        .Field("NextBtn", &Decorations::NextBtn)
        .Field("FinalPart", &Decorations::FinalPart)
        .Field("DropPart", &Decorations::DropPart)
        .Field("Panel2", &Decorations::Panel2)
        .Field("ParentObj", &Decorations::ParentObj)
        .Field("Panel2Content", &Decorations::Panel2Content)
        .Field("MainContent", &Decorations::MainContent)
        .Field("MainSpr", &Decorations::MainSpr)
        .Field("PanelSpr", &Decorations::PanelSpr)
        .Field("CheckArr", &Decorations::CheckArr)
        .Field("Panel2Count", &Decorations::Panel2Count)
        .Field("NativeSize", &Decorations::NativeSize)
        .Field("isRewardAvailable", &Decorations::isRewardAvailable)
        .Field("RewardButtons", &Decorations::RewardButtons)
        .Field("AdPopups", &Decorations::AdPopups)
        .Field("RewardButtonParent", &Decorations::RewardButtonParent)
        .Field("RewardLockID", &Decorations::RewardLockID)
        .Field("isVideoAdAvailable", &Decorations::isVideoAdAvailable)
        .Field("LevelName", &Decorations::LevelName)
        .Field("RewardPart", &Decorations::RewardPart)
        .Method("Panel2BtnClickFun", &Decorations::Panel2BtnClickFun)
        .Method("CheckRewardLocks", &Decorations::CheckRewardLocks)
        .Method("OnBeginDrag", &Decorations::OnBeginDrag)
        .Method("OnDrag", &Decorations::OnDrag)
        .Method("OnEndDrag", &Decorations::OnEndDrag)
        .Method("RewardButtonClick", &Decorations::RewardButtonClick)
        .Method("PlayVideoAds", &Decorations::PlayVideoAds)
        .Method("VideoAdComplete", &Decorations::VideoAdComplete);
}
