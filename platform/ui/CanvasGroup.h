#pragma once

#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

class SceneObject;

// Settings for a whole UI subtree: an alpha multiplied into every graphic below, whether controls below
// react, and whether the pointer can hit anything below. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the groups on `object` and its ancestors.
    static float CombinedAlpha(const SceneObject& object);
    // False when a group on `object` or an ancestor has interactable off.
    static bool AllowsInteraction(const SceneObject& object);

    static void Describe(TypeBuilder<CanvasGroup>& t);
};

}  // namespace platform
