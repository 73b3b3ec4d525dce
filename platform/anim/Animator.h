#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

template <class T>
class TypeBuilder;

// Plays the keyframe states of its controller on its own object. It advances in its own Update by the
// scaled frame time × speed, so disabling it freezes the pose; each enable starts over in the first state.
// Triggers stay set until a transition of the current state uses them or they are reset.
class Animator : public Component {
public:
    Animator() = default;
    // A clone gets the controller, not the playback: it starts over where it is placed.
    Animator(const Animator& other);

    AnimatorController controller;
    float speed = 1;

    // Enters the state at normalised time 0 and shows its first pose at once.
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    // Empty while the animator has no state (no controller, or never enabled).
    std::string_view GetCurrentState() const;
    // 0 at the start of the current state, 1 at its end; a looping state wraps back to 0.
    float normalizedTime() const;
    // Of the last alpha key applied; the renderer multiplies it into the object and its children.
    float alpha() const { return alpha_; }
    // Whether the current state is still changing the object's scale: a scale track that loops, or one
    // short of its end, while the animator runs. If so `rest` is the scale the object comes back to (a
    // loop's first key) or ends at (the last key).
    bool ScaleMoving(Vector2& rest) const;

    void OnEnable() override;
    void Update() override;

    static void Describe(TypeBuilder<Animator>& t);

private:
    void Enter(int state);
    // False (and one log line) when the controller has no such state.
    bool Enter(std::string_view state);
    void Advance(float step);
    // Calls the events of the current state in (from, to]; false when one of them left the state.
    bool FireEvents(float from, float to);
    bool TakeTriggeredTransition();
    void ApplyPose();

    int current_ = -1;
    float time_ = 0;
    bool fresh_ = false;  // entered and not yet advanced: events at time 0 are still due
    unsigned entries_ = 0;
    std::vector<std::string> triggers_;
    std::optional<Vector3> basePosition_;
    float alpha_ = 1;
};

}  // namespace platform
