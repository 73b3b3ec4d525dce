#pragma once

#include <filesystem>

namespace fuzz {

// A file in memory-backed storage named for this process, so parallel fuzzers do not share it.
std::filesystem::path ScratchPath(const char* name);

}  // namespace fuzz
