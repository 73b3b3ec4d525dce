#pragma once

#include <vector>

#include "game/shell/SettingsManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

// The electric mixer: the bowl is dragged onto the mixer, the knob turns it on, the mixture changes over
// a few seconds, and the knob (locked for the first 4 s) turns it off to finish.
class Machine_Mix : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    platform::Ref<SettingsManager> settingsMngr;
    Obj machine;
    Obj machineBtn;
    Obj Bowl;
    Obj hand;
    Obj before;
    Obj after;
    Obj mixPart;
    Obj arrow;
    Obj nextBtn;
    // [1] is the mixer holding the bowl.
    std::vector<platform::Sprite> machineSpr;
    Obj curObj;
    platform::Vector3 Pos;
    bool isStove = false;

    void Start() override;

    void beginDrag(Obj obj);
    void onDrag();
    void endDrag();
    void OnMixer();
    void stopMixing();

    static void Describe(platform::TypeBuilder<Machine_Mix>& t);
};
