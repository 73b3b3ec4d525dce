/*
 * Registers the particle component by asking for its TypeInfo.
 */
#include "platform/fx/RegisterFxTypes.h"

#include "platform/core/TypeInfo.h"
#include "platform/fx/ParticleSystem.h"

namespace platform {

void RegisterFxTypes() { TypeInfo::Of<ParticleSystem>(); }

}  // namespace platform
