/*
 * Works out how long a WAV sound lasts from its chunk headers, without reading the samples.
 * ReadFile opens the file and hands the stream to Read, which checks the RIFF and WAVE tags, walks
 * the chunks until it has both a format and a data size, and divides one by the other. Each
 * failure comes back as a WavInfo with its error set and its seconds left at 0.
 */
#include "platform/scene/WavInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>

namespace platform {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Extensible fmt chunks name their real format in the first two bytes of a GUID at this offset.
constexpr std::size_t kSubFormatOffset = 24;

WavInfo Failure(std::string error) {
    WavInfo info;
    info.error = std::move(error);
    return info;
}

// Starts from the last byte, so the first ends up lowest: 44 AC 00 00 gives 0xAC44, 44100. The
// cast to unsigned char keeps a byte of 0x80 or more from sign-extending over the bits above it.
std::uint32_t LittleEndian(const char* bytes, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

struct Format {
    std::uint16_t code = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
};

std::optional<Format> ParseFormat(const std::string& chunk) {
    if (chunk.size() < 16) return std::nullopt;
    Format format;
    format.code = static_cast<std::uint16_t>(LittleEndian(&chunk[0], 2));
    format.channels = static_cast<std::uint16_t>(LittleEndian(&chunk[2], 2));
    format.sampleRate = LittleEndian(&chunk[4], 4);
    format.blockAlign = static_cast<std::uint16_t>(LittleEndian(&chunk[12], 2));
    // An extensible chunk too short to hold the sub-format keeps 0xFFFE as its code, which Read
    // then refuses as not PCM.
    if (format.code == kFormatExtensible && chunk.size() >= kSubFormatOffset + 2) {
        format.code = static_cast<std::uint16_t>(LittleEndian(&chunk[kSubFormatOffset], 2));
    }
    return format;
}

}  // namespace

WavInfo WavInfo::Read(std::istream& in) {
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);
    if (!in || fileSize < 0) return Failure("cannot be read");

    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "WAVE") {
        return Failure("not a WAV file");
    }

    std::optional<Format> format;
    std::optional<std::uint32_t> dataSize;
    std::streamoff pos = 12;
    // The RIFF size is often wrong in files written by streaming tools, so chunks are walked up to the real
    // end.
    while (!(format && dataSize) && fileSize - pos >= 8) {
        std::array<char, 8> header{};
        in.seekg(pos);
        if (!in.read(header.data(), header.size())) return Failure("cannot be read");
        const std::string_view id(header.data(), 4);
        const std::uint32_t size = LittleEndian(header.data() + 4, 4);
        const std::streamoff available = fileSize - pos - 8;
        if (id == "data") {
            if (size > available) {
                return Failure("wav data is truncated (" + std::to_string(available) + " of " +
                               std::to_string(size) + " bytes)");
            }
            // The samples are not read. If no fmt chunk has come yet, the walk goes on past them
            // to look for one.
            dataSize = size;
        } else if (size > available) {
            return Failure("wav is truncated before its data chunk");
        } else if (id == "fmt ") {
            // At most 26 bytes are taken, however large the chunk claims to be. A shorter chunk
            // keeps its own length, so ParseFormat can refuse it.
            std::string chunk(std::min<std::size_t>(size, kSubFormatOffset + 2), '\0');
            if (!in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())))
                return Failure("cannot be read");
            format = ParseFormat(chunk);
            if (!format) return Failure("wav fmt chunk is too short");
        }
        // Chunks are padded to an even size.
        pos += 8 + static_cast<std::streamoff>(size) + (size & 1);
    }
    if (!format) return Failure("wav has no fmt chunk");
    if (!dataSize) return Failure("wav has no data chunk");
    if (format->code != kFormatPcm && format->code != kFormatFloat) {
        return Failure("wav is not PCM (format " + std::to_string(format->code) + ")");
    }
    if (format->channels == 0 || format->sampleRate == 0 || format->blockAlign == 0) {
        return Failure("wav fmt chunk has a zero channel count, sample rate or block size");
    }
    WavInfo info;
    // The whole-number division comes first and drops an incomplete last block: 176403 bytes in
    // blocks of 4 make 44100 blocks, which at 44100 a second last 1 second. The zero check above
    // keeps both divisions defined.
    info.seconds = static_cast<double>(*dataSize / format->blockAlign) / format->sampleRate;
    return info;
}

WavInfo WavInfo::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure("cannot be read");
    return Read(in);
}

}  // namespace platform
