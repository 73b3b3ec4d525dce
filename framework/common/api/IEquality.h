#pragma once

#include <compare>

#include "framework/common/api/EqualityOperator.h"

namespace Tovarix::Common::Api {

// Anything with a total order; std::weak_order also orders floating point (NaN included) without gaps.
template <typename T>
concept Comparable = requires(const T& value1, const T& value2) { std::weak_order(value1, value2); };

// Member templates cannot be virtual, so the generic entry points reduce their operands to the
// three-way comparison and the implementation decides what each operator makes of it.
class IEquality {
public:
    virtual ~IEquality() = default;

    template <Comparable T>
    bool Equal(const T& value1, const T& value2) const { return Check(EqualityOperator::Equal, value1, value2); }
    template <Comparable T>
    bool NotEqual(const T& value1, const T& value2) const { return Check(EqualityOperator::NotEqual, value1, value2); }
    template <Comparable T>
    bool GreaterThan(const T& value1, const T& value2) const {
        return Check(EqualityOperator::GreaterThan, value1, value2);
    }
    template <Comparable T>
    bool LessThan(const T& value1, const T& value2) const { return Check(EqualityOperator::LessThan, value1, value2); }
    template <Comparable T>
    bool GreaterThanOrEqual(const T& value1, const T& value2) const {
        return Check(EqualityOperator::GreaterThanOrEqual, value1, value2);
    }
    template <Comparable T>
    bool LessThanOrEqual(const T& value1, const T& value2) const {
        return Check(EqualityOperator::LessThanOrEqual, value1, value2);
    }
    template <Comparable T>
    bool Check(EqualityOperator type, const T& value1, const T& value2) const {
        return Holds(type, std::weak_order(value1, value2));
    }

private:
    virtual bool Holds(EqualityOperator type, std::weak_ordering order) const = 0;
};

}  // namespace Tovarix::Common::Api
