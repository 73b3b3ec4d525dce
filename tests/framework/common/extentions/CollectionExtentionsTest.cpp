/*
 * Checks random picking and random removal on standard containers. Since the picks cannot be
 * predicted, the tests assert what holds for any pick: the values seen over many draws, the
 * container's size after a removal, and the full set of values once it has been emptied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <forward_list>
#include <list>
#include <set>
#include <stdexcept>
#include <vector>

#include "framework/common/extentions/CollectionExtentions.h"

using Tovarix::Common::Extentions::CollectionExtentions;

namespace {

// 300 draws over three elements miss one with a chance of about 3 * (2/3)^300.
template <typename Sequence>
std::set<int> Draw(Sequence&& sequence) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(CollectionExtentions::GetRandomElement(sequence));
    return seen;
}

TEST(CollectionExtentions, RandomElementComesFromAnyKindOfSequence) {
    const std::set<int> all{1, 2, 3};
    std::vector<int> list{1, 2, 3};
    std::array<int, 3> array{1, 2, 3};
    std::list<int> linked{1, 2, 3};
    EXPECT_EQ(Draw(list), all);
    EXPECT_EQ(Draw(array), all);
    EXPECT_EQ(Draw(linked), all);
    // A forward_list has no size() and its iterators only move forward, so picking must work
    // without a stored size or random access.
    std::forward_list<int> forwardOnly{1, 5};
    EXPECT_EQ(Draw(forwardOnly), (std::set<int>{1, 5}));
}

TEST(CollectionExtentions, EmptyCollectionIsAnIndexError) {
    std::vector<int> empty;
    EXPECT_THROW(CollectionExtentions::GetRandomElement(empty), std::out_of_range);
    EXPECT_THROW(CollectionExtentions::PopRandomElement(empty), std::out_of_range);
}

TEST(CollectionExtentions, PopRemovesOneEqualElement) {
    // Both elements are equal, so removing by value must stop after one match and leave {7}.
    std::vector<int> twins{7, 7};
    EXPECT_EQ(CollectionExtentions::PopRandomElement(twins), 7);
    EXPECT_EQ(twins, std::vector<int>{7});

    // The values are distinct here, so a picked value must be gone afterwards and the size must
    // fall by one. Four rounds empty the container, and sorting removes the random order before
    // the comparison.
    std::vector<int> bowl{1, 2, 3, 4};
    std::vector<int> popped;
    while (!bowl.empty()) {
        const auto before = bowl;
        const int picked = CollectionExtentions::PopRandomElement(bowl);
        EXPECT_EQ(std::count(bowl.begin(), bowl.end(), picked), 0);
        EXPECT_EQ(bowl.size() + 1, before.size());
        popped.push_back(picked);
    }
    std::sort(popped.begin(), popped.end());
    EXPECT_EQ(popped, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
