#pragma once

#include <cstdint>

namespace Tovarix::Common::Api {

// Kept for content that stores a bitwise operation as data; IBitwise has no operator-selected call.
enum class BitwiseOperator : std::int32_t {
    Not = 0,
    Or = 1,
    And = 2,
    Xor = 3,
};

}  // namespace Tovarix::Common::Api
