#pragma once

#include <cstdint>

namespace Tovarix::Common::Api {

// IBitwise<T>: the operations on one type. IBitwise<A, B, ...>: all of them as one overload set.
// IBitwise<>: the set the framework supports.
template <typename... T>
class IBitwise : public IBitwise<T>... {
public:
    using IBitwise<T>::Not...;
    using IBitwise<T>::Or...;
    using IBitwise<T>::And...;
    using IBitwise<T>::Xor...;
};

template <typename T>
class IBitwise<T> {
public:
    virtual ~IBitwise() = default;
    virtual T Not(T value) const = 0;
    virtual T Or(T value1, T value2) const = 0;
    virtual T And(T value1, T value2) const = 0;
    virtual T Xor(T value1, T value2) const = 0;
};

template <>
class IBitwise<> : public IBitwise<bool, std::uint8_t, std::int8_t, std::int32_t, std::uint32_t, std::int64_t,
                                   std::uint64_t> {};

}  // namespace Tovarix::Common::Api
