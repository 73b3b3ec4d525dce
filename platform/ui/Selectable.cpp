/*
 * Answers whether a control may react, asking the canvas groups only when its own flag allows it.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

}  // namespace platform
