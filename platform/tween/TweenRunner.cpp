/*
 * Changes positions, scales, rotations and plain numbers over time and reports to objects by
 * method name. Each starter works out a start, a delta and an end for Start, which stops a tween
 * of the same object and property and appends the new one. Update walks the list by index, lets
 * Advance apply one step and sends callbacks through Notify. While updating_ is set, stopped
 * tweens are only marked; RemoveStopped sweeps them out afterwards, so indices stay valid while
 * callbacks start and stop tweens.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Frame steps summed in float: sixty steps of 1/60 s must end a one-second tween on the sixtieth frame.
constexpr float kTimeEpsilon = 1e-5f;

// An object that is being destroyed gets no more calls and no more tweening.
SceneObject* Live(const Ref<SceneObject>& ref) {
    SceneObject* o = ref.get();
    return o && !o->destroyPending() ? o : nullptr;
}

// Stopped tweens and those of objects destroyed since the last update are not counted as running.
constexpr auto kRunning = [](const auto& tween) { return !tween.stopped && Live(tween.object); };

// The result lies within -180..180. From 350 to 10 the plain difference is -340, which becomes 20,
// so the object turns on to 370 instead of almost all the way back.
float ShortestTurn(float degrees) { return std::remainder(degrees, 360.0f); }

}  // namespace

// Room up front: the vector need not reallocate until it lists more than 512 tweens, stopped ones
// not yet removed included.
TweenRunner::TweenRunner() { tweens_.reserve(512); }

TweenHandle TweenRunner::MoveTo(SceneObject& object, Vector3 worldPosition, TweenSettings settings) {
    const Vector3 from = object.transform().position();
    return Start(object, Property::Position, from, worldPosition - from, worldPosition, std::move(settings),
                 {});
}

TweenHandle TweenRunner::ScaleTo(SceneObject& object, Vector3 localScale, TweenSettings settings) {
    const Vector3 from = object.transform().localScale;
    return Start(object, Property::Scale, from, localScale - from, localScale, std::move(settings), {});
}

TweenHandle TweenRunner::RotateTo(SceneObject& object, Vector3 worldEuler, TweenSettings settings) {
    const Vector3 from = object.transform().eulerAngles();
    const Vector3 turn{ShortestTurn(worldEuler.x - from.x), ShortestTurn(worldEuler.y - from.y),
                       ShortestTurn(worldEuler.z - from.z)};
    // The end is worldEuler, not from + turn: a turn from 350 to 10 passes through 369 and then
    // lands on 10, the same orientation as 370.
    return Start(object, Property::Rotation, from, turn, worldEuler, std::move(settings), {});
}

// The number travels in x of the vectors, with y and z at zero, so it shares Start and Advance
// with the other properties. Nothing is written to the object; Advance keeps the value in
// `current` for onUpdate.
TweenHandle TweenRunner::ValueTo(SceneObject& object, float from, float to, TweenSettings settings,
                                 std::string onUpdate) {
    return Start(object, Property::Number, {from, 0, 0}, {to - from, 0, 0}, {to, 0, 0}, std::move(settings),
                 std::move(onUpdate));
}

TweenHandle TweenRunner::Start(SceneObject& object, Property property, Vector3 from, Vector3 delta,
                               Vector3 to, TweenSettings settings, std::string onUpdate) {
    // Matching on the property as well lets one object move and scale at the same time.
    for (Tween& t : tweens_)
        if (t.object.id() == object.id() && t.property == property) t.stopped = true;
    if (settings.target.id() == ObjectId{}) settings.target = object;
    // Ids begin at 1, so a default TweenHandle, with id 0, does not match the tweens started here.
    const TweenHandle handle{nextId_++};
    tweens_.push_back({.id = handle.id,
                       .object = object,
                       .property = property,
                       .curve = settings.curve,
                       .loop = settings.loop,
                       .duration = settings.duration,
                       .from = from,
                       .delta = delta,
                       .to = to,
                       .target = settings.target,
                       .completeArg = settings.completeArg,
                       .onComplete = std::move(settings.onComplete),
                       .onUpdate = std::move(onUpdate)});
    if (!updating_) RemoveStopped();
    return handle;
}

// Sends no callback and leaves the object at the value last applied. A handle whose tween has
// already been removed matches nothing.
void TweenRunner::Stop(TweenHandle handle) {
    for (Tween& t : tweens_)
        if (t.id == handle.id) t.stopped = true;
    if (!updating_) RemoveStopped();
}

void TweenRunner::StopAll(const SceneObject& object) {
    for (Tween& t : tweens_)
        if (t.object.id() == object.id()) t.stopped = true;
    if (!updating_) RemoveStopped();
}

// A tween paused because its object is inactive still counts as running; only stopping it or
// losing the object ends that.
bool TweenRunner::IsRunning(TweenHandle handle) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return t.id == handle.id && kRunning(t); });
}

bool TweenRunner::IsTweening(const SceneObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return t.object.id() == object.id() && kRunning(t); });
}

std::size_t TweenRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), kRunning));
}

void TweenRunner::Update(float dt) {
    updating_ = true;
    // Tweens that callbacks start land past `count` and first advance next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (t.stopped) continue;
        SceneObject* object = Live(t.object);
        if (!object) {
            t.stopped = true;
            continue;
        }
        // Skipped before Advance, so inactive time is not added to `elapsed` and the tween later
        // goes on from where it paused.
        if (!object->activeInHierarchy()) continue;

        const bool finished = Advance(t, *object, dt);
        // Sent on the last step too, before onComplete, so the receiver gets the exact end value
        // first.
        if (t.property == Property::Number && !t.onUpdate.empty()) {
            Notify(i, &Tween::onUpdate, t.current);
        }
        // A callback may have replaced or stopped this very tween; then it must not complete.
        Tween& after = tweens_[i];
        if (!finished || after.stopped) continue;
        // Marked before the call, so that inside onComplete this tween no longer counts as
        // running.
        after.stopped = true;
        if (!after.onComplete.empty())
            Notify(i, &Tween::onComplete, after.completeArg ? Value(*after.completeArg) : Value());
    }
    updating_ = false;
    RemoveStopped();
}

bool TweenRunner::Advance(Tween& t, SceneObject& object, float dt) {
    t.elapsed += dt;
    float progress = 1;
    bool finished = false;
    if (t.duration <= 0) {
        // Without a length there is nothing to divide by, so progress stays 1. A one-way tween
        // finishes on its first step; a looping one holds its end value until stopped.
        finished = t.loop == TweenLoop::None;
    } else {
        switch (t.loop) {
            case TweenLoop::None:
                // With a duration of 1, a summed time of 0.999995 already counts as finished.
                finished = t.elapsed + kTimeEpsilon >= t.duration;
                progress = t.elapsed / t.duration;
                break;
            case TweenLoop::Loop:
                // The overshoot carries into the next cycle: with a duration of 1, an elapsed time
                // of 1.1 goes on from 0.1, which keeps the rhythm steady.
                t.elapsed = std::fmod(t.elapsed, t.duration);
                progress = t.elapsed / t.duration;
                break;
            case TweenLoop::PingPong:
                t.elapsed = std::fmod(t.elapsed, 2 * t.duration);
                // A full cycle is two durations. With a duration of 2, an elapsed time of 3 gives
                // 2 - 1.5 = 0.5, halfway back.
                progress = t.elapsed <= t.duration ? t.elapsed / t.duration : 2 - t.elapsed / t.duration;
                break;
        }
    }
    // The end is set, not interpolated, so that it is exact.
    const Vector3 value = finished ? t.to : t.from + t.delta * EvaluateCurve(t.curve, progress);
    switch (t.property) {
        case Property::Position:
            object.transform().SetPosition(value);
            break;
        case Property::Scale:
            object.transform().localScale = value;
            break;
        case Property::Rotation:
            object.transform().SetEulerAngles(value);
            break;
        case Property::Number:
            t.current = value.x;
            break;
    }
    return finished;
}

void TweenRunner::Notify(std::size_t index, std::string Tween::*method, const Value& arg) {
    Tween& t = tweens_[index];
    SceneObject* target = Live(t.target);
    if (!target) {
        Log::Error("Tween callback '" + t.*method + "' of '" + t.object->name +
                   "' not sent: its target object is gone");
        (t.*method).clear();  // once is enough
        return;
    }
    // Held outside the tween during the call, since tweens started by the callback may move the storage.
    // SendMessage guards each method it calls; this also covers its own logging, so the walk goes on.
    std::string name = std::move(t.*method);
    Guarded(target->name, "tween callback", name, [&] { target->SendMessage(name, arg); });
    // Put back for the next frame's onUpdate. The tween is looked up again because the vector may
    // have moved, but its index still holds: new tweens are appended and removal waits.
    tweens_[index].*method = std::move(name);
}

void TweenRunner::RemoveStopped() {
    // Keeps the remaining tweens in start order, which the ForEach walks rely on.
    std::erase_if(tweens_, [](const Tween& t) { return t.stopped; });
}

}  // namespace platform
