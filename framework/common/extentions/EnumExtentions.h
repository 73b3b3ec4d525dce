/*
 * Works on enumerations that declare their values through EnumTraits: it counts, lists and picks
 * them at random, and treats them as flag sets. Listing rests on GetAllItems, which sorts a copy
 * of the declared array, and SelectedItems filters that list as it is walked. Flag tests take two
 * routes: Contains compares raw 32-bit patterns, while Has, Is, Add and Remove first pass both
 * operands through ReadInt32.
 */
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/common/ArgumentException.h"
#include "framework/common/extentions/EnumTraits.h"

namespace Tovarix::Common::Extentions {

// Enumerations used as flag sets. The operations read values as signed 32-bit integers; an enumeration
// over unsigned 32 bits may hold values that cannot be read that way, which Has and Is answer with false
// and Add and Remove report as an argument error.
class EnumExtentions {
public:
    EnumExtentions() = delete;

    // The argument only selects T and its value is ignored; the result is the number of entries in
    // EnumTraits, so two names declared for one number count twice.
    template <DeclaredEnum T>
    static int Count(T) { return static_cast<int>(EnumTraits<T>::Values.size()); }

    template <DeclaredEnum T>
    static T RandomEnumValue(T) {
        const auto& values = EnumTraits<T>::Values;
        std::mt19937 random(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
        // DeclaredEnum demands at least one declared value, so size() - 1 cannot wrap around.
        std::uniform_int_distribution<std::size_t> index(0, values.size() - 1);
        return values[index(random)];
    }

    // In ascending numeric order; the sequence lives as long as the program.
    template <DeclaredEnum T>
    static std::span<const T> GetAllItems() {
        // Values is copied because the declared array is constant; values declared as 4, 0, 1 come
        // out as 0, 1, 4. Static storage is what lets the returned span outlive the call.
        static constexpr auto sorted = [] {
            auto values = EnumTraits<T>::Values;
            std::sort(values.begin(), values.end(), [](T a, T b) { return Underlying(a) < Underlying(b); });
            return values;
        }();
        return sorted;
    }

    template <DeclaredEnum T>
    static std::span<const T> GetAllItems(T) { return GetAllItems<T>(); }

    // The declared values all of whose bits are set in a flag set (so a declared 0 always), found lazily
    // while walking the sorted list.
    template <DeclaredEnum T>
    class SelectedItems {
    public:
        class iterator {
        public:
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            using reference = T;
            using pointer = void;
            using iterator_category = std::forward_iterator_tag;

            iterator() = default;
            // Skipping here as well as in operator++ puts begin() on the first match, or on the
            // end when nothing matches.
            iterator(const T* at, const T* end, T set) : _at(at), _end(end), _set(set) { SkipUnselected(); }
            T operator*() const { return *_at; }
            iterator& operator++() {
                ++_at;
                SkipUnselected();
                return *this;
            }
            iterator operator++(int) {
                iterator before = *this;
                ++*this;
                return before;
            }
            // Only positions are compared, so iterators are comparable only within the same list;
            // the flag set plays no part.
            friend bool operator==(const iterator& a, const iterator& b) { return a._at == b._at; }

        private:
            // With declared values 0, 1, 2, 4 and the set 5, the walk yields 0, 1 and 4 and passes
            // over 2. The end test must come first, since *_at is not readable there.
            void SkipUnselected() {
                while (_at != _end && !Contains(_set, *_at)) ++_at;
            }
            const T* _at = nullptr;
            const T* _end = nullptr;
            T _set{};
        };

        explicit SelectedItems(T set) : _set(set) {}
        // The pointers lead into the static sorted array and the set is copied, so an iterator
        // stays valid after its SelectedItems is gone.
        iterator begin() const { return {All().data(), All().data() + All().size(), _set}; }
        iterator end() const { return {All().data() + All().size(), All().data() + All().size(), _set}; }

    private:
        static std::span<const T> All() { return GetAllItems<T>(); }
        T _set;
    };

    template <DeclaredEnum T>
    static SelectedItems<T> GetAllSelectedItems(T value) {
        return SelectedItems<T>(value);
    }

    // Needs no range check, so it also answers for unsigned values above the signed range, where
    // Has gives false.
    template <DeclaredEnum T>
    static bool Contains(T value, T request) { return (Bits(value) & Bits(request)) == Bits(request); }

    // Every requested bit must be present: 6 has 2, but 6 does not have 3, because 6 & 3 is 2. A
    // requested 0 is held by any readable type.
    template <DeclaredEnum T>
    static bool Has(T type, T value) {
        const auto t = ReadInt32(type);
        const auto v = ReadInt32(value);
        return t && v && (*t & *v) == *v;
    }

    // Exact equality, not a flag test: 6 is not 2 here, although Has accepts that pair.
    template <DeclaredEnum T>
    static bool Is(T type, T value) {
        const auto t = ReadInt32(type);
        const auto v = ReadInt32(value);
        return t && v && *t == *v;
    }

    // Bits already present stay as they are: 1 plus 4 gives 5, and adding 4 again still gives 5.
    template <DeclaredEnum T>
    static T Add(T type, T value) {
        const auto [t, v] = ReadBoth(type, value, "Could not append value from enumerated type '");
        return static_cast<T>(t | v);
    }

    // Clears just the bits of value: 7 without 2 is 7 & ~2, which is 5. Bits that were not set are
    // ignored.
    template <DeclaredEnum T>
    static T Remove(T type, T value) {
        const auto [t, v] = ReadBoth(type, value, "Could not remove value from enumerated type '");
        return static_cast<T>(t & ~v);
    }

private:
    template <typename T>
    static constexpr auto Underlying(T value) { return static_cast<std::underlying_type_t<T>>(value); }

    // Conversion to unsigned keeps the bit pattern, so -1 becomes 0xFFFFFFFF.
    template <typename T>
    static std::uint32_t Bits(T value) { return static_cast<std::uint32_t>(Underlying(value)); }

    // The range test is by value, not by bits: an unsigned 3000000000 gives nullopt instead of
    // turning negative.
    template <typename T>
    static std::optional<std::int32_t> ReadInt32(T value) {
        const auto raw = Underlying(value);
        if (!std::in_range<std::int32_t>(raw)) return std::nullopt;
        return static_cast<std::int32_t>(raw);
    }

    template <typename T>
    static std::pair<std::int32_t, std::int32_t> ReadBoth(T type, T value, const char* failure) {
        const auto t = ReadInt32(type);
        const auto v = ReadInt32(value);
        if (t && v) return {*t, *v};
        // When both operands are unreadable, t is empty and type is the one reported.
        const auto unreadable = Underlying(t ? value : type);
        throw ArgumentException(
            failure + std::string(EnumTraits<T>::Name) + "'.",
            std::make_exception_ptr(std::overflow_error(std::to_string(unreadable) + " is not a 32-bit integer")));
    }
};

}  // namespace Tovarix::Common::Extentions
