#pragma once

namespace platform {

// Makes the particle system known to scene files by type name.
void RegisterFxTypes();

}  // namespace platform
