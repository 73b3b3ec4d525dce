#include "platform/engine/EngineTypes.h"

#include "platform/anim/RegisterAnimTypes.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/fx/RegisterFxTypes.h"

namespace platform {

void RegisterEngineTypes() {
    RegisterAudioTypes();
    RegisterAnimTypes();
    RegisterFxTypes();
}

}  // namespace platform
