/*
 * Adds, subtracts, multiplies and divides 32-bit integers, bytes, floats and doubles. Integer
 * sums, differences and products are computed in std::uint32_t and then narrowed by Wrapped, which
 * keeps the low bits. Integer division works on the values directly, once the divisors that need
 * special care are out of the way. Floating point uses the plain operators.
 */
#include "framework/common/impl/Mathematical.h"

namespace Tovarix::Common::Impl {
namespace {

// Signed overflow is undefined in C++; unsigned arithmetic wraps and converting back is modular.
template <typename T>
T Wrapped(std::uint32_t result) { return static_cast<T>(result); }

}  // namespace

std::int32_t Mathematical::Add(std::int32_t value1, std::int32_t value2) const {
    // 2147483647 + 1 becomes 2^31 unsigned, which converts back to -2147483648.
    return Wrapped<std::int32_t>(static_cast<std::uint32_t>(value1) + static_cast<std::uint32_t>(value2));
}
std::int32_t Mathematical::Subtract(std::int32_t value1, std::int32_t value2) const {
    return Wrapped<std::int32_t>(static_cast<std::uint32_t>(value1) - static_cast<std::uint32_t>(value2));
}
std::int32_t Mathematical::Multiply(std::int32_t value1, std::int32_t value2) const {
    // Only the low 32 bits survive: 65536 * 65536 is 2^32 and gives 0.
    return Wrapped<std::int32_t>(static_cast<std::uint32_t>(value1) * static_cast<std::uint32_t>(value2));
}
std::int32_t Mathematical::Divide(std::int32_t value1, std::int32_t value2) const {
    // Has to come before the division, since dividing an integer by zero is undefined.
    if (value2 == 0) return 0;
    // The one quotient that does not fit: -2^31 / -1 wraps back to -2^31.
    if (value2 == -1) return Subtract(0, value1);
    // Rounds toward zero, so -7 / 2 is -3.
    return value1 / value2;
}

float Mathematical::Add(float value1, float value2) const { return value1 + value2; }
float Mathematical::Subtract(float value1, float value2) const { return value1 - value2; }
float Mathematical::Multiply(float value1, float value2) const { return value1 * value2; }
float Mathematical::Divide(float value1, float value2) const { return value1 / value2; }

double Mathematical::Add(double value1, double value2) const { return value1 + value2; }
double Mathematical::Subtract(double value1, double value2) const { return value1 - value2; }
double Mathematical::Multiply(double value1, double value2) const { return value1 * value2; }
double Mathematical::Divide(double value1, double value2) const { return value1 / value2; }

std::uint8_t Mathematical::Add(std::uint8_t value1, std::uint8_t value2) const {
    // 200 + 100 is 300, which wraps to 44.
    return Wrapped<std::uint8_t>(std::uint32_t{value1} + value2);
}
std::uint8_t Mathematical::Subtract(std::uint8_t value1, std::uint8_t value2) const {
    // 3 - 5 wraps to 2^32 - 2 first, and its low byte is 254.
    return Wrapped<std::uint8_t>(std::uint32_t{value1} - value2);
}
std::uint8_t Mathematical::Multiply(std::uint8_t value1, std::uint8_t value2) const {
    return Wrapped<std::uint8_t>(std::uint32_t{value1} * value2);
}
std::uint8_t Mathematical::Divide(std::uint8_t value1, std::uint8_t value2) const {
    if (value2 == 0) return 0;
    // The quotient is never larger than value1, so the cast loses nothing.
    return static_cast<std::uint8_t>(value1 / value2);
}

}  // namespace Tovarix::Common::Impl
