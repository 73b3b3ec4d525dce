#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// Told when a press on the object (or a child) has moved far enough to be a drag.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

}  // namespace platform
