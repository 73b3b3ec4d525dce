/*
 * Registers the six bound events with the type builder, under the same names as the members that
 * the pointer handlers invoke.
 */
#include "platform/ui/EventTrigger.h"

namespace platform {

void EventTrigger::Describe(TypeBuilder<EventTrigger>& t) {
    t.Field("pointerDown", &EventTrigger::pointerDown)
        .Field("pointerUp", &EventTrigger::pointerUp)
        .Field("pointerClick", &EventTrigger::pointerClick)
        .Field("beginDrag", &EventTrigger::beginDrag)
        .Field("drag", &EventTrigger::drag)
        .Field("endDrag", &EventTrigger::endDrag);
}

}  // namespace platform
