/*
 * Names the six comparisons that a caller can choose at run time through IEquality::Check.
 */
#pragma once

#include <cstdint>

namespace Tovarix::Common::Api {

enum class EqualityOperator : std::int32_t {
    Equal = 0,
    NotEqual = 1,
    GreaterThan = 2,
    LessThan = 3,
    GreaterThanOrEqual = 4,
    LessThanOrEqual = 5,
};

}  // namespace Tovarix::Common::Api
