/*
 * Passes each request to the animator as a trigger and keeps no state of its own.
 */
#include "game/shell/BotAnimationControl.h"

#include "platform/core/SceneObject.h"

void BotAnimationControl::Start() {
    if (!anim) anim = gameObject().GetComponent<platform::Animator>();
}

void BotAnimationControl::Open() {
    anim->ResetTrigger("Close");
    anim->ResetTrigger("Open");
    anim->SetTrigger("Open");
}

// Mirrors Open with the names swapped, so the request made last is the one left set.
void BotAnimationControl::Close() {
    anim->ResetTrigger("Open");
    anim->ResetTrigger("Close");
    anim->SetTrigger("Close");
}

void BotAnimationControl::Describe(platform::TypeBuilder<BotAnimationControl>& t) {
    t.Field("anim", &BotAnimationControl::anim)
        .Method("Open", &BotAnimationControl::Open)
        .Method("Close", &BotAnimationControl::Close);
}
