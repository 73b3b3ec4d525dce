#include "game/steps/TopViewMixer.h"

#include "game/helpers/ExtensionMethods.h"
#include "game/steps/SwipeCircle.h"
#include "platform/core/SceneObject.h"

using EM = ExtensionMethods;

namespace {
// Progress per frame in which the finger moved: 125 such frames fill the bar.
constexpr float kStep = 0.008f;
}  // namespace

void TopViewMixer::Start() {
    settingsMngr = SettingsManager::FindInScene(world());
    if (auto* swipe = gameObject().GetComponent<SwipeCircle>()) swipe->SetEnabled(true);
}

// Per frame, not per second: the mix follows how long the finger kept moving, whatever the frame time.
void TopViewMixer::Update() {
    if (!isMixing || isStopped) return;
    if (sclVal < 1) {
        sclVal += kStep;
        loader->SetActive(true);
        bar->transform().localScale = {sclVal, 1, 1};
        EM::setAlpha(StartMix, EM::getAlpha(StartMix) - kStep);
        EM::setAlpha(FinalMix, EM::getAlpha(FinalMix) + kStep);
    } else {
        isStopped = true;
        EM::EnableDrag(bowl, false);
        loader->SetActive(false);
        nextBtn->SetActive(true);
    }
}

void TopViewMixer::LevelEnd() {
    settingsMngr->LevelFinishSnd();
    for (const Obj& button : {NextBtn, MoreBtn, AD})
        if (button) button->SetActive(true);
}

void TopViewMixer::Describe(platform::TypeBuilder<TopViewMixer>& t) {
    t.Field("StartMix", &TopViewMixer::StartMix)
        .Field("FinalMix", &TopViewMixer::FinalMix)
        .Field("loader", &TopViewMixer::loader)
        .Field("bar", &TopViewMixer::bar)
        .Field("bowl", &TopViewMixer::bowl)
        .Field("nextBtn", &TopViewMixer::nextBtn)
        .Field("NextBtn", &TopViewMixer::NextBtn)
        .Field("MoreBtn", &TopViewMixer::MoreBtn)
        .Field("AD", &TopViewMixer::AD)
        .Method("LevelEnd", &TopViewMixer::LevelEnd);
}
