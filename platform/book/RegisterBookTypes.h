#pragma once

namespace platform {

// Makes the book control known to scene files by type name.
void RegisterBookTypes();

}  // namespace platform
