#pragma once

#include <memory>

#include "framework/common/api/IBuilder.h"
#include "framework/common/impl/Condition.h"

namespace Tovarix::Common::Impl {

// Hands out its one condition on every Build, so a later WithEquality changes conditions already built.
class ConditionBuilder final : public Api::IBuilder<> {
public:
    ConditionBuilder();

    ConditionBuilder& WithEquality(Api::EqualityOperator type, int value1, int value2);
    std::shared_ptr<Condition<int>> Build() const { return _condition; }

private:
    std::shared_ptr<const Api::IEquality> _equality;
    std::shared_ptr<Condition<int>> _condition;
};

}  // namespace Tovarix::Common::Impl
