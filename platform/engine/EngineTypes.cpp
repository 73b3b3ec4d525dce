/*
 * Gathers component type registration in one call: each module registers its own types, and
 * SimulatedAds, which no module registrar covers, is added directly here.
 */
#include "platform/engine/EngineTypes.h"

#include "platform/anim/RegisterAnimTypes.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/book/RegisterBookTypes.h"
#include "platform/engine/SimulatedAds.h"
#include "platform/fx/RegisterFxTypes.h"
#include "platform/ui/UiTypes.h"

namespace platform {

void RegisterEngineTypes() {
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterAnimTypes();
    RegisterFxTypes();
    RegisterBookTypes();
    TypeInfo::Of<SimulatedAds>();
}

}  // namespace platform
