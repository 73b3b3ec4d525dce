#pragma once

namespace platform {

// Makes the animator known to scene files by type name.
void RegisterAnimTypes();

}  // namespace platform
