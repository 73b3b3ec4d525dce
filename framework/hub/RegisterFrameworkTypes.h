#pragma once

namespace Tovarix {

// Makes every framework component that scene files may name known by its type name.
void RegisterFrameworkTypes();

}  // namespace Tovarix
