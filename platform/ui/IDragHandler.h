#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// Told on every frame the pointer moves during a drag that began on the object (or a child).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace platform
