/*
 * Pins the results of Not, Or, And and Xor for bool and for signed and unsigned integers of 8, 32
 * and 64 bits. The tests share one object and reach it through the interface reference, so they
 * exercise the dispatch a caller gets. bool is compared with the logical operators, complement is
 * tried at the edges of the widths, and the binary operations get operands that set the top bit.
 */
#include "framework/common/impl/Bitwise.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using Tovarix::Common::Api::IBitwise;
using Tovarix::Common::Impl::Bitwise;

namespace {

// Called through the contract, as callers hold it.
const IBitwise<>& Operations() {
    // Built on the first call and kept until the program exits, so the returned reference stays
    // valid in whichever test asks first.
    static const Bitwise bitwise;
    return bitwise;
}

TEST(Bitwise, BoolIsLogic) {
    const auto& ops = Operations();
    // bool cannot go through ~ like the integers: ~1 is -2 as an int, which converts back to true.
    EXPECT_FALSE(ops.Not(true));
    EXPECT_TRUE(ops.Not(false));
    for (const bool a : {false, true}) {
        for (const bool b : {false, true}) {
            EXPECT_EQ(ops.Or(a, b), a || b);
            EXPECT_EQ(ops.And(a, b), a && b);
            EXPECT_EQ(ops.Xor(a, b), a != b);
        }
    }
}

TEST(Bitwise, ComplementStaysInTheTypesWidth) {
    const auto& ops = Operations();
    EXPECT_EQ(ops.Not(std::uint8_t{0}), std::uint8_t{255});
    // ~ promotes its operand to int, so ~0x0F is -16 until it is cut back to eight bits, where it
    // becomes 0xF0 (240).
    EXPECT_EQ(ops.Not(std::uint8_t{0x0F}), std::uint8_t{0xF0});
    EXPECT_EQ(ops.Not(std::int8_t{0}), std::int8_t{-1});
    EXPECT_EQ(ops.Not(std::int8_t{127}), std::int8_t{-128});
    EXPECT_EQ(ops.Not(std::int32_t{0}), std::int32_t{-1});
    EXPECT_EQ(ops.Not(std::numeric_limits<std::int32_t>::max()), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ops.Not(std::uint32_t{0}), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(ops.Not(std::int64_t{0}), std::int64_t{-1});
    EXPECT_EQ(ops.Not(std::uint64_t{1}), std::numeric_limits<std::uint64_t>::max() - 1);
}

TEST(Bitwise, BinaryOperationsKeepTheSignBitOfNarrowTypes) {
    const auto& ops = Operations();
    // In eight bits this is 0x80 | 0x01 = 0x81, which reads as -127 in a signed type.
    EXPECT_EQ(ops.Or(std::int8_t{-128}, std::int8_t{1}), std::int8_t{-127});
    EXPECT_EQ(ops.And(std::int8_t{-1}, std::int8_t{-128}), std::int8_t{-128});
    EXPECT_EQ(ops.Xor(std::int8_t{-1}, std::int8_t{1}), std::int8_t{-2});
    EXPECT_EQ(ops.Xor(std::uint8_t{0xFF}, std::uint8_t{0x0F}), std::uint8_t{0xF0});
    EXPECT_EQ(ops.Or(std::uint8_t{0xF0}, std::uint8_t{0x0F}), std::uint8_t{0xFF});
    EXPECT_EQ(ops.And(std::int32_t{-1}, std::int32_t{0x0F0F}), std::int32_t{0x0F0F});
    EXPECT_EQ(ops.Or(std::uint32_t{0x80000000u}, std::uint32_t{1}), std::uint32_t{0x80000001u});
    // Xor with all ones flips each bit, so the expected value can be written as a plain
    // complement.
    EXPECT_EQ(ops.Xor(std::int64_t{1} << 62, std::int64_t{-1}), ~(std::int64_t{1} << 62));
    EXPECT_EQ(ops.And(std::uint64_t{0xFFFF0000FFFF0000u}, std::uint64_t{0x0000FFFFFFFF0000u}),
              std::uint64_t{0x00000000FFFF0000u});
}

}  // namespace
