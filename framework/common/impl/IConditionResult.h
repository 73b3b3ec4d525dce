/*
 * The contract for running one of two branches according to a condition.
 */
#pragma once

#include <functional>

#include "framework/common/api/ICommand.h"
#include "framework/common/api/ICondition.h"

namespace Tovarix::Common::Impl {

class IConditionResult {
public:
    virtual ~IConditionResult() = default;
    virtual void Result(const Api::ICondition& condition, const std::function<void()>& isTrue,
                        const std::function<void()>& isFalse) const = 0;
    // ConditionResult only calls Execute on these raw pointers and never deletes them, so
    // ownership stays with the caller.
    virtual void Result(const Api::ICondition& condition, Api::ICommand* isTrue, Api::ICommand* isFalse) const = 0;
};

}  // namespace Tovarix::Common::Impl
