/*
 * Checks the enum helpers on three enums chosen for their values: bit flags, a negative member,
 * and one beyond the signed 32-bit range. Each enum gets its name and values from an EnumTraits
 * specialisation, which has to be declared before the tests that use it. The tests cover listing,
 * bit tests, adding and removing flags, and the errors raised when a value cannot be read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <iterator>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "framework/common/extentions/EnumExtentions.h"

using Tovarix::Common::ArgumentException;
using Tovarix::Common::Extentions::EnumExtentions;

namespace {

enum class Topping : std::int32_t { None = 0, Cream = 1, Cherry = 2, Sprinkles = 4 };
// Low must sort before One; compared as unsigned, -1 would become the largest value and come last.
enum class Signed : std::int32_t { Low = -1, One = 1, Two = 2 };
// High is 2147483648, one more than the largest signed 32-bit value.
enum class Wide : std::uint32_t { None = 0, Low = 1, High = 0x80000000u };

}  // namespace

// Declared out of order on purpose: the extensions sort.
template <>
struct Tovarix::Common::Extentions::EnumTraits<Topping> {
    static constexpr std::string_view Name = "Topping";
    static constexpr std::array Values{Topping::Sprinkles, Topping::None, Topping::Cherry, Topping::Cream};
};
template <>
struct Tovarix::Common::Extentions::EnumTraits<Signed> {
    static constexpr std::string_view Name = "Signed";
    static constexpr std::array Values{Signed::Two, Signed::Low, Signed::One};
};
template <>
struct Tovarix::Common::Extentions::EnumTraits<Wide> {
    static constexpr std::string_view Name = "Wide";
    static constexpr std::array Values{Wide::None, Wide::Low, Wide::High};
};

namespace {

// Copies a range into a vector so that it can be compared in one step. References and const are
// stripped from the element type because a vector cannot hold those.
template <typename Range>
auto Collect(Range&& range) {
    std::vector<std::remove_cvref_t<decltype(*std::begin(range))>> values;
    for (auto value : range) values.push_back(value);
    return values;
}

// Builds combinations that have no enumerator of their own, such as 5 for Cream and Sprinkles. The
// fixed underlying type makes such values valid.
constexpr auto Flags(int bits) { return static_cast<Topping>(bits); }

TEST(EnumExtentions, ListsDeclaredValuesInAscendingOrder) {
    // The argument only selects the enum type, so any of its values gives the same count.
    EXPECT_EQ(EnumExtentions::Count(Topping::Cream), 4);
    EXPECT_EQ(Collect(EnumExtentions::GetAllItems<Topping>()),
              (std::vector{Topping::None, Topping::Cream, Topping::Cherry, Topping::Sprinkles}));
    EXPECT_EQ(Collect(EnumExtentions::GetAllItems(Signed::One)), (std::vector{Signed::Low, Signed::One, Signed::Two}));
}

TEST(EnumExtentions, SelectedItemsAreTheDeclaredValuesContainedInTheSet) {
    // 5 is binary 101, which contains 1 and 4 but not 2. None has no bits to miss, so it is
    // contained in every set.
    EXPECT_EQ(Collect(EnumExtentions::GetAllSelectedItems(Flags(5))),
              (std::vector{Topping::None, Topping::Cream, Topping::Sprinkles}));
    EXPECT_EQ(Collect(EnumExtentions::GetAllSelectedItems(Topping::None)), (std::vector{Topping::None}));
}

TEST(EnumExtentions, FlagArithmetic) {
    EXPECT_FALSE(EnumExtentions::Contains(Flags(5), Topping::Cherry));
    EXPECT_TRUE(EnumExtentions::Contains(Flags(5), Topping::Sprinkles));
    EXPECT_TRUE(EnumExtentions::Contains(Flags(5), Topping::None));
    EXPECT_TRUE(EnumExtentions::Has(Flags(7), Flags(3)));
    // Has needs all the bits asked for: 5 and 3 share only bit 1, which is not the whole of 3.
    EXPECT_FALSE(EnumExtentions::Has(Flags(5), Flags(3)));
    EXPECT_TRUE(EnumExtentions::Is(Flags(5), Flags(5)));
    EXPECT_FALSE(EnumExtentions::Is(Flags(5), Flags(4)));
    EXPECT_EQ(EnumExtentions::Remove(Flags(5), Topping::Cream), Topping::Sprinkles);
    // Removing a flag that is not set changes nothing, where a plain subtraction would give 3.
    EXPECT_EQ(EnumExtentions::Remove(Flags(5), Topping::Cherry), Flags(5));
    EXPECT_EQ(EnumExtentions::Add(Flags(5), Topping::Cherry), Flags(7));
    // Adding a flag that is already set keeps 5, where a plain addition would give 6.
    EXPECT_EQ(EnumExtentions::Add(Flags(5), Topping::Cream), Flags(5));
}

TEST(EnumExtentions, ValuesBeyondSigned32BitsAreReadAsNoValue) {
    // Bit tests work on the bits; the arithmetic reads signed 32-bit values and cannot read High.
    EXPECT_TRUE(EnumExtentions::Contains(static_cast<Wide>(0x80000001u), Wide::High));
    // Has and Is report false even for High against itself, because a value that cannot be read
    // matches nothing; Contains works on the bits and still succeeds.
    EXPECT_FALSE(EnumExtentions::Has(Wide::High, Wide::High));
    EXPECT_FALSE(EnumExtentions::Is(Wide::High, Wide::High));
    EXPECT_TRUE(EnumExtentions::Has(Wide::Low, Wide::Low));
    EXPECT_EQ(EnumExtentions::Add(Wide::None, Wide::Low), Wide::Low);

    // Expects both the message naming the enum type and the overflow kept as its cause. The two
    // calls below put High once as the second operand and once as the first, so either position
    // must fail.
    const auto expectFailure = [](auto operation, const char* message) {
        try {
            operation();
            ADD_FAILURE() << "no error for " << message;
        } catch (const ArgumentException& error) {
            EXPECT_STREQ(error.what(), message);
            ASSERT_NE(error.Cause(), nullptr);
            EXPECT_THROW(std::rethrow_exception(error.Cause()), std::overflow_error);
        }
    };
    expectFailure([] { EnumExtentions::Add(Wide::Low, Wide::High); },
                  "Could not append value from enumerated type 'Wide'.");
    expectFailure([] { EnumExtentions::Remove(Wide::High, Wide::Low); },
                  "Could not remove value from enumerated type 'Wide'.");
}

TEST(EnumExtentions, RandomValueIsADeclaredOne) {
    const std::set<Signed> declared{Signed::Low, Signed::One, Signed::Two};
    // Any single draw must be a declared value; 50 draws make a stray one, such as the undeclared
    // 0 between Low and One, likely to show up.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(declared.contains(EnumExtentions::RandomEnumValue(Signed::One)));
}

}  // namespace
