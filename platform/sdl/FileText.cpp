/*
 * Copies the file's bytes unchanged through a string stream; an empty file gives an empty string,
 * not nullopt.
 */
#include "platform/sdl/FileText.h"

#include <fstream>
#include <sstream>

namespace platform::sdl {

std::optional<std::string> FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace platform::sdl
