/*
 * Joins the selectable base with the click handler interface, so that a click coming in through
 * OnPointerClick can go out as an onClick event.
 */
#pragma once

#include "platform/core/BoundEvent.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace platform {

// Raises onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    BoundEvent<> onClick;

    void OnPointerClick(const PointerEventData& data) override;

    static void Describe(TypeBuilder<Button>& t);
};

}  // namespace platform
