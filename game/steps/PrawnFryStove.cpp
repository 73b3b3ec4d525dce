/*
 * Turns the knob twice, with the frying in between. The first turn starts the smoke and wakes
 * MixManager; StartFry, registered by name in Describe, then shows the prawns and grows the bar.
 * The bar's end calls OncompleteLoader, which frees the knob for the second turn, and that one
 * reveals NextBtn.
 */
#include "game/steps/PrawnFryStove.h"

#include "game/helpers/ExtensionMethods.h"
#include "platform/core/SceneObject.h"

using EM = ExtensionMethods;

void PrawnFryStove::Start() {
    settingsMngr = SettingsManager::FindInScene(world());
    Arrow->SetActive(true);
}

// The knob is locked after each turn: from switch-on until the frying is done, and for good after
// switch-off, which ends the step.
void PrawnFryStove::BtnClickFun() {
    settingsMngr->BtnClickSnd();
    Arrow->SetActive(false);
    EM::EnableDrag(Btn, false);
    // IsStove still holds the state before this turn: from its default false, the first turn takes
    // the else branch and the second lands here.
    if (IsStove) {
        IsStove = false;
        EM::RotateTo(Btn, 0, 0, 0.5f);
        NextBtn->SetActive(true);
    } else {
        IsStove = true;
        EM::RotateTo(Btn, 0, -90, 0.5f);
        SmokePart->SetActive(true);
        MixManager->SetActive(true);
    }
}

void PrawnFryStove::StartFry() {
    // The fade lasts 5 and the bar 6, so the prawns are fully visible before the bar's end calls
    // OncompleteLoader.
    EM::FadeTo(FryPrawn, 0, 1, 5);
    Loader->SetActive(true);
    EM::scaleTo(LoaderBar, 1, 1, 1, 6, &gameObject(), "OncompleteLoader");
}

void PrawnFryStove::OncompleteLoader() {
    Loader->SetActive(false);
    Arrow->SetActive(true);
    EM::EnableDrag(Btn, true);
}

// StartFry names OncompleteLoader by string, so the spelling there and here must change together.
void PrawnFryStove::Describe(platform::TypeBuilder<PrawnFryStove>& t) {
    t.Field("Btn", &PrawnFryStove::Btn)
        .Field("SmokePart", &PrawnFryStove::SmokePart)
        .Field("MixManager", &PrawnFryStove::MixManager)
        .Field("Arrow", &PrawnFryStove::Arrow)
        .Field("FryPrawn", &PrawnFryStove::FryPrawn)
        .Field("Loader", &PrawnFryStove::Loader)
        .Field("LoaderBar", &PrawnFryStove::LoaderBar)
        .Field("NextBtn", &PrawnFryStove::NextBtn)
        .Field("IsStove", &PrawnFryStove::IsStove)
        .Method("BtnClickFun", &PrawnFryStove::BtnClickFun)
        .Method("StartFry", &PrawnFryStove::StartFry)
        .Method("OncompleteLoader", &PrawnFryStove::OncompleteLoader);
}
