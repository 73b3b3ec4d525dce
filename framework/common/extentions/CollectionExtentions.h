#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>

namespace Tovarix::Common::Extentions {

class CollectionExtentions {
public:
    CollectionExtentions() = delete;

    // Any sequence that can be walked twice: once to count, once to reach the element.
    template <std::ranges::forward_range Sequence>
    static std::ranges::range_value_t<Sequence> GetRandomElement(Sequence&& sequence) {
        const auto count = static_cast<std::size_t>(std::ranges::distance(sequence));
        if (count == 0) throw std::out_of_range("GetRandomElement: the collection is empty");
        std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<std::size_t> index(0, count - 1);
        return *std::ranges::next(std::ranges::begin(sequence), static_cast<std::ptrdiff_t>(index(random)));
    }

    // Removes the first element equal to the one picked, which with duplicates need not be the one drawn.
    template <typename List>
        requires std::ranges::forward_range<List> && requires(List& list) { list.erase(list.begin()); }
    static std::ranges::range_value_t<List> PopRandomElement(List& list) {
        auto picked = GetRandomElement(list);
        list.erase(std::ranges::find(list, picked));
        return picked;
    }
};

}  // namespace Tovarix::Common::Extentions
