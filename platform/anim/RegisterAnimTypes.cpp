/*
 * Registers the animator component by asking for its type info.
 */
#include "platform/anim/RegisterAnimTypes.h"

#include "platform/anim/Animator.h"
#include "platform/core/TypeInfo.h"

namespace platform {

void RegisterAnimTypes() { TypeInfo::Of<Animator>(); }

}  // namespace platform
