#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::sdl {

// The whole of a file as it is on disk; nothing when it cannot be opened.
std::optional<std::string> FileText(const std::filesystem::path& path);

}  // namespace platform::sdl
