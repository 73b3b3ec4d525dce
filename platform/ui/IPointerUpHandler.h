#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// Told when a press that went down on the object (or a child) is released, wherever that is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace platform
