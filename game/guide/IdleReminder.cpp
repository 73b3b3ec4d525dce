/*
 * Draws the player's eye to the first reachable cue after a spell without touches. Update looks
 * for that cue at intervals, counts idle time, and then swings the cue while a glow swells and
 * fades over it. A touch, a change of cue or disabling the component goes through StopCue, which
 * restores the cue's rotation. The current cue, its rest angle and the timers are shared by these
 * steps, so StopCue must run before current_ changes.
 */
#include "game/guide/IdleReminder.h"

#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTypes.h"

using namespace platform;

namespace {

constexpr float kLookInterval = 0.2f;
constexpr float kGlowGrowth = 1.35f;  // the ring stands clear of the cue's edge

bool Inside(const SceneObject* hit, const SceneObject& o) {
    // Climbs from the hit object to the root, so a hit on a button's label counts as the button. A
    // null hit gives false.
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &o) return true;
    return false;
}

// The centre of the object's rectangle, where a finger aims.
Vector3 Centre(const SceneObject& o) {
    const Transform& t = o.transform();
    if (!t.rect) return t.position();
    const Vector2 pivot = t.rect->pivot, size = t.rect->size;
    // Shifts from the pivot to the middle: at width 100, a pivot x of 0 gives 50 and a pivot x of
    // 0.5 gives 0.
    return t.TransformPoint({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
}

}  // namespace

void IdleReminder::Start() {
    if (glow) glow->SetActive(false);
}

void IdleReminder::Update() {
    const Input& input = Engine::Current().input;
    if (input.GetMouseButton(0) || input.GetMouseButtonDown(0) || input.pointerGuided()) {
        StopCue();
        idle_ = 0;
        return;
    }
    const float dt = world().time.deltaTime;
    lookAgain_ -= dt;
    if (lookAgain_ <= 0) {
        // The search casts a ray and walks parents, so it runs about five times a second, not
        // every frame.
        lookAgain_ = kLookInterval;
        SceneObject* waiting = FindWaiting();
        if (waiting != current_.get()) {
            // Comes before the assignment because StopCue restores the rotation through current_.
            StopCue();
            current_ = waiting;
            idle_ = 0;
        }
    }
    if (!current_) return;
    idle_ += dt;
    if (!cueing_) {
        if (idle_ >= idleSeconds) StartCue();
        return;
    }
    cueTime_ += dt;
    if (cueTime_ >= cueSeconds) {
        StopCue();
        // With idleSeconds 8 and repeatSeconds 5, counting resumes at 3 and reaches 8 five seconds
        // later.
        idle_ = idleSeconds - repeatSeconds;  // the next cue comes `repeatSeconds` after this one ended
        return;
    }
    // Three swings, fading out; the glow swells and fades with them.
    const float t = cueTime_ / cueSeconds;
    // The sine covers three full turns as t goes from 0 to 1. At t = 1/12 it peaks at 1 and the
    // fade leaves 11/12, so 10 degrees of wiggle gives about 9.2.
    const float swing = std::sin(t * 6 * std::numbers::pi_v<float>) * (1 - t);
    Vector3 angles = current_->transform().localEulerAngles;
    angles.z = restZ_ + wiggleDegrees * swing;
    current_->transform().localEulerAngles = angles;
    if (glow) {
        glow->transform().SetPosition(Centre(*current_));
        if (Graphic* g = glow->GetComponent<Graphic>()) g->SetRenderAlpha(std::sin(t * std::numbers::pi_v<float>));
    }
}

void IdleReminder::OnDisable() { StopCue(); }

SceneObject* IdleReminder::FindWaiting() {
    // List order is priority: the first reachable cue wins, even over one already being cued.
    for (const Obj& cue : cues)
        if (cue && Reachable(*cue)) return cue.get();
    return nullptr;
}

bool IdleReminder::Reachable(SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    if (const Graphic* g = o.GetComponent<Graphic>(); g && g->EffectiveAlpha() < 0.5f) return false;
    // Shrunk away (or still popping up) is not there yet; the canvas's own scale is the yardstick.
    const Transform* top = &o.transform();
    while (top->parent()) top = top->parent();
    const Vector3 mine = o.transform().lossyScale(), canvas = top->lossyScale();
    // With a canvas scale of 2, a cue scaled to 0.9 falls below the limit of 1 and is skipped.
    if (std::abs(mine.x) < 0.5f * std::abs(canvas.x) || std::abs(mine.y) < 0.5f * std::abs(canvas.y)) return false;
    if (const Button* b = o.GetComponent<Button>(); b && !b->IsInteractable()) return false;
    const Camera* camera = Camera::main(world());
    if (!camera) return false;
    const Vector3 screen = camera->WorldToScreenPoint(Centre(o));
    // Anything else that takes the ray at the cue's centre, such as a popup on top, makes the cue
    // unreachable.
    return Inside(raycaster_.Raycast(world(), {screen.x, screen.y}), o);
}

void IdleReminder::StartCue() {
    cueing_ = true;
    cueTime_ = 0;
    // Saved before the first swing, since every frame sets the angle relative to it and StopCue
    // puts it back.
    restZ_ = current_->transform().localEulerAngles.z;
    if (!glow) return;
    glow->SetActive(true);
    if (glow->transform().rect && current_->transform().rect) {
        const Vector2 size = current_->transform().rect->size;
        const Vector3 cueScale = current_->transform().lossyScale(), glowParent = glow->transform().parent()
                                                                                      ? glow->transform().parent()->lossyScale()
                                                                                      : Vector3{1, 1, 1};
        // Converts the cue's size into the glow parent's units and takes the longer side. A 100 by
        // 60 cue at scale 2 under an unscaled parent gives 1.35 * 200 = 270.
        const float side = kGlowGrowth * std::max(size.x * std::abs(cueScale.x / glowParent.x),
                                                  size.y * std::abs(cueScale.y / glowParent.y));
        glow->transform().SetSizeDelta({side, side});
    }
    glow->transform().SetPosition(Centre(*current_));
    // Matches the fade's starting value, so the glow does not flash before the next update.
    if (Graphic* g = glow->GetComponent<Graphic>()) g->SetRenderAlpha(0);
}

void IdleReminder::StopCue() {
    if (!cueing_) return;
    cueing_ = false;
    // The cue may be gone by now; the glow is still hidden below.
    if (SceneObject* o = current_.get()) {
        Vector3 angles = o->transform().localEulerAngles;
        angles.z = restZ_;
        o->transform().localEulerAngles = angles;
    }
    if (glow) glow->SetActive(false);
}

void IdleReminder::Describe(TypeBuilder<IdleReminder>& t) {
    t.Field("cues", &IdleReminder::cues)
        .Field("glow", &IdleReminder::glow)
        .Field("idleSeconds", &IdleReminder::idleSeconds)
        .Field("repeatSeconds", &IdleReminder::repeatSeconds)
        .Field("cueSeconds", &IdleReminder::cueSeconds)
        .Field("wiggleDegrees", &IdleReminder::wiggleDegrees);
}
