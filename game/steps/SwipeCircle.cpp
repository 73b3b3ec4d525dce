/*
 * Turns the drag events of a circling finger into a rotation of the mixer's two pictures and a
 * flag that lets the mix advance. A drag runs beginDrag, then onDrag for each event, then EndDrag.
 * The flag is shared with TopViewMixer, whose Update reads it, and it lasts one frame unless
 * another drag event raises it again.
 */
#include "game/steps/SwipeCircle.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/engine/Engine.h"

namespace {

platform::Vector2 Pointer() { return platform::Engine::Current().input.mousePosition(); }

float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace

void SwipeCircle::Start() { settingsMngr = SettingsManager::FindInScene(world()); }

// Cleared after every component's Update, so the mixer sees exactly the frames whose drag events raised
// it, whichever of the two components updates first.
void SwipeCircle::LateUpdate() { topview->isMixing = false; }

void SwipeCircle::beginDrag() {
    // lastCurrentAngle stays fixed for the whole drag; onDrag uses its sign and nothing else of
    // it.
    initialFingerLocation = Pointer() - middlePoint;
    const platform::Vector2 v = currentFingerLocation - middlePoint;
    lastCurrentAngle = std::atan2(v.y, v.x);
    settingsMngr->PlayParticleSnd(4);
}

void SwipeCircle::onDrag() {
    // A zero initialFingerLocation means no drag is under way: EndDrag resets it, so a late drag
    // event no longer follows the pointer.
    if (initialFingerLocation != platform::Vector2{}) currentFingerLocation = Pointer() - middlePoint;
    const platform::Screen& screen = platform::Engine::Current().screen;
    middlePoint = {static_cast<float>(screen.width() / 2), static_cast<float>(screen.height() / 2)};
    const platform::Vector2 v = currentFingerLocation - middlePoint;
    currentAngle = std::atan2(v.y, v.x);
    float d = 0;
    if (std::sin(currentAngle) != Sign(lastCurrentAngle)) {
        d = -2 * std::sin(currentAngle);
        topview->isMixing = true;
    }
    // The mixer ignores isMixing once it has stopped, so raising the flag above does no harm; the
    // pictures must keep still from then on.
    if (topview->isStopped) return;
    info->SetActive(false);
    // With startAngle 0 and an angle of pi/6, d is -1 and the turn is (-1 + 0.524) * 1.5, about
    // -0.71.
    const float turn = (d + currentAngle - startAngle) * 1.5f;
    // Both pictures get the same turn, so they stay aligned while one fades into the other.
    for (const Obj& picture : {topview->StartMix, topview->FinalMix}) picture->transform().localEulerAngles.z += turn;
}

void SwipeCircle::EndDrag() {
    topview->isMixing = false;
    initialFingerLocation = {};
    currentFingerLocation = {};
    settingsMngr->StopSounds();
}

void SwipeCircle::Describe(platform::TypeBuilder<SwipeCircle>& t) {
    t.Field("topview", &SwipeCircle::topview)
        .Field("info", &SwipeCircle::info)
        .Method("beginDrag", &SwipeCircle::beginDrag)
        .Method("onDrag", &SwipeCircle::onDrag)
        .Method("EndDrag", &SwipeCircle::EndDrag);
}
