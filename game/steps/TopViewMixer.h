#pragma once

#include "game/shell/SettingsManager.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// Stirring seen from above: while the finger circles the bowl (SwipeCircle raises isMixing), the unmixed
// picture fades into the mixed one and the bar fills a step a frame; when it is full the bowl locks and
// the next button shows.
class TopViewMixer : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    platform::Ref<SettingsManager> settingsMngr;
    Obj StartMix;
    Obj FinalMix;
    Obj loader;
    Obj bar;
    Obj bowl;
    Obj nextBtn;
    bool isMixing = false;
    Obj NextBtn;
    Obj MoreBtn;
    Obj AD;
    float sclVal = 0;
    bool isStopped = false;

    void Start() override;
    void Update() override;

    void LevelEnd();

    static void Describe(platform::TypeBuilder<TopViewMixer>& t);
};
