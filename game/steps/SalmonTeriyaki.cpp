/*
 * Runs the step in two parts that share currObj, currId and the hint hand. In the first, the end
 * of the loader bar calls OnComplete, which brings out the spoon, and the OnBeginDrag, OnDrag and
 * OnEndDrag handlers move pieces from HitObj to TrayObj, with count as the index on both sides. In
 * the second, the OnFinal handlers let two table items change the sprite of the fish, the first
 * handing over to the second. Each part ends by showing NextBtn.
 */
#include "game/steps/SalmonTeriyaki.h"

#include <string>

#include "game/helpers/At.h"
#include "game/helpers/ExtensionMethods.h"
#include "game/steps/ItemNames.h"
#include "game/steps/PlanarDistance.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

using EM = ExtensionMethods;

namespace {

// The comparison is strict, so a drop at a distance of exactly 2 is a miss.
constexpr float kReach = 2;
// The spoon phase ends when count reaches this, and finalObj and TrayObjArr are indexed from 0 up
// to one less.
constexpr int kPieces = 4;
constexpr int kFinishingItems = 2;

bool Within(const platform::SceneObject& a, const platform::SceneObject& b) {
    return PlanarDistance::Between(a, b) < kReach;
}

}  // namespace

void SalmonTeriyaki::Start() {
    settingMngr = SettingsManager::FindInScene(world());
    CheckSceneData();
}

// Scene data the step cannot work with is named once, here, rather than failing at some drop later.
void SalmonTeriyaki::CheckSceneData() const {
    // Problems are only logged: the step goes on after them, and one run can report several.
    auto problem = [&](const std::string& what) {
        platform::Log::Error("SalmonTeriyaki on '" + gameObject().name + "': " + what);
    };
    // The wanted size is a minimum, so longer lists pass. A TrayObjArr of three is reported as
    // "has 3 entries, needs 4".
    auto need = [&](const char* field, std::size_t size, int wanted) {
        if (size < static_cast<std::size_t>(wanted))
            problem(std::string(field) + " has " + std::to_string(size) + " entries, needs " +
                    std::to_string(wanted));
    };
    need("finalObj", finalObj.size(), kPieces);
    need("TrayObjArr", TrayObjArr.size(), kPieces);
    need("BeforeFry", BeforeFry.size(), 1);
    need("FinalFishArr", FinalFishArr.size(), 1);
    need("TableItemArr", TableItemArr.size(), kFinishingItems);
    need("RunObj", RunObj.size(), kFinishingItems);
    need("spriteArr", spriteArr.size(), kFinishingItems);
    if (spoon && spoon->transform().childCount() == 0)
        problem("the spoon '" + spoon->Path() + "' has no child to carry the piece");
    for (const Obj& fish : FinalFishArr)
        if (fish && !fish->GetComponent<platform::Image>())
            problem("the fish '" + fish->Path() + "' has no Image");
}

void SalmonTeriyaki::startFry() {
    loader->SetActive(true);
    // The bar takes 5 and the fade 4, so the fried pieces are fully visible before OnComplete
    // hides the raw picture.
    EM::scaleTo(loaderBar, 1, 1, 1, 5, &gameObject(), "OnComplete");
    EM::FadeTo(finalObj, 0, 1, 4);
}

void SalmonTeriyaki::OnComplete() {
    loader->SetActive(false);
    At(BeforeFry, 0)->SetActive(false);
    TrayObj->SetActive(true);
    spoon->SetActive(true);
    EM::arrowhandAnim(HandAnim, spoon, HitObj, 1);
}

void SalmonTeriyaki::OnBeginDrag(Obj obj) {
    EM::HideHand(HandAnim);
    currObj = obj;
    // The spoon's home for this drag: OnEndDrag puts it back here after a hit and after a miss.
    pos = obj->transform().position();
    currId = ItemNames::IndexOf(*obj, "SalmonTeriyaki");
}

void SalmonTeriyaki::OnDrag() { EM::getMousePosition(currObj); }

