/*
 * Asks TypeInfo for both guide components, so callers need just one call.
 */
#include "game/guide/RegisterGuideTypes.h"

#include "game/guide/IdleReminder.h"
#include "game/guide/TapToDrag.h"
#include "platform/core/TypeInfo.h"

void RegisterGuideTypes() {
    platform::TypeInfo::Of<IdleReminder>();
    platform::TypeInfo::Of<TapToDrag>();
}
