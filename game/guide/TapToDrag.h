#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/PointerEventData.h"

// Tap instead of drag, for children who cannot drag yet: a tap on the item carries it along its drag path
// to each of `targets` in turn and lets go there. It is a real drag as far as the step can tell: the
// item's own drag-begin, drag and drag-end handlers run with the pointer guided along the path, so every
// rule of the step (which item is asked, how near counts, the sounds) applies unchanged. An item the step
// has switched off for touch (EnableDrag false) takes no tap, so only the asked item moves.
//
// `marker` is the part of the dragged thing that has to reach the target (the food on a spoon); the
// finger's path is shifted so that the marker, not the finger, arrives on each target.
class TapToDrag : public platform::Component, public platform::IPointerClickHandler {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    std::vector<Obj> targets;
    Obj marker;
    float legSeconds = 0.7f;  // per target, about the pace of the hand hint

    void OnPointerClick(const platform::PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool moving() const { return leg_ >= 0; }

    static void Describe(platform::TypeBuilder<TapToDrag>& t);

private:
    void SendBeginDrag();
    void SendDrag();
    void SendEndDrag();
    void StartLeg();
    void Finish();

    int leg_ = -1;  // the target being travelled to; -1 when idle
    float legTime_ = 0;
    platform::Vector2 legFrom_, legTo_;
    platform::PointerEventData data_;
};
