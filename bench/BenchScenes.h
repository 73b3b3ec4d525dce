#pragma once

#include <filesystem>

namespace bench {

// Writes the benchmark UI scene to a temp file and answers its path.
std::filesystem::path WriteUiScene();

}  // namespace bench
