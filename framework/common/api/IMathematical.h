#pragma once

#include <cstdint>

#include "framework/common/api/MathematicalOperator.h"

namespace Tovarix::Common::Api {

// IMathematical<T>: the operations on one type. IMathematical<A, B, ...>: all of them as one overload set.
// IMathematical<>: the set the framework supports.
template <typename... T>
class IMathematical : public IMathematical<T>... {
public:
    using IMathematical<T>::Add...;
    using IMathematical<T>::Subtract...;
    using IMathematical<T>::Multiply...;
    using IMathematical<T>::Divide...;
    using IMathematical<T>::Calculate...;
};

template <typename T>
class IMathematical<T> {
public:
    virtual ~IMathematical() = default;
    virtual T Add(T value1, T value2) const = 0;
    virtual T Subtract(T value1, T value2) const = 0;
    virtual T Multiply(T value1, T value2) const = 0;
    virtual T Divide(T value1, T value2) const = 0;

    // Values outside the enumeration add, like Add itself.
    T Calculate(MathematicalOperator type, T value1, T value2) const {
        switch (type) {
            case MathematicalOperator::Subtract: return Subtract(value1, value2);
            case MathematicalOperator::Multiply: return Multiply(value1, value2);
            case MathematicalOperator::Divide: return Divide(value1, value2);
            default: return Add(value1, value2);
        }
    }
};

template <>
class IMathematical<> : public IMathematical<std::int32_t, float, double, std::uint8_t> {};

}  // namespace Tovarix::Common::Api
