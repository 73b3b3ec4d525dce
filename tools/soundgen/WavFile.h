#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/soundgen/Sound.h"

namespace soundgen {

// 16-bit mono PCM WAV files at the clip rate.
class WavFile {
public:
    // The complete file: RIFF header, fmt chunk and data chunk.
    static std::string Encode(const Sound& sound);
    // Writes next to `path` first and then renames, so that a reader (or a second build writing the same
    // file) never sees half a file. Throws std::runtime_error naming the file when it cannot be written.
    static void Write(const std::filesystem::path& path, const Sound& sound);

    static std::int16_t Quantise(float sample);
};

}  // namespace soundgen
