#pragma once

// Our own small runner rather than Debian's tweeny: tweeny interpolates free-standing values with integer
// step durations and std::function callbacks, and has neither our spring curve nor the per-object rules
// (one tween per property, pause while inactive, drop with the object) nor calls by method name, which
// would all have to be built around it. What is left of a tween here is a few lines of arithmetic.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "platform/tween/TweenSettings.h"

namespace platform {

class SceneObject;

struct TweenHandle {
    std::uint32_t id = 0;
};

// Runs the tweens of one world. Start values are read when a tween starts; a new tween of the same property
// on the same object replaces the running one, which then never calls back. A tween advances only while
// its object is active in the hierarchy and is dropped with the object. Callbacks may start and stop
// tweens freely: tweens started during Update first advance in the next one.
class TweenRunner {
public:
    TweenRunner();

    TweenHandle MoveTo(SceneObject& object, Vector3 worldPosition, TweenSettings settings);
    TweenHandle ScaleTo(SceneObject& object, Vector3 localScale, TweenSettings settings);
    // World Euler angles in degrees, turning the short way round.
    TweenHandle RotateTo(SceneObject& object, Vector3 worldEuler, TweenSettings settings);
    // A plain number; `onUpdate` (when not empty) receives the current value as a float every frame.
    TweenHandle ValueTo(SceneObject& object, float from, float to, TweenSettings settings,
                        std::string onUpdate = {});

    void Stop(TweenHandle handle);
    void StopAll(const SceneObject& object);
    bool IsRunning(TweenHandle handle) const;
    bool IsTweening(const SceneObject& object) const;
    std::size_t Count() const;
    // Calls fn(object, from, to, loop) for every running position tween whose object is alive, in start
    // order: lets a player bot read where a hint moves. Allocates nothing.
    template <class Fn>
    void ForEachPositionTween(Fn&& fn) const;
    // Calls fn(object, rest) for every running scale tween whose object is alive: `rest` is the scale it
    // comes to rest at, the end of a one-way tween and the start of a looping one. Lets the renderer make
    // a sprite's raster once, at its resting size, while the size still moves. Allocates nothing.
    template <class Fn>
    void ForEachScaleTween(Fn&& fn) const;

    // Advances every tween by the scaled frame time.
    void Update(float dt);

private:
    enum class Property { Position, Scale, Rotation, Number };

    struct Tween {
        std::uint32_t id;
        Ref<SceneObject> object;
        Property property;
        TweenCurve curve;
        TweenLoop loop;
        bool stopped = false;
        float duration;
        float elapsed = 0;
        Vector3 from, delta, to;
        float current = 0;  // the latest value of a number tween
        Ref<SceneObject> target;
        std::optional<int> completeArg;
        std::string onComplete, onUpdate;
    };

    TweenHandle Start(SceneObject& object, Property property, Vector3 from, Vector3 delta, Vector3 to,
                      TweenSettings settings, std::string onUpdate);
    // Moves the tween on by dt and applies it; true when a non-looping tween has reached its end.
    static bool Advance(Tween& tween, SceneObject& object, float dt);
    // The callback may start tweens and so move `tweens_`: the tween is addressed by index, not reference.
    void Notify(std::size_t index, std::string Tween::*method, const Value& arg);
    void RemoveStopped();

    std::vector<Tween> tweens_;
    std::uint32_t nextId_ = 1;
    bool updating_ = false;
};

template <class Fn>
void TweenRunner::ForEachPositionTween(Fn&& fn) const {
    for (const Tween& t : tweens_) {
        if (t.stopped || t.property != Property::Position || !t.object) continue;
        fn(static_cast<const SceneObject&>(*t.object.get()), t.from, t.to, t.loop);
    }
}

template <class Fn>
void TweenRunner::ForEachScaleTween(Fn&& fn) const {
    for (const Tween& t : tweens_) {
        if (t.stopped || t.property != Property::Scale || !t.object) continue;
        fn(static_cast<const SceneObject&>(*t.object.get()), t.loop == TweenLoop::None ? t.to : t.from);
    }
}

}  // namespace platform
