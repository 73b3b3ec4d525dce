/*
 * Encode builds the whole file in memory from quantised samples, and Write puts those bytes on
 * disk through a temporary file. Both failure paths in Write try to remove that file before
 * throwing.
 */
#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace soundgen {
namespace {

// Emits the lowest byte first, the order WAV requires, whatever the host's own byte order.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::int16_t WavFile::Quantise(float sample) {
    // Clamping before the conversion keeps loud samples from wrapping round; -1 becomes -32767, so
    // the scale is symmetric.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

std::string WavFile::Encode(const Sound& sound) {
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(sound.size() * kBytesPerSample);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the data
    // header make 36.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);                            // fmt chunk size
    Put(out, 1, 2);                             // PCM
    Put(out, 1, 2);                             // mono
    Put(out, Sound::kRate, 4);
    Put(out, Sound::kRate * kBytesPerSample, 4);  // bytes per second
    Put(out, kBytesPerSample, 2);               // block align
    Put(out, 16, 2);                            // bits per sample
    out += "data";
    Put(out, dataBytes, 4);
    for (float sample : sound.Samples()) Put(out, static_cast<std::uint16_t>(Quantise(sample)), 2);
    return out;
}

void WavFile::Write(const std::filesystem::path& path, const Sound& sound) {
    const std::string bytes = Encode(sound);
    std::filesystem::path partial = path;
    // The random suffix keeps simultaneous writers apart, and staying in the same directory lets
    // the rename replace the target without copying.
    partial += ".part" + std::to_string(std::random_device{}());
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open also ends here, because writing to an unopened stream leaves it in a
        // failed state.
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            throw std::runtime_error(path.string() + ": cannot be written");
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw std::runtime_error(path.string() + ": cannot be written: " + error.message());
    }
}

}  // namespace soundgen
