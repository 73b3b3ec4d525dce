#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// Told when a drag that began on the object (or a child) is released.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace platform
