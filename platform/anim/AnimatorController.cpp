/*
 * Checks an animator's states as a graph once they are read, and answers lookups by state name and
 * by trigger. The whole array is read before the first check, because a state may lead to one that
 * stands later in it. Each problem goes to the reader under the index of the state it was found
 * in.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

namespace platform {
namespace {
template <class T>
void CheckOrder(const std::vector<Keyframe<T>>& keys, const char* track, FieldReader& r) {
    // Starting at 1 lets empty and one-key tracks pass. Equal times pass too: keys at 0, 0.5, 0.5
    // make the value jump at 0.5. Only the first key out of order is reported.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].time < keys[i - 1].time) {
            FieldReader::Scope scope(r, track);
            r.Problem("keys must be in ascending time (key " + std::to_string(i) + ")");
            return;
        }
    }
}

void CheckTarget(const AnimatorController& c, const std::string& target, const std::string& state,
                 FieldReader& r) {
    if (c.Find(target) < 0) r.Problem("state '" + state + "' leads to unknown state '" + target + "'");
}
}  // namespace

int AnimatorController::Find(std::string_view name) const {
    const auto it =
        std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
    return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
    return std::any_of(states.begin(), states.end(), [&](const AnimatorState& s) {
        return std::any_of(s.transitions.begin(), s.transitions.end(),
                           [&](const AnimatorTransition& t) { return t.trigger == trigger; });
    });
}

void FieldCodec<AnimatorController>::Read(const nlohmann::json& j, AnimatorController& out, FieldReader& r) {
    ReadField(j, out.states, r);
    for (std::size_t i = 0; i < out.states.size(); ++i) {
        const AnimatorState& s = out.states[i];
        FieldReader::Scope scope(r, i);
        if (s.name.empty()) r.Problem("a state needs a name");
        // Find returns the first match, so the later namesake is the one reported: with idle, run,
        // idle, index 2 finds 0.
        if (out.Find(s.name) != static_cast<int>(i)) r.Problem("state name '" + s.name + "' is used twice");
        // An empty `next` means no follow-up state; a transition's `to` has no such exemption.
        if (!s.next.empty()) CheckTarget(out, s.next, s.name, r);
        for (const AnimatorTransition& t : s.transitions) {
            if (t.trigger.empty()) r.Problem("a transition of state '" + s.name + "' needs a trigger");
            CheckTarget(out, t.to, s.name, r);
        }
        CheckOrder(s.position, "position", r);
        CheckOrder(s.scale, "scale", r);
        CheckOrder(s.rotation, "rotation", r);
        CheckOrder(s.alpha, "alpha", r);
    }
}

}  // namespace platform
