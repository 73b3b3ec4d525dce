#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// A container that has been used looks used. The mixing step hides an item when it is poured into the
// bowl and puts it back on the table when the pour ends, no longer draggable; with this component on it,
// the item comes back showing `usedSprite` (the broken shell, the empty bowl) instead of its full picture,
// or, with `usedUp`, not drawn at all: a lettuce or a slice of cheese that went in whole leaves nothing
// behind. The look changes once, the first time the item shows again after it was hidden, so it belongs on
// items that stay on show until they are used (every mixing item but those of a set a scene hides first).
class UsedLook : public platform::Component {
public:
    platform::Sprite usedSprite;
    bool usedUp = false;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(platform::TypeBuilder<UsedLook>& t);

private:
    bool putAway_ = false;
};
