/*
 * Checks that DashNumbers::Parse turns text such as 5-20 into a list of ints and returns nothing
 * at all when some part cannot be read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/shell/DashNumbers.h"

namespace {

TEST(DashNumbers, ReadsWholeNumbersJoinedByDashesAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> numbers;
    };
    // The last entry has only digits and a dash, but its first number exceeds a 32-bit int.
    const Case cases[] = {
        {"5-20", std::vector<int>{5, 20}},
        {"0-3-5", std::vector<int>{0, 3, 5}},
        {"7", std::vector<int>{7}},
        {"", std::nullopt},
        {"5-", std::nullopt},
        {"-5", std::nullopt},
        {"5--20", std::nullopt},
        {"5x20", std::nullopt},
        {"5-20 ", std::nullopt},
        {"+5-20", std::nullopt},
        {"99999999999-1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DashNumbers::Parse(c.text), c.numbers) << '"' << c.text << '"';
}

}  // namespace
