#pragma once

#include "platform/core/BoundEvent.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace platform {

// Passes the pointer events of its object to bound events set up in scene data. Components that handle
// the events in code derive from it and override the handlers.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    BoundEvent<> pointerDown;
    BoundEvent<> pointerUp;
    BoundEvent<> pointerClick;
    BoundEvent<> beginDrag;
    BoundEvent<> drag;
    BoundEvent<> endDrag;

    void OnPointerDown(const PointerEventData&) override { pointerDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { pointerUp.Invoke(); }
    void OnPointerClick(const PointerEventData&) override { pointerClick.Invoke(); }
    void OnBeginDrag(const PointerEventData&) override { beginDrag.Invoke(); }
    void OnDrag(const PointerEventData&) override { drag.Invoke(); }
    void OnEndDrag(const PointerEventData&) override { endDrag.Invoke(); }

    static void Describe(TypeBuilder<EventTrigger>& t);
};

}  // namespace platform
