#include "game/steps/UsedLook.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

void UsedLook::OnDisable() { putAway_ = true; }

void UsedLook::OnEnable() {
    if (!putAway_) return;
    auto* image = gameObject().GetComponent<platform::Image>();
    if (!image) return;
    // The object itself stays, as the step wants it back on the table; only its picture changes. The used
    // pictures share the full ones' frames, so the item keeps its rectangle.
    if (usedUp)
        image->SetRenderAlpha(0);
    else if (usedSprite)
        image->sprite = usedSprite;
}

void UsedLook::Describe(platform::TypeBuilder<UsedLook>& t) {
    t.Field("usedSprite", &UsedLook::usedSprite).Field("usedUp", &UsedLook::usedUp);
}
