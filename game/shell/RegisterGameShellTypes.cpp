#include "game/shell/RegisterGameShellTypes.h"

#include "game/shell/AudioManager.h"
#include "game/shell/SettingsManager.h"
#include "platform/core/TypeInfo.h"

void RegisterGameShellTypes() {
    platform::TypeInfo::Of<AudioManager>();
    platform::TypeInfo::Of<SettingsManager>();
}
