/*
 * Checks the encoder twice over: byte by byte against the expected header and samples, and by
 * handing the result to the game's own `WavInfo` reader. The second test does the same through the
 * file system, including a path that cannot be written.
 */
#include "tools/soundgen/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "platform/scene/WavInfo.h"

namespace soundgen {
namespace {

// Reads a little-endian number of up to 4 bytes, last byte first: 0x22 0x56 gives 0x5622, which is
// 22050. Without the cast to unsigned char, bytes from 0x80 up could be sign-extended and spoil
// the value.
std::uint32_t At(const std::string& bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + std::size_t(i)]);
    return value;
}

TEST(WavFile, EncodesSixteenBitMonoThatTheGameReads) {
    const float samples[] = {0.0f, 1.0f, -1.0f, 1.5f, -2.0f, 0.5f};
    Sound sound(6.0 / Sound::kRate);
    for (std::size_t i = 0; i < 6; ++i) sound[i] = samples[i];
    const std::string bytes = WavFile::Encode(sound);

    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so the 56-byte file states 48.
    EXPECT_EQ(At(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(At(bytes, 20, 2), 1u);       // PCM
    EXPECT_EQ(At(bytes, 22, 2), 1u);       // mono
    EXPECT_EQ(At(bytes, 24, 4), 22050u);
    EXPECT_EQ(At(bytes, 34, 2), 16u);
    // Samples beyond full scale are clamped, and 0.5 becomes 16383.5, rounded to 16384.
    const std::int16_t expected[] = {0, 32767, -32767, 32767, -32767, 16384};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(static_cast<std::int16_t>(At(bytes, 44 + 2 * i, 2)), expected[i]) << i;

    std::istringstream in(bytes);
    const platform::WavInfo info = platform::WavInfo::Read(in);
    ASSERT_TRUE(info) << info.error;
    EXPECT_DOUBLE_EQ(info.seconds, 6.0 / 22050);
}

TEST(WavFile, WritesWholeFilesAndNamesTheOneItCannotWrite) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("soundgen_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const Sound sound(0.2);
    WavFile::Write(dir / "a.wav", sound);
    WavFile::Write(dir / "a.wav", sound);  // replaces
    const platform::WavInfo info = platform::WavInfo::ReadFile(dir / "a.wav");
    ASSERT_TRUE(info) << info.error;
    EXPECT_DOUBLE_EQ(info.seconds, 0.2);
    // One entry after two writes shows that the second replaced the first and that no temporary
    // file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);

    const std::filesystem::path missing = dir / "no_such_dir" / "b.wav";
    try {
        WavFile::Write(missing, sound);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace soundgen
