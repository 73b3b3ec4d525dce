#pragma once

#include <filesystem>
#include <istream>
#include <string>

namespace platform {

// The length of a RIFF/WAVE PCM sound, read from its fmt and data chunk headers.
struct WavInfo {
    double seconds = 0;
    std::string error;  // empty when the length was read

    explicit operator bool() const { return error.empty(); }

    static WavInfo ReadFile(const std::filesystem::path& path);
    // The stream must be seekable; it is read from its start.
    static WavInfo Read(std::istream& in);
};

}  // namespace platform
