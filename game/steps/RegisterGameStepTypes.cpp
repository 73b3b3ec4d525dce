#include "game/steps/RegisterGameStepTypes.h"

#include "game/steps/MixingManager.h"
#include "platform/core/TypeInfo.h"

void RegisterGameStepTypes() { platform::TypeInfo::Of<MixingManager>(); }
