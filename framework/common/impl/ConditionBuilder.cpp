/*
 * Fills one Condition<int>, created with the builder; each WithEquality call overwrites the
 * previous operator and operands.
 */
#include "framework/common/impl/ConditionBuilder.h"

#include "framework/common/impl/EqualityComparer.h"

namespace Tovarix::Common::Impl {

// Members initialise in declaration order, so _equality must be declared before _condition, whose
// constructor rejects null.
ConditionBuilder::ConditionBuilder()
    : _equality(std::make_shared<EqualityComparer>()), _condition(std::make_shared<Condition<int>>(_equality)) {}

ConditionBuilder& ConditionBuilder::WithEquality(Api::EqualityOperator type, int value1, int value2) {
    _condition->SetType(type);
    _condition->SetValue1(value1);
    _condition->SetValue2(value2);
    return *this;
}

}  // namespace Tovarix::Common::Impl
