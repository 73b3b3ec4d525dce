/*
 * Pins the arithmetic of the four operators where plain C++ would be undefined or would change
 * type. Signed 32-bit and unsigned 8-bit integers wrap, and integer division by zero gives 0,
 * while float and double keep the IEEE infinities and NaN. Most calls go through Calculate, which
 * picks the operation from an enumerator; the floating-point test calls the named methods
 * directly.
 */
#include "framework/common/impl/Mathematical.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using Tovarix::Common::Api::IMathematical;
using Tovarix::Common::Api::MathematicalOperator;
using Tovarix::Common::Impl::Mathematical;

namespace {

const IMathematical<>& Operations() {
    // One instance serves all the tests; it is created on first use and lives until the program
    // exits.
    static const Mathematical mathematical;
    return mathematical;
}

// A template so that the operands and the expected value have the tested type itself, and a row
// cannot quietly widen a byte to int.
template <typename T>
struct Case {
    MathematicalOperator type;
    T value1;
    T value2;
    T expected;
};

constexpr auto kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kIntMax = std::numeric_limits<std::int32_t>::max();

TEST(Mathematical, Int32WrapsAndNeverFaults) {
    // Results keep the low 32 bits: 65536 * 65536 is 2^32, which leaves 0, and kIntMin * -1 is
    // 2^31, which reads as kIntMin again. Division truncates toward zero, so -7 / 2 is -3, not -4.
    // A zero divisor and kIntMin / -1 are undefined for the built-in operator and need handling
    // before it is reached.
    const Case<std::int32_t> cases[] = {
        {MathematicalOperator::Add, 2, 3, 5},
        {MathematicalOperator::Add, kIntMax, 1, kIntMin},
        {MathematicalOperator::Subtract, kIntMin, 1, kIntMax},
        {MathematicalOperator::Subtract, 0, kIntMin, kIntMin},
        {MathematicalOperator::Multiply, 65536, 65536, 0},
        {MathematicalOperator::Multiply, kIntMin, -1, kIntMin},
        {MathematicalOperator::Multiply, -6, 7, -42},
        {MathematicalOperator::Divide, 7, 2, 3},
        {MathematicalOperator::Divide, -7, 2, -3},
        {MathematicalOperator::Divide, 7, -1, -7},
        {MathematicalOperator::Divide, 7, 0, 0},
        {MathematicalOperator::Divide, kIntMin, 0, 0},
        {MathematicalOperator::Divide, kIntMin, -1, kIntMin},
        {MathematicalOperator::Divide, kIntMin, 2, kIntMin / 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Operations().Calculate(c.type, c.value1, c.value2), c.expected)
            << static_cast<int>(c.type) << " " << c.value1 << " " << c.value2;
    }
}

TEST(Mathematical, BytesWrapModulo256) {
    // The expected values are the exact results modulo 256: 300 - 256 = 44, -10 + 256 = 246, 400 -
    // 256 = 144.
    const Case<std::uint8_t> cases[] = {
        {MathematicalOperator::Add, 200, 100, 44},
        {MathematicalOperator::Add, 255, 1, 0},
        {MathematicalOperator::Subtract, 10, 20, 246},
        {MathematicalOperator::Multiply, 16, 16, 0},
        {MathematicalOperator::Multiply, 200, 2, 144},
        {MathematicalOperator::Divide, 200, 3, 66},
        {MathematicalOperator::Divide, 7, 0, 0},
    };
    for (const auto& c : cases) {
        // Widened to int because a stream prints a uint8_t as a character.
        EXPECT_EQ(Operations().Calculate(c.type, c.value1, c.value2), c.expected)
            << static_cast<int>(c.type) << " " << int{c.value1} << " " << int{c.value2};
    }
}

TEST(Mathematical, FloatingPointFollowsIeee) {
    const auto& ops = Operations();
    EXPECT_FLOAT_EQ(ops.Add(0.5f, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(ops.Subtract(1.0f, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(ops.Multiply(1.5f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(ops.Divide(3.0f, 4.0f), 0.75f);
    EXPECT_DOUBLE_EQ(ops.Divide(1.0, 3.0), 1.0 / 3.0);

    // The integer rule of 0 for a zero divisor must not be applied to floating point.
    EXPECT_EQ(ops.Divide(1.0f, 0.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ops.Divide(-1.0, 0.0), -std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, so an equality check could not confirm it.
    EXPECT_TRUE(std::isnan(ops.Divide(0.0, 0.0)));
    // float keeps float precision: 1 + 1e-8 is 1 in float but not in double.
    EXPECT_EQ(ops.Add(1.0f, 1e-8f), 1.0f);
    // Neighbouring doubles near 1 are about 2.2e-16 apart, so 1e-8 survives; neighbouring floats
    // are about 1.2e-7 apart and lose it.
    EXPECT_NE(ops.Add(1.0, 1e-8), 1.0);
}

TEST(Mathematical, CalculateDispatchesAndAddsForUnknownOperators) {
    const auto& ops = Operations();
    // 6 and 3 give 9, 3, 18 and 2, four different results, so a mix-up between operators cannot
    // pass unnoticed.
    EXPECT_EQ(ops.Calculate(MathematicalOperator::Add, 6, 3), 9);
    EXPECT_EQ(ops.Calculate(MathematicalOperator::Subtract, 6, 3), 3);
    EXPECT_EQ(ops.Calculate(MathematicalOperator::Multiply, 6, 3), 18);
    EXPECT_EQ(ops.Calculate(MathematicalOperator::Divide, 6, 3), 2);
    // No enumerator has been matched, and the result is the sum 6 + 3.
    EXPECT_EQ(ops.Calculate(static_cast<MathematicalOperator>(7), 6, 3), 9);
    EXPECT_DOUBLE_EQ(ops.Calculate(static_cast<MathematicalOperator>(-1), 1.5, 2.0), 3.5);
}

}  // namespace
