#pragma once

namespace platform {

// Makes every engine component type known by name to scene files.
void RegisterEngineTypes();

}  // namespace platform
