/*
 * Assembles WAV files in memory, byte by byte, and checks that the reader gives the right length
 * in seconds or the exact error text. The helpers nest: integers go into chunk bodies, Chunk()
 * adds id, size and padding, and Riff() wraps the chunks in the file header. Tests can therefore
 * damage one part, such as the order, a size or the tail, and leave the rest valid.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/WavInfo.h"

namespace platform {
namespace {

using namespace std::string_literals;

// Lowest byte first: 16000 is 0x3E80, so two bytes give 80 3E. Higher bytes are dropped, and bytes
// must not exceed 4, as a shift by 32 is undefined.
std::string LittleEndian(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
    return out;
}

std::string Chunk(const std::string& id, const std::string& body) {
    // The size field leaves out the padding: a body of 11025 bytes is stored as 11026 but declares
    // 11025. The s suffix matters, because a plain "\0" would append nothing.
    return id + LittleEndian(static_cast<std::uint32_t>(body.size()), 4) + body +
           (body.size() % 2 ? "\0"s : ""s);
}

std::string FmtBody(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    // Bytes per frame: 2 channels of 24 bits give 6. One channel of 4 bits rounds down to 0, so
    // the ADPCM cases below also have a zero block size, yet expect the format error.
    const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
    return LittleEndian(format, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
           LittleEndian(rate * block, 4) + LittleEndian(block, 2) + LittleEndian(bits, 2);
}

std::string Fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    return Chunk("fmt ", FmtBody(format, channels, rate, bits));
}

// A 40-byte extensible fmt whose sub-format GUID starts with the real format code.
std::string ExtensibleFmt(std::uint16_t subFormat, std::uint16_t channels, std::uint32_t rate,
                          std::uint16_t bits) {
    // The 22 counts the bytes after it: 2 + 4 + 2 + 14. The GUID's tail is mere filler, so the PCM
    // case passes on the format code alone.
    return Chunk("fmt ", FmtBody(0xFFFE, channels, rate, bits) + LittleEndian(22, 2) + LittleEndian(bits, 2) +
                             LittleEndian(0, 4) + LittleEndian(subFormat, 2) + std::string(14, '\x10'));
}

std::string Data(std::size_t bytes) { return Chunk("data", std::string(bytes, '\x01')); }

std::string Riff(const std::string& chunks) {
    // The RIFF size covers "WAVE" and the chunks, but not the 8 bytes before them.
    return "RIFF" + LittleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

WavInfo ReadBytes(const std::string& bytes) {
    std::istringstream in(bytes);
    return WavInfo::Read(in);
}

TEST(WavInfoTest, LengthFromFmtAndData) {
    struct Case {
        const char* label;
        std::string bytes;
        double seconds;
    };
    // Seconds are data bytes / (rate * block size): 88200 / (44100 * 4) = 0.5.
    const std::vector<Case> cases = {
        {"mono 16-bit", Riff(Fmt(1, 1, 8000, 16) + Data(16000)), 1.0},
        {"stereo 16-bit 44.1k", Riff(Fmt(1, 2, 44100, 16) + Data(44100 * 4 / 2)), 0.5},
        {"8-bit with odd data length", Riff(Fmt(1, 1, 22050, 8) + Data(11025)), 0.5},
        {"32-bit float stereo", Riff(Fmt(3, 2, 48000, 32) + Data(48000 * 8 / 4)), 0.25},
        {"extensible PCM", Riff(ExtensibleFmt(1, 2, 48000, 24) + Data(48000 * 6)), 1.0},
        {"other chunks skipped, odd ones padded",
         Riff(Chunk("LIST", "INFOodd!!") + Fmt(1, 1, 8000, 16) + Chunk("fact", "1234") + Data(8000)), 0.5},
        {"data before fmt", Riff(Data(4000) + Fmt(1, 1, 8000, 16)), 0.25},
        {"wrong RIFF size and trailing bytes",
         "RIFF" + LittleEndian(0, 4) + "WAVE" + Fmt(1, 1, 8000, 16) + Data(8000) + "junk", 0.5},
    };
    for (const Case& c : cases) {
        const WavInfo info = ReadBytes(c.bytes);
        EXPECT_TRUE(info) << c.label << ": " << info.error;
        EXPECT_DOUBLE_EQ(info.seconds, c.seconds) << c.label;
    }
}

TEST(WavInfoTest, RejectsBadHeaders) {
    struct Case {
        const char* label;
        std::string bytes;
        std::string error;
    };
    // The headers take 44 bytes, so removing the last 15900 leaves 100 data bytes, and keeping 30
    // ends 10 bytes into the fmt body.
    const std::string good = Riff(Fmt(1, 1, 8000, 16) + Data(16000));
    // Chunk() declares the shortened length of 8, so this chunk is complete but too small, which
    // is a different error from a truncated file.
    const std::string shortFmt = Chunk("fmt ", FmtBody(1, 1, 8000, 16).substr(0, 8));
    const std::vector<Case> cases = {
        {"not RIFF", "hello world, this is text", "not a WAV file"},
        {"RIFF but not WAVE", "RIFF" + LittleEndian(4, 4) + "AVI ", "not a WAV file"},
        {"empty", "", "not a WAV file"},
        {"data cut short", good.substr(0, good.size() - 15900), "wav data is truncated (100 of 16000 bytes)"},
        {"cut inside fmt", good.substr(0, 30), "wav is truncated before its data chunk"},
        {"no data chunk", Riff(Fmt(1, 1, 8000, 16)), "wav has no data chunk"},
        {"no fmt chunk", Riff(Data(100)), "wav has no fmt chunk"},
        {"short fmt", Riff(shortFmt + Data(100)), "wav fmt chunk is too short"},
        {"ADPCM", Riff(Fmt(2, 1, 8000, 4) + Data(100)), "wav is not PCM (format 2)"},
        {"extensible ADPCM", Riff(ExtensibleFmt(2, 1, 8000, 4) + Data(100)), "wav is not PCM (format 2)"},
        {"zero sample rate", Riff(Fmt(1, 1, 0, 16) + Data(100)),
         "wav fmt chunk has a zero channel count, sample rate or block size"},
        {"zero channels", Riff(Fmt(1, 0, 8000, 16) + Data(100)),
         "wav fmt chunk has a zero channel count, sample rate or block size"},
    };
    for (const Case& c : cases) {
        const WavInfo info = ReadBytes(c.bytes);
        EXPECT_FALSE(info) << c.label;
        EXPECT_EQ(info.error, c.error) << c.label;
    }
}

TEST(WavInfoTest, ReadFileNamesUnreadableFiles) {
    // The error text does not contain the path, so a caller has to add it.
    EXPECT_EQ(WavInfo::ReadFile("/nonexistent/ding.wav").error, "cannot be read");
}

}  // namespace
}  // namespace platform
