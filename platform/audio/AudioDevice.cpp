/*
 * Swaps the device pointer that sources share; it stops and replays nothing.
 */
#include "platform/audio/AudioDevice.h"

namespace platform {

void AudioDevice::Use(AudioDevice* device) { current_ = device; }

}  // namespace platform
