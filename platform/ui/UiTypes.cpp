/*
 * Asks TypeInfo for the record of eight UI component classes and drops the results, so the calls
 * count only for what they set up. A component class not asked for here gets no record from this
 * function.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/TypeInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform {

void RegisterUiTypes() {
    TypeInfo::Of<Camera>();
    TypeInfo::Of<Canvas>();
    TypeInfo::Of<CanvasGroup>();
    TypeInfo::Of<Image>();
    TypeInfo::Of<Text>();
    TypeInfo::Of<Button>();
    TypeInfo::Of<Toggle>();
    TypeInfo::Of<EventTrigger>();
}

}  // namespace platform