// Both tests run on every drop: a release that reaches the pan and the tray at once picks a piece up
// and lays it down in one go. The spoon is home again before the hand shows it the way back to the pan,
// so that the hint starts where the spoon is, not where it was let go.
void SalmonTeriyaki::OnEndDrag() {
    // The piece's own active flag tells whether the spoon is loaded: hidden means empty, shown
    // means carrying. Distances are taken from the piece and not from the spoon, even while it is
    // hidden.
    platform::SceneObject& piece = currObj->transform().GetChild(0).gameObject();
    bool showTheWayBack = false;
    if (Within(piece, *HitObj) && !piece.activeSelf()) {
        settingMngr->DropSnd();
        piece.SetActive(true);
        At(finalObj, count)->SetActive(false);
        // count goes up at the pick-up, so laying down uses count - 1. The first piece hides
        // finalObj[0], makes count 1 and later shows TrayObjArr[0]; the fourth makes count 4,
        // shows TrayObjArr[3] and ends the phase.
        count += 1;
    }
    if (Within(piece, *TrayObj) && piece.activeSelf()) {
        settingMngr->DropSnd();
        piece.SetActive(false);
        At(TrayObjArr, count - 1)->SetActive(true);
        if (count == kPieces) {
            spoon->SetActive(false);
            NextBtn->SetActive(true);
        } else {
            showTheWayBack = true;
        }
    }
    currObj->transform().SetPosition(pos);
    if (showTheWayBack) EM::arrowhandAnim(HandAnim, spoon, HitObj, 1);
}

// Picks the picture for the item being dragged, so currId must already be set by OnFinalBeginDrag.
SalmonTeriyaki::Obj SalmonTeriyaki::RunImage() const { return At(RunObj, currId); }

void SalmonTeriyaki::OnFinalBeginDrag(Obj obj) {
    EM::HideHand(HandAnim);
    currObj = obj;
    currId = ItemNames::IndexOf(*obj, "SalmonTeriyaki");
    RunImage()->SetActive(true);
}

// The item stays on the table; its picture follows the finger.
void SalmonTeriyaki::OnFinalDrag() { EM::getMousePosition(RunImage()); }

// A hit changes the fish and locks the item against further drags; a miss leaves it free for
// another try. The picture is hidden last in both cases, after its position has been judged.
void SalmonTeriyaki::OnFinalEndDrag() {
    if (Within(*RunImage(), *finalhit)) {
        settingMngr->DropSnd();
        // A fish without an Image is passed over here; CheckSceneData has already logged it.
        for (const Obj& fish : FinalFishArr)
            if (auto* image = fish->GetComponent<platform::Image>()) image->sprite = At(spriteArr, currId);
        EM::EnableDrag(currObj, false);
        // Item 0 leads on to item 1 by enabling its drag and pointing the hand at it. A nonzero
        // index, which is 1 with two items, finishes the step.
        if (currId != 0) {
            NextBtn->SetActive(true);
        } else {
            EM::arrowhandAnim(HandAnim, At(TableItemArr, 1), finalhit, 1);
            EM::EnableDrag(At(TableItemArr, 1), true);
        }
    }
    RunImage()->SetActive(false);
}

void SalmonTeriyaki::Arrowfun() { EM::arrowhandAnim(HandAnim, At(TableItemArr, 0), finalhit, 1); }

// startFry names OnComplete by string, so both spellings must agree. The running state, such as
// count and currObj, is not registered.
void SalmonTeriyaki::Describe(platform::TypeBuilder<SalmonTeriyaki>& t) {
    t.Field("loader", &SalmonTeriyaki::loader)
        .Field("loaderBar", &SalmonTeriyaki::loaderBar)
        .Field("TrayObj", &SalmonTeriyaki::TrayObj)
        .Field("spoon", &SalmonTeriyaki::spoon)
        .Field("HandAnim", &SalmonTeriyaki::HandAnim)
        .Field("HitObj", &SalmonTeriyaki::HitObj)
        .Field("NextBtn", &SalmonTeriyaki::NextBtn)
        .Field("finalhit", &SalmonTeriyaki::finalhit)
        .Field("finalObj", &SalmonTeriyaki::finalObj)
        .Field("BeforeFry", &SalmonTeriyaki::BeforeFry)
        .Field("TrayObjArr", &SalmonTeriyaki::TrayObjArr)
        .Field("FinalFishArr", &SalmonTeriyaki::FinalFishArr)
        .Field("RunObj", &SalmonTeriyaki::RunObj)
        .Field("TableItemArr", &SalmonTeriyaki::TableItemArr)
        .Field("spriteArr", &SalmonTeriyaki::spriteArr)
        .Method("startFry", &SalmonTeriyaki::startFry)
        .Method("OnComplete", &SalmonTeriyaki::OnComplete)
        .Method("OnBeginDrag", &SalmonTeriyaki::OnBeginDrag)
        .Method("OnDrag", &SalmonTeriyaki::OnDrag)
        .Method("OnEndDrag", &SalmonTeriyaki::OnEndDrag)
        .Method("OnFinalBeginDrag", &SalmonTeriyaki::OnFinalBeginDrag)
        .Method("OnFinalDrag", &SalmonTeriyaki::OnFinalDrag)
        .Method("OnFinalEndDrag", &SalmonTeriyaki::OnFinalEndDrag)
        .Method("Arrowfun", &SalmonTeriyaki::Arrowfun);
}
