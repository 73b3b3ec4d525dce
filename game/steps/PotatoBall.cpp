/*
 * Handles mixing, shaping and frying, with CurrObj, CurrId and Pos describing the object in hand.
 * In mixing, the Mix handlers carry portions through three bowls until MixCount reaches 3. In
 * shaping, a scoop dropped on the table sets StartShape, rubbing cross-fades the lump into a ball,
 * and BallFormed frees DragObj for the next scoop. In frying, StartFry runs the loader and
 * OnComplete shows the last button. The same CurrId stands for different things in mixing and
 * shaping, so each object must be bound to the handlers of its own stage.
 */
#include "game/steps/PotatoBall.h"

#include <algorithm>
#include <string>

#include "game/helpers/ExtensionMethods.h"
#include "game/steps/ItemNames.h"
#include "game/steps/PlanarDistance.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

using EM = ExtensionMethods;

namespace {

constexpr float kTableReach = 3;
constexpr float kBowlReach = 1;
constexpr float kRubStep = 0.01f;
// Three balls need only two ShapeObj entries, as the last is the lump itself, but three MixSpr
// pictures.
constexpr int kBalls = 3;

// A canvas group's alpha stays within 0..1 however long the child keeps rubbing.
void AddAlpha(const PotatoBall::Obj& obj, float delta) {
    EM::setAlpha(obj, std::clamp(EM::getAlpha(obj) + delta, 0.0f, 1.0f));
}

// A distance equal to reach is refused. Both objects must be set, as they are dereferenced.
bool Within(const PotatoBall::Obj& a, const PotatoBall::Obj& b, float reach) {
    return PlanarDistance::Between(*a, *b) < reach;
}

}  // namespace

void PotatoBall::Start() {
    settingMngr = SettingsManager::FindInScene(world());
    CheckSceneData();
}

// Scene data the step cannot work with is named once, here, rather than failing at some drop later.
void PotatoBall::CheckSceneData() const {
    auto problem = [&](const std::string& what) {
        platform::Log::Error("PotatoBall on '" + gameObject().name + "': " + what);
    };
    auto need = [&](const char* field, std::size_t size, std::size_t wanted) {
        if (size < wanted)
            problem(std::string(field) + " has " + std::to_string(size) + " entries, needs " +
                    std::to_string(wanted));
    };
    need("ShapeObj", ShapeObj.size(), kBalls - 1);
    need("MixSpr", MixSpr.size(), kBalls);
    if (MixObj3 && !MixObj3->GetComponent<platform::Image>())
        problem("the tray picture '" + MixObj3->Path() + "' has no Image");
}

// The sound started here for the lump runs until OnEndDrag stops it.
void PotatoBall::OnBeginDrag(Obj obj) {
    EM::HideHand(HandAnim);
    TakeUp(obj);
    if (CurrId == 0) settingMngr->PlayParticleSnd(4);
}

void PotatoBall::TakeUp(Obj obj) {
    CurrObj = obj;
    CurrId = ItemNames::IndexOf(*obj, "PotatoBall");
    Pos = obj->transform().position();
}

// Rubbing the lump is a drag that moves nothing; dragging the mixture bowl moves its scoop instead.
void PotatoBall::OnDrag() {
    // Until a scoop lies on the table StartShape is false, and dragging the lump changes nothing.
    if (CurrId == 0 && StartShape) Rub();
    if (CurrId == 2) {
        RunObj->SetActive(true);
        EM::getMousePosition(RunObj);
    }
}

// Each drag event shifts both pictures by 0.01, so from alpha 0 a ball takes about 95 events to
// reach 0.95.
void PotatoBall::Rub() {
    AddAlpha(BeforeShape, -kRubStep);
    AddAlpha(AfterShape, kRubStep);
    if (EM::getAlpha(AfterShape) >= 0.95f) BallFormed();
}

// With ShapeCount 0 and 1 the matching ShapeObj appears and the count goes up; at 2 ShapeNext is
// shown instead. StartShape goes off first, so the rest of the same drag cannot form another ball.
void PotatoBall::BallFormed() {
    StartShape = false;
    EM::setAlpha(AfterShape, 1);
    // The last ball stays on the table as the formed lump itself.
    if (ShapeCount >= kBalls - 1) {
        ShapeNext->SetActive(true);
        return;
    }
    ShapeObj.at(static_cast<std::size_t>(ShapeCount))->SetActive(true);
    ShapeCount += 1;
    EM::EnableDrag(DragObj, true);
    EM::arrowhandAnim(HandAnim, DragObj, Table, 1);
    EM::setAlpha(AfterShape, 0);
}

void PotatoBall::OnEndDrag() {
    // The scoop is measured, not CurrObj, because OnDrag moves only RunObj.
    if (CurrId == 2 && Within(RunObj, Table, kTableReach)) {
        settingMngr->DropSnd();
        Arrow->SetActive(true);
        StartShape = true;
        // Blocks another scoop while this one is being shaped.
        EM::EnableDrag(CurrObj, false);
        RunObj->SetActive(false);
        EM::setAlpha(BeforeShape, 1);
        BeforeShape->SetActive(true);
    }
    // A refused scoop goes back into the bowl with the rest, as every refused drop returns.
    if (CurrId == 2) RunObj->SetActive(false);
    if (CurrId == 0) settingMngr->StopSounds();
    CurrObj->transform().SetPosition(Pos);
}

void PotatoBall::OnBeginDragMix(Obj obj) {
    EM::HideHand(HandAnim);
    TakeUp(obj);
    platform::Transform& t = obj->transform();
    // Index and parent are read before SetParent changes them; OnEndDragMix needs both to put the
    // object back. A null TempParent means it had no parent.
    TempIndex = t.GetSiblingIndex();
    TempParent = t.parent() ? &t.parent()->gameObject() : nullptr;
    t.SetParent(&ParentObj->transform());
}

