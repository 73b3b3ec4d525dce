/*
 * Checks a condition once and runs the matching one of two branches, given either as callbacks or
 * as commands.
 */
#include "framework/common/impl/ConditionResult.h"

#include "framework/common/ArgumentNullException.h"

namespace Tovarix::Common::Impl {
namespace {

template <typename Branch>
const Branch& Choose(const Api::ICondition& condition, const Branch& isTrue, const Branch& isFalse) {
    const bool holds = condition.Check();
    const Branch& chosen = holds ? isTrue : isFalse;
    // An empty std::function and a null pointer both test false, so this one check serves both
    // overloads and throws before anything has run.
    if (!chosen) throw ArgumentNullException(holds ? "isTrue" : "isFalse");
    return chosen;
}

}  // namespace

void ConditionResult::Result(const Api::ICondition& condition, const std::function<void()>& isTrue,
                             const std::function<void()>& isFalse) const {
    Choose(condition, isTrue, isFalse)();
}

void ConditionResult::Result(const Api::ICondition& condition, Api::ICommand* isTrue, Api::ICommand* isFalse) const {
    Choose(condition, isTrue, isFalse)->Execute();
}

}  // namespace Tovarix::Common::Impl
