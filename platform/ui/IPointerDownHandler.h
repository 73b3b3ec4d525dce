#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// Told when the pointer goes down over the object or a child of it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace platform
