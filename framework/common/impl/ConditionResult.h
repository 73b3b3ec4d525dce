#pragma once

#include "framework/common/impl/IConditionResult.h"

namespace Tovarix::Common::Impl {

// Only the branch taken has to be present; a missing one is reported by the name of its parameter.
class ConditionResult final : public IConditionResult {
public:
    void Result(const Api::ICondition& condition, const std::function<void()>& isTrue,
                const std::function<void()>& isFalse) const override;
    void Result(const Api::ICondition& condition, Api::ICommand* isTrue, Api::ICommand* isFalse) const override;
};

}  // namespace Tovarix::Common::Impl
