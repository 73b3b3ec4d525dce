#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The pixel size of a sprite image, read from its header without decoding any pixels. SVGs are rasterised
// later at the size they are drawn; this is only the size they declare.
struct ImageInfo {
    int width = 0;
    int height = 0;
    std::string error;  // empty when the size was read

    explicit operator bool() const { return error.empty(); }

    // Chooses the reader by extension (.png or .svg).
    static ImageInfo ReadFile(const std::filesystem::path& path);
    static ImageInfo FromPng(std::string_view bytes);
    static ImageInfo FromSvg(std::string_view text);
};

}  // namespace platform
