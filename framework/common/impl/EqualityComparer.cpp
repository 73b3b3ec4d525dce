/*
 * Turns a three-way ordering into the yes or no of one comparison operator.
 */
#include "framework/common/impl/EqualityComparer.h"

namespace Tovarix::Common::Impl {

bool EqualityComparer::Holds(Api::EqualityOperator type, std::weak_ordering order) const {
    using Api::EqualityOperator;
    // An order of less, for example, satisfies NotEqual, LessThan and LessThanOrEqual, and fails
    // the other cases.
    switch (type) {
        case EqualityOperator::NotEqual: return order != 0;
        case EqualityOperator::GreaterThan: return order > 0;
        case EqualityOperator::LessThan: return order < 0;
        case EqualityOperator::GreaterThanOrEqual: return order >= 0;
        case EqualityOperator::LessThanOrEqual: return order <= 0;
        default: return order == 0;  // also any value outside the enumeration
    }
}

}  // namespace Tovarix::Common::Impl
