#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/StdCompat.h"

namespace {

using platform::FromChars;
using platform::ToChars;

// Each case: the text, how much of it is the number, and the value read (when the read succeeds).
struct ReadCase {
    std::string_view text;
    std::size_t used;
    std::errc error;
    double value;
};

TEST(StdCompat, FromCharsReadsTheDecimalPrefixLikeTheStandardOne) {
    const ReadCase cases[] = {
        {"12.5px", 4, std::errc{}, 12.5},
        {"-0.25", 5, std::errc{}, -0.25},
        {".5", 2, std::errc{}, 0.5},
        {"7.", 2, std::errc{}, 7.0},
        {"1e3,", 3, std::errc{}, 1000.0},
        {"2E-2", 4, std::errc{}, 0.02},
        {"3e", 1, std::errc{}, 3.0},  // a bare exponent mark is not part of the number
        {"4e+x", 1, std::errc{}, 4.0},
        {"0x10", 1, std::errc{}, 0.0},  // no hexadecimal
        {"", 0, std::errc::invalid_argument, 0},
        {" 1", 0, std::errc::invalid_argument, 0},  // no leading white space
        {"+1", 0, std::errc::invalid_argument, 0},  // no plus sign
        {"-", 0, std::errc::invalid_argument, 0},
        {".", 0, std::errc::invalid_argument, 0},
        {"inf", 0, std::errc::invalid_argument, 0},
        {"1e999", 5, std::errc::result_out_of_range, 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        double number = -99;
        const auto [end, error] = FromChars(c.text.data(), c.text.data() + c.text.size(), number);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(static_cast<std::size_t>(end - c.text.data()), c.used);
        EXPECT_EQ(number, error == std::errc{} ? c.value : -99);  // untouched on an error
    }
}

TEST(StdCompat, FromCharsRoundsFloatsOnceAndTakesIntegersToo) {
    // Just above the midpoint between 1 and the next float: read through a double it would land on the
    // midpoint and round to even, down to 1.
    const std::string_view text = "1.00000005960464477550";
    float single = 0;
    FromChars(text.data(), text.data() + text.size(), single);
    EXPECT_EQ(single, std::nextafter(1.0f, 2.0f));

    const std::string_view whole = "-42!";
    int integer = 0;
    const auto [end, error] = FromChars(whole.data(), whole.data() + whole.size(), integer);
    EXPECT_EQ(error, std::errc{});
    EXPECT_EQ(integer, -42);
    EXPECT_EQ(*end, '!');
}

TEST(StdCompat, ToCharsWritesTheShortestTextThatReadsBack) {
    const std::pair<double, std::string_view> cases[] = {
        {10, "10"},      {2.5, "2.5"},    {-0.1, "-0.1"},           {0, "0"}, {1.0 / 3, "0.3333333333333333"},
        {1e-7, "1e-07"}, {1e20, "1e+20"}, {123456789, "123456789"},
    };
    for (const auto& [value, expected] : cases) {
        char text[32];
        const auto [end, error] = ToChars(text, text + sizeof text, value);
        ASSERT_EQ(error, std::errc{});
        EXPECT_EQ(std::string_view(text, static_cast<std::size_t>(end - text)), expected);
    }
    const double awkward = 0.1 + 0.2;
    char text[32];
    const auto end = ToChars(text, text + sizeof text, awkward).ptr;
    EXPECT_EQ(std::strtod(std::string(text, end).c_str(), nullptr), awkward);

    char tiny[2];
    EXPECT_EQ(ToChars(tiny, tiny + sizeof tiny, 2.5).ec, std::errc::value_too_large);
}

TEST(StdCompat, BitCastKeepsTheBitsAndWorksAtCompileTime) {
    static_assert(platform::BitCast<std::int32_t>(std::uint32_t{0xFFFFFFFF}) == -1);
    EXPECT_EQ(platform::BitCast<std::uint32_t>(1.0f), 0x3F800000u);
}

TEST(StdCompat, AtomicSharedPtrSwapsOnlyWhenNobodyChangedItMeanwhile) {
    platform::AtomicSharedPtr<const int> shared(std::make_shared<const int>(1));
    auto seen = shared.load();
    EXPECT_TRUE(shared.compare_exchange_weak(seen, std::make_shared<const int>(2)) ||
                shared.compare_exchange_weak(seen, std::make_shared<const int>(2)));
    EXPECT_EQ(*shared.load(), 2);

    auto stale = std::make_shared<const int>(2);  // equal value, other object
    EXPECT_FALSE(shared.compare_exchange_weak(stale, std::make_shared<const int>(3)));
    EXPECT_EQ(stale, shared.load());  // a failed swap hands back the current pointer
    EXPECT_EQ(*shared.load(), 2);
}

}  // namespace
