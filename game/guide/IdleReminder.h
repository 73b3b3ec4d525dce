#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/GraphicRaycaster.h"

// Nothing waits on a child without a cue: when the screen has not been touched for `idleSeconds` while
// something waits to be touched, that thing wiggles and a glow pulses around it, and again every
// `repeatSeconds` until a finger comes down. It never shows the hand hint; a step that keeps its hand
// hidden after a miss still gets this cue.
//
// What waits is the first of `cues` (most wanted first) that a finger would reach now: shown, not shrunk
// or faded away, topmost under its centre (so a step that switched its dragging off, or a popup over it,
// rules it out) and, for a button, interactable. The glow is an image of the reminder's own (a ring drawn
// above the scene) that is moved onto the cue and sized to it.
class IdleReminder : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    std::vector<Obj> cues;
    Obj glow;
    float idleSeconds = 4;
    float repeatSeconds = 3;
    float cueSeconds = 1.2f;
    float wiggleDegrees = 10;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The cue being waited on (null when nothing waits) and whether it is wiggling now.
    const platform::SceneObject* waitingOn() const { return current_.get(); }
    bool cueing() const { return cueing_; }

    static void Describe(platform::TypeBuilder<IdleReminder>& t);

private:
    platform::SceneObject* FindWaiting();
    bool Reachable(platform::SceneObject& o);
    void StartCue();
    void StopCue();

    platform::GraphicRaycaster raycaster_;
    Obj current_;
    float idle_ = 0;
    float cueTime_ = 0;
    float lookAgain_ = 0;  // what waits is looked up a few times a second, not every frame
    bool cueing_ = false;
    float restZ_ = 0;  // the cue's own rotation, given back when the wiggle ends
};
