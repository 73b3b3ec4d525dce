#pragma once

namespace platform {

// Makes the audio components known to scene files by type name.
void RegisterAudioTypes();

}  // namespace platform
