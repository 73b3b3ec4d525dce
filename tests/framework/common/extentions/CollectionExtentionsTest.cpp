#include "framework/common/extentions/CollectionExtentions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <ranges>
#include <set>
#include <stdexcept>
#include <vector>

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
    EXPECT_EQ(Draw(std::views::iota(0, 9) | std::views::filter([](int v) { return v % 4 == 1; })),
              (std::set<int>{1, 5}));
}

TEST(CollectionExtentions, EmptyCollectionIsAnIndexError) {
    std::vector<int> empty;
    EXPECT_THROW(CollectionExtentions::GetRandomElement(empty), std::out_of_range);
    EXPECT_THROW(CollectionExtentions::PopRandomElement(empty), std::out_of_range);
}

TEST(CollectionExtentions, PopRemovesOneEqualElement) {
    std::vector<int> twins{7, 7};
    EXPECT_EQ(CollectionExtentions::PopRandomElement(twins), 7);
    EXPECT_EQ(twins, std::vector<int>{7});

    std::vector<int> bowl{1, 2, 3, 4};
    std::vector<int> popped;
    while (!bowl.empty()) {
        const auto before = bowl;
        const int picked = CollectionExtentions::PopRandomElement(bowl);
        EXPECT_EQ(std::ranges::count(bowl, picked), 0);
        EXPECT_EQ(bowl.size() + 1, before.size());
        popped.push_back(picked);
    }
    std::ranges::sort(popped);
    EXPECT_EQ(popped, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
