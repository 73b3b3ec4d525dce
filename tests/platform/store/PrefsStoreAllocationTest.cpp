#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/store/PrefsStore.h"

// Counts every allocation of this test program, so that reads can be shown to make none.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace platform {
namespace {

TEST(PrefsStoreReads, LookupsByLongKeysAllocateNothing) {
    // Longer than any small-string buffer, so building a std::string from it would allocate.
    constexpr std::string_view kKey = "Stock_Pizza-Toppings-and-more-than-thirty-two-characters";
    constexpr std::string_view kAbsent = "Stock_Pizza-Toppings-and-more-than-thirty-two-characters-absent";
    PrefsStore store = PrefsStore::InMemory();
    ASSERT_TRUE(store.SetInt(kKey, 3));

    const long before = allocations.load();
    int sum = store.GetInt(kKey, 0) + store.GetInt(kAbsent, 0);
    sum += static_cast<int>(store.GetFloat(kKey, 1.0f) + store.GetFloat(kAbsent, 1.0f));
    sum += static_cast<int>(store.GetString(kKey, "s").size() + store.GetString(kAbsent, "s").size());
    sum += store.HasKey(kKey) + store.HasKey(kAbsent);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(sum, 3 + 2 + 2 + 1);
}

}  // namespace
}  // namespace platform
