/*
 * Registers the audio source component by asking for its type info.
 */
#include "platform/audio/RegisterAudioTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/TypeInfo.h"

namespace platform {

void RegisterAudioTypes() { TypeInfo::Of<AudioSource>(); }

}  // namespace platform
