#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// Told when a press goes down and up over the object (or a child) without becoming a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace platform
