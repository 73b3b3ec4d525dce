#include "app/KitchenTypes.h"

#include "platform/engine/EngineTypes.h"

void RegisterKitchenTypes() { platform::RegisterEngineTypes(); }
