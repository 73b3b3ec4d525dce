/*
 * Stores an operator and two operands and, when checked, passes them to a shared IEquality, which
 * decides the outcome.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/common/ArgumentNullException.h"
#include "framework/common/api/ICondition.h"
#include "framework/common/api/IEquality.h"

namespace Tovarix::Common::Impl {

// A comparison kept as data: set the operator and operands now, Check later.
template <Api::Comparable T>
class Condition final : public Api::ICondition {
public:
    // Rejecting a null comparer here is what lets Check dereference it without a test.
    explicit Condition(std::shared_ptr<const Api::IEquality> equality) : _equality(std::move(equality)) {
        if (!_equality) throw ArgumentNullException("equality");
    }

    void SetType(Api::EqualityOperator type) { _type = type; }
    void SetValue1(T value1) { _value1 = std::move(value1); }
    void SetValue2(T value2) { _value2 = std::move(value2); }

    // Reads the fields at call time, so a setter called between two checks changes the second
    // answer.
    bool Check() const override { return _equality->Check(_type, _value1, _value2); }

private:
    std::shared_ptr<const Api::IEquality> _equality;
    // With no setter called, a Condition<int> compares 0 with 0 for equality.
    Api::EqualityOperator _type = Api::EqualityOperator::Equal;
    T _value1{};
    T _value2{};
};

}  // namespace Tovarix::Common::Impl
