/*
 * Plays a controller's states on one object: each frame it either takes a triggered transition or
 * moves the current state's time on, fires the events passed and writes the pose to the transform.
 * Every change of state ends in Enter(int), which resets the time and counts the entry. Event
 * handlers may change the state in the middle of a step, so Advance stops as soon as FireEvents
 * reports that.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace platform {
namespace {
// Frame steps summed in float: a half-second state must end on its thirtieth 1/60 s frame.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

// Copies the settings only; the playing state, its time and the pending triggers stay behind.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed) {}

void Animator::Play(std::string_view state) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Animator on '" + gameObject().name + "' is disabled or inactive; state '" +
                     std::string(state) + "' not played");
        return;
    }
    // Playing the current state again restarts it from 0, while an unknown name is logged and
    // leaves the current state running.
    Enter(state);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!controller.HasTrigger(trigger)) {
        Log::Warning("Animator on '" + gameObject().name + "' has no trigger '" + std::string(trigger) + "'");
        return;
    }
    // Stored once, so setting a trigger twice before it is used causes one transition.
    if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end())
        triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(triggers_, trigger); }

std::string_view Animator::GetCurrentState() const {
    return current_ < 0 ? std::string_view() : std::string_view(controller.states[current_].name);
}

float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    const float length = controller.states[current_].Length();
    // A state without length counts as complete.
    return length > 0 ? time_ / length : 1.0f;
}

// Gives the scale the object comes to rest at: the first key of a loop, otherwise the last key.
// With a last key at 0.3 s in a 0.5 s state, it answers false from 0.3 s on.
bool Animator::ScaleMoving(Vector2& rest) const {
    if (current_ < 0 || speed <= 0 || !isActiveAndEnabled()) return false;
    const AnimatorState& state = controller.states[current_];
    if (state.scale.empty()) return false;
    if (state.loop) {
        rest = state.scale.front().value;
        return true;
    }
    if (time_ >= state.scale.back().time) return false;
    rest = state.scale.back().value;
    return true;
}

void Animator::OnEnable() {
    // Triggers left from before the object was disabled must not fire in the restarted first
    // state.
    triggers_.clear();
    if (!controller.states.empty()) Enter(0);
}

void Animator::Update() {
    if (current_ < 0) return;
    // The new state shows its pose at time 0 for this frame and moves on from the next.
    if (TakeTriggeredTransition()) return;
    Advance(std::max(0.0f, world().time.deltaTime * speed));
}

bool Animator::Enter(std::string_view state) {
    const int index = controller.Find(state);
    if (index < 0) {
        Log::Error("Animator on '" + gameObject().name + "' has no state '" + std::string(state) + "'");
        return false;
    }
    Enter(index);
    return true;
}

void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
    fresh_ = true;
    // Counts re-entry of the same state too, which comparing current_ would miss.
    ++entries_;
    ApplyPose();
}

bool Animator::TakeTriggeredTransition() {
    // The first listed transition with a set trigger wins; other triggers stay pending.
    for (const AnimatorTransition& t : controller.states[current_].transitions) {
        const auto set = std::find(triggers_.begin(), triggers_.end(), t.trigger);
        if (set == triggers_.end()) continue;
        triggers_.erase(set);
        return Enter(t.to);
    }
    return false;
}

void Animator::Advance(float step) {
    const AnimatorState& state = controller.states[current_];
    const float length = state.Length();
    // Events fire when later than from and no later than to, so -1 lets an event at time 0 fire on
    // the first step.
    const float from = fresh_ ? -1.0f : time_;
    fresh_ = false;
    float to = time_ + step;
    if (state.loop && length > 0) {
        const bool wraps = to >= length - kTimeEpsilon;
        if (!FireEvents(from, wraps ? length : to)) return;
        if (wraps) {
            // With length 0.5, time 0.49 and a step of 0.017, events up to 0.5 fire first, then
            // those from 0 to 0.007. The max catches a time just short of the length, which would
            // come out slightly negative.
            to = std::max(0.0f, std::fmod(to + kTimeEpsilon, length) - kTimeEpsilon);
            if (!FireEvents(-1.0f, to)) return;
        }
        time_ = to;
        ApplyPose();
        return;
    }
    // Snaps to the exact end and holds there; later steps then cover an empty range and fire no
    // event twice.
    if (to >= length - kTimeEpsilon) to = length;
    if (!FireEvents(from, to)) return;
    time_ = to;
    ApplyPose();
    if (time_ >= length && !state.next.empty()) Enter(state.next);
}

bool Animator::FireEvents(float from, float to) {
    const unsigned entry = entries_;
    const std::vector<AnimationEvent>& events = controller.states[current_].events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].time <= from || events[i].time > to) continue;
        gameObject().SendMessage(events[i].method);
        // A handler entered a state, so the caller must not write the old state's time over it.
        if (entries_ != entry) return false;
    }
    return true;
}

void Animator::ApplyPose() {
    const AnimatorState& state = controller.states[current_];
    Transform& t = transform();
    if (!state.position.empty()) {
        // Taken once, at the first position pose. Offsets are added to this base rather than to
        // the last pose, so they do not pile up.
        if (!basePosition_) basePosition_ = t.localPosition;
        const Vector2 offset = Sample(state.position, time_);
        t.localPosition = *basePosition_ + Vector3{offset.x, offset.y, 0};
    }
    if (!state.scale.empty()) {
        const Vector2 scale = Sample(state.scale, time_);
        // Scale replaces x and y outright, unlike position; a state without a track leaves that
        // property as it was.
        t.localScale = {scale.x, scale.y, t.localScale.z};
    }
    if (!state.rotation.empty()) t.localEulerAngles.z = Sample(state.rotation, time_);
    if (!state.alpha.empty()) alpha_ = Sample(state.alpha, time_);
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Method("Play", &Animator::Play)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

}  // namespace platform
