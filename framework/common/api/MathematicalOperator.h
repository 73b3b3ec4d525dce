/*
 * Selects which of the four arithmetic operations IMathematical::Calculate performs.
 */
#pragma once

#include <cstdint>

namespace Tovarix::Common::Api {

enum class MathematicalOperator : std::int32_t {
    Add = 0,
    Subtract = 1,
    Multiply = 2,
    Divide = 3,
};

}  // namespace Tovarix::Common::Api
