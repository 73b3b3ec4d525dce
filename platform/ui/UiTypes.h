#pragma once

namespace platform {

// Makes every UI component type known by name to scene files.
void RegisterUiTypes();

}  // namespace platform
