/*
 * Checks six comparison operations both through the operator enumeration and through their named
 * methods. A table fixes the results of Check, a loop over small integers ties the named methods
 * to those results, and the last test moves on to strings and floating point, where signed zero
 * and NaN need a defined answer.
 */
#include "framework/common/impl/EqualityComparer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using Tovarix::Common::Api::EqualityOperator;
using Tovarix::Common::Impl::EqualityComparer;

namespace {

// One row of the table. The operands are in reading order, so LessThan with 3 and 4 asks whether 3
// < 4.
struct Case {
    EqualityOperator type;
    int value1;
    int value2;
    bool expected;
};

TEST(EqualityComparer, CheckDispatchesOnTheOperator) {
    const EqualityComparer comparer;
    // Each operator has a row that holds and one that does not. The row with the int limits rules
    // out comparing by subtraction: min - max wraps to 1 in 32 bits, which would make min look
    // larger.
    const Case cases[] = {
        {EqualityOperator::Equal, 3, 3, true},
        {EqualityOperator::Equal, 3, 4, false},
        {EqualityOperator::NotEqual, 3, 4, true},
        {EqualityOperator::NotEqual, 3, 3, false},
        {EqualityOperator::GreaterThan, 4, 3, true},
        {EqualityOperator::GreaterThan, 3, 3, false},
        {EqualityOperator::LessThan, 3, 4, true},
        {EqualityOperator::LessThan, 4, 3, false},
        {EqualityOperator::GreaterThanOrEqual, 3, 3, true},
        {EqualityOperator::GreaterThanOrEqual, 2, 3, false},
        {EqualityOperator::LessThanOrEqual, 3, 3, true},
        {EqualityOperator::LessThanOrEqual, 4, 3, false},
        {EqualityOperator::LessThan, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), true},
        // Values outside the enumeration compare for equality.
        {static_cast<EqualityOperator>(9), 5, 5, true},
        {static_cast<EqualityOperator>(9), 5, 6, false},
        {static_cast<EqualityOperator>(-1), 6, 5, false},
    };
    for (const auto& c : cases) {
        // The operator is printed as a number because values such as 9 and -1 have no enumerator
        // to name.
        EXPECT_EQ(comparer.Check(c.type, c.value1, c.value2), c.expected)
            << static_cast<int>(c.type) << " " << c.value1 << " " << c.value2;
    }
}

TEST(EqualityComparer, NamedOperationsAgreeWithCheck) {
    const EqualityComparer comparer;
    // The nine pairs cover less, equal and greater, with negative, zero and positive operands.
    for (int a = -1; a <= 1; ++a) {
        for (int b = -1; b <= 1; ++b) {
            EXPECT_EQ(comparer.Equal(a, b), comparer.Check(EqualityOperator::Equal, a, b));
            EXPECT_EQ(comparer.NotEqual(a, b), comparer.Check(EqualityOperator::NotEqual, a, b));
            EXPECT_EQ(comparer.GreaterThan(a, b), comparer.Check(EqualityOperator::GreaterThan, a, b));
            EXPECT_EQ(comparer.LessThan(a, b), comparer.Check(EqualityOperator::LessThan, a, b));
            EXPECT_EQ(comparer.GreaterThanOrEqual(a, b), comparer.Check(EqualityOperator::GreaterThanOrEqual, a, b));
            EXPECT_EQ(comparer.LessThanOrEqual(a, b), comparer.Check(EqualityOperator::LessThanOrEqual, a, b));
        }
    }
}

TEST(EqualityComparer, ComparesAnyOrderedType) {
    const EqualityComparer comparer;
    EXPECT_TRUE(comparer.LessThan(std::string("apple"), std::string("pear")));
    // The two zeros differ in their sign bit, so a comparison of raw bytes would fail here.
    EXPECT_TRUE(comparer.Equal(-0.0, 0.0));
    // NaN has a place in the order instead of making every comparison false, so exactly one of <, ==, > holds.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The built-in == gives false for NaN against itself, so the comparer cannot simply forward to
    // it.
    EXPECT_TRUE(comparer.Equal(nan, nan));
    // Each bool adds 0 or 1, so a sum of 1 means exactly one relation holds. Which side of 1.0 NaN
    // falls on is left open.
    EXPECT_EQ(comparer.LessThan(nan, 1.0) + comparer.Equal(nan, 1.0) + comparer.GreaterThan(nan, 1.0), 1);
}

}  // namespace
