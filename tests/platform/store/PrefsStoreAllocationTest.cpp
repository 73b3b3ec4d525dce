/*
 * Counts heap allocations around a series of reads from an in-memory store, for a present and an
 * absent long key, and expects none.
 */
#include <gtest/gtest.h>

#include "support/AllocationCounter.h"


#include "platform/store/PrefsStore.h"


namespace platform {
namespace {

TEST(PrefsStoreReads, LookupsByLongKeysAllocateNothing) {
    // Longer than any small-string buffer, so building a std::string from it would allocate.
    constexpr std::string_view kKey = "Stock_Pizza-Toppings-and-more-than-thirty-two-characters";
    constexpr std::string_view kAbsent = "Stock_Pizza-Toppings-and-more-than-thirty-two-characters-absent";
    PrefsStore store = PrefsStore::InMemory();
    ASSERT_TRUE(store.SetInt(kKey, 3));

    const long before = static_cast<long>(support::Allocations());
    // The sum proves that the reads gave the right answers: 3 + 0 as ints, 1 + 1 as float defaults
    // because the key holds an int, 1 + 1 for the length of the default "s", and 1 + 0 for HasKey.
    int sum = store.GetInt(kKey, 0) + store.GetInt(kAbsent, 0);
    sum += static_cast<int>(store.GetFloat(kKey, 1.0f) + store.GetFloat(kAbsent, 1.0f));
    sum += static_cast<int>(store.GetString(kKey, "s").size() + store.GetString(kAbsent, "s").size());
    sum += store.HasKey(kKey) + store.HasKey(kAbsent);
    EXPECT_EQ(static_cast<long>(support::Allocations()) - before, 0);
    EXPECT_EQ(sum, 3 + 2 + 2 + 1);
}

}  // namespace
}  // namespace platform
