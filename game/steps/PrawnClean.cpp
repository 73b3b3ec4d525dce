#include "game/steps/PrawnClean.h"

#include "game/helpers/ExtensionMethods.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using EM = ExtensionMethods;

namespace {
// Prawns cleaned before the next Next press ends the step (five in all from a count of 0).
constexpr int kLastPrawn = 4;
}  // namespace

void PrawnClean::Start() {
    settingsMngr = SettingsManager::FindInScene(world());
    SlidePrawnIn();
}

// The handle and its line come only once the prawn has arrived, so no cleaning can start mid-slide.
void PrawnClean::SlidePrawnIn() {
    Line->SetActive(false);
    DragObj->SetActive(false);
    EM::moveTo(CuttingPrawn, PrawnStartPos, PrawnEndPos, 2, &gameObject(), "FinishMove");
}

void PrawnClean::FinishMove() {
    Line->SetActive(true);
    DragObj->SetActive(true);
}

// Any release of the handle cleans the prawn: there is no distance to reach.
void PrawnClean::OnEndDrag() {
    settingsMngr->DropSnd();
    CuttingPrawn->SetActive(false);
    FinalPrawn->SetActive(true);
    NextBtn->SetActive(true);
}

void PrawnClean::NextBtnFun() {
    NextBtn->SetActive(false);
    CounterVal += 1;
    if (CounterVal > kLastPrawn) {
        OnComplete.Invoke();
        platform::Log::Info("--------------------------------NextBtn Finish--------------------");
        return;
    }
    settingsMngr->BtnClickSnd();
    CuttingPrawn->SetActive(true);
    SlidePrawnIn();
    FinalPrawn->SetActive(false);
}

void PrawnClean::Describe(platform::TypeBuilder<PrawnClean>& t) {
    t.Field("CuttingPrawn", &PrawnClean::CuttingPrawn)
        .Field("FinalPrawn", &PrawnClean::FinalPrawn)
        .Field("NextBtn", &PrawnClean::NextBtn)
        .Field("PrawnStartPos", &PrawnClean::PrawnStartPos)
        .Field("PrawnEndPos", &PrawnClean::PrawnEndPos)
        .Field("Line", &PrawnClean::Line)
        .Field("DragObj", &PrawnClean::DragObj)
        .Field("CounterVal", &PrawnClean::CounterVal)
        .Field("OnComplete", &PrawnClean::OnComplete)
        .Method("FinishMove", &PrawnClean::FinishMove)
        .Method("OnBeginDrag", &PrawnClean::OnBeginDrag)
        .Method("OnDrag", &PrawnClean::OnDrag)
        .Method("OnEndDrag", &PrawnClean::OnEndDrag)
        .Method("NextBtnFun", &PrawnClean::NextBtnFun);
}
