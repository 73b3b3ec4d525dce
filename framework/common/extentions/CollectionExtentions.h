#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Tovarix::Common::Extentions {

class CollectionExtentions {
public:
    CollectionExtentions() = delete;

    // Any sequence that can be walked twice: once to count, once to reach the element.
    template <typename Sequence>
    requires std::forward_iterator<decltype(std::begin(std::declval<Sequence&>()))>
    static auto GetRandomElement(Sequence&& sequence)
        -> std::remove_cvref_t<decltype(*std::begin(sequence))> {
        const auto count = static_cast<std::size_t>(std::distance(std::begin(sequence), std::end(sequence)));
        if (count == 0) throw std::out_of_range("GetRandomElement: the collection is empty");
        std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<std::size_t> index(0, count - 1);
        return *std::next(std::begin(sequence), static_cast<std::ptrdiff_t>(index(random)));
    }

    // Removes the first element equal to the one picked, which with duplicates need not be the one drawn.
    template <typename List>
    requires requires(List& list) { list.erase(list.begin()); }
    static auto PopRandomElement(List& list) {
        auto picked = GetRandomElement(list);
        list.erase(std::find(list.begin(), list.end(), picked));
        return picked;
    }
};

}  // namespace Tovarix::Common::Extentions
