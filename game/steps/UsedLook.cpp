#include "game/steps/UsedLook.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

void UsedLook::OnDisable() { putAway_ = true; }

void UsedLook::OnEnable() {
    if (!putAway_ || !usedSprite) return;
    // The picture keeps the item's rectangle: the used looks share the full ones' frames.
    if (auto* image = gameObject().GetComponent<platform::Image>()) image->sprite = usedSprite;
}

void UsedLook::Describe(platform::TypeBuilder<UsedLook>& t) { t.Field("usedSprite", &UsedLook::usedSprite); }