void PotatoBall::OnDragMix() { EM::getMousePosition(CurrObj); }

void PotatoBall::OnEndDragMix() {
    // The activeSelf tests keep portions from piling up: the first bowl takes nothing while
    // MixObj1 or MixObj2 is active, the second nothing while MixObj2 is.
    if (CurrId == 0 && Within(CurrObj, MixBowl1, kBowlReach) && !MixObj1->activeSelf() &&
        !MixObj2->activeSelf()) {
        settingMngr->DropSnd();
        CurrObj->SetActive(false);
        MixObj1->SetActive(true);
        EM::arrowhandAnim(HandAnim, MixObj1, MixBowl2, 1);
    } else if (CurrId == 1 && Within(CurrObj, MixBowl2, kBowlReach) && !MixObj2->activeSelf()) {
        settingMngr->DropSnd();
        CurrObj->SetActive(false);
        MixObj2->SetActive(true);
        EM::arrowhandAnim(HandAnim, MixObj2, MixBowl3, 1);
    } else if (CurrId == 2 && Within(CurrObj, MixBowl3, kBowlReach)) {
        settingMngr->DropSnd();
        MixObj3->SetActive(true);
        if (auto* image = MixObj3->GetComponent<platform::Image>())
            image->sprite = MixSpr.at(static_cast<std::size_t>(MixCount));
        CurrObj->SetActive(false);
        // Raised after the picture was chosen, so the three rounds show MixSpr[0], [1] and [2],
        // and the third brings up MixNextBtn.
        MixCount += 1;
        if (MixCount == kBalls)
            MixNextBtn->SetActive(true);
        else
            ArrowFun1();
    }
    platform::Transform& t = CurrObj->transform();
    // Done for accepted drops too, so the hidden object is back in its place for another round.
    // The sibling index counts within the parent, so the parent has to be restored first.
    t.SetParent(TempParent ? &TempParent->transform() : nullptr);
    t.SetPosition(Pos);
    t.SetSiblingIndex(TempIndex);
}

// The picture fades in over 4 s and the bar takes 5 s, so the dish is fully visible 1 s before
// OnComplete.
void PotatoBall::StartFry() {
    Loader->SetActive(true);
    EM::scaleTo(LoaderBar, 1, 1, 1, 5, &gameObject(), "OnComplete");
    EM::FadeTo(FinalObj, 0, 1, 4);
}

void PotatoBall::OnComplete() {
    Loader->SetActive(false);
    FinalNextBtn->SetActive(true);
}

void PotatoBall::ArrowFun1() { EM::arrowhandAnim(HandAnim, FirstBowl, MixObj1, 1); }

void PotatoBall::ArrowFun2() { EM::arrowhandAnim(HandAnim, HandObj1, Table, 1); }

// Some scenes bind it; shaping needs nothing done at that point.
void PotatoBall::ShapeFun() {}

// OnComplete is given to scaleTo by name, so its entry here must keep that spelling.
void PotatoBall::Describe(platform::TypeBuilder<PotatoBall>& t) {
    t.Field("HandAnim", &PotatoBall::HandAnim)
        .Field("ParentObj", &PotatoBall::ParentObj)
        .Field("RunObj", &PotatoBall::RunObj)
        .Field("BeforeShape", &PotatoBall::BeforeShape)
        .Field("AfterShape", &PotatoBall::AfterShape)
        .Field("Table", &PotatoBall::Table)
        .Field("DragObj", &PotatoBall::DragObj)
        .Field("ShapeNext", &PotatoBall::ShapeNext)
        .Field("Arrow", &PotatoBall::Arrow)
        .Field("MixObj1", &PotatoBall::MixObj1)
        .Field("MixObj2", &PotatoBall::MixObj2)
        .Field("MixObj3", &PotatoBall::MixObj3)
        .Field("MixBowl1", &PotatoBall::MixBowl1)
        .Field("MixBowl2", &PotatoBall::MixBowl2)
        .Field("MixBowl3", &PotatoBall::MixBowl3)
        .Field("FirstBowl", &PotatoBall::FirstBowl)
        .Field("MixNextBtn", &PotatoBall::MixNextBtn)
        .Field("Loader", &PotatoBall::Loader)
        .Field("LoaderBar", &PotatoBall::LoaderBar)
        .Field("FinalObj", &PotatoBall::FinalObj)
        .Field("FinalNextBtn", &PotatoBall::FinalNextBtn)
        .Field("HandObj1", &PotatoBall::HandObj1)
        .Field("ShapeObj", &PotatoBall::ShapeObj)
        .Field("MixSpr", &PotatoBall::MixSpr)
        .Method("OnBeginDrag", &PotatoBall::OnBeginDrag)
        .Method("OnDrag", &PotatoBall::OnDrag)
        .Method("OnEndDrag", &PotatoBall::OnEndDrag)
        .Method("OnBeginDragMix", &PotatoBall::OnBeginDragMix)
        .Method("OnDragMix", &PotatoBall::OnDragMix)
        .Method("OnEndDragMix", &PotatoBall::OnEndDragMix)
        .Method("StartFry", &PotatoBall::StartFry)
        .Method("OnComplete", &PotatoBall::OnComplete)
        .Method("ArrowFun1", &PotatoBall::ArrowFun1)
        .Method("ArrowFun2", &PotatoBall::ArrowFun2)
        .Method("ShapeFun", &PotatoBall::ShapeFun);
}
