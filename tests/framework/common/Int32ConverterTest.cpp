/*
 * Pins down how four bytes, a signed 32-bit value and a colour map onto each other, with byte 1
 * lowest and byte 4 highest. Values go in through one form and are read back through another.
 */
#include "framework/common/Int32Converter.h"

#include <gtest/gtest.h>

#include <cstdint>

using Tovarix::Common::Color32;

namespace {

TEST(Int32Converter, Byte1IsTheLeastSignificantByte) {
    const Int32Converter fromBytes(1, 2, 3, 4);
    EXPECT_EQ(fromBytes.Value(), 0x04030201);
    EXPECT_EQ(static_cast<Color32>(fromBytes), (Color32{1, 2, 3, 4}));

    const Int32Converter fromValue = 0x04030201;
    EXPECT_EQ(fromValue.Byte1(), 1);
    EXPECT_EQ(fromValue.Byte2(), 2);
    EXPECT_EQ(fromValue.Byte3(), 3);
    EXPECT_EQ(fromValue.Byte4(), 4);
}

TEST(Int32Converter, ConversionsKeepTheBits) {
    const std::int32_t minusOne = Int32Converter(255, 255, 255, 255);
    EXPECT_EQ(minusOne, -1);

    // The components fill bytes 1 to 4 in order, so 0x10 ends up lowest and 0x80 highest, giving
    // 0x80302010. The top bit makes the signed value negative, hence the unsigned comparison.
    const Int32Converter fromColour = Color32{0x10, 0x20, 0x30, 0x80};
    const std::int32_t value = fromColour;
    EXPECT_EQ(static_cast<std::uint32_t>(value), 0x80302010u);
    EXPECT_EQ(static_cast<Color32>(Int32Converter(value)), (Color32{0x10, 0x20, 0x30, 0x80}));
}

TEST(Int32Converter, BytesAndValueShareTheirStorage) {
    Int32Converter converter(0);
    converter.SetByte4(0x80);
    EXPECT_EQ(converter.Value(), static_cast<std::int32_t>(0x80000000u));
    // Clearing byte 4 afterwards must remove the sign bit and leave byte 1 alone, so 0x8000007F
    // becomes 0x7F.
    converter.SetByte1(0x7F);
    converter.SetByte4(0x00);
    EXPECT_EQ(converter.Value(), 0x7F);
    converter.SetValue(0x0A0B0C0D);
    EXPECT_EQ(converter.Byte2(), 0x0C);
    EXPECT_EQ(converter.Byte3(), 0x0B);
}

}  // namespace
