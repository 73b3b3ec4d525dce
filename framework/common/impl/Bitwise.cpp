/*
 * Implements the Bitwise overloads for seven operand types by forwarding each to one of four
 * templates in the unnamed namespace. The argument type picks the instantiation, so a result has
 * the type of its operands. No state is read or written, so calls do not affect one another.
 */
#include "framework/common/impl/Bitwise.h"

#include <type_traits>

namespace Tovarix::Common::Impl {
namespace {

// Narrow operands are promoted to int, so every result is cast back to the operands' width;
// for bool, | & ^ on the promoted values are the logical operations already.
template <typename T>
T Complement(T value) {
    // ~ on a promoted bool gives -1 or -2, and both convert back to true, so bool needs the
    // logical operator.
    if constexpr (std::is_same_v<T, bool>) {
        return !value;
    } else {
        // For the uint8_t 0x0F, ~ yields the int -16, and the cast keeps its low byte, 0xF0.
        return static_cast<T>(~value);
    }
}
template <typename T>
T BitOr(T value1, T value2) { return static_cast<T>(value1 | value2); }
template <typename T>
T BitAnd(T value1, T value2) { return static_cast<T>(value1 & value2); }
// Bits that are equal cancel out, so applying the same value2 twice restores value1: 6 ^ 3 is 5,
// and 5 ^ 3 is 6 again.
template <typename T>
T BitXor(T value1, T value2) { return static_cast<T>(value1 ^ value2); }

}  // namespace

// On bool, Xor is true exactly when the two operands differ.
bool Bitwise::Not(bool value) const { return Complement(value); }
bool Bitwise::Or(bool value1, bool value2) const { return BitOr(value1, value2); }
bool Bitwise::And(bool value1, bool value2) const { return BitAnd(value1, value2); }
bool Bitwise::Xor(bool value1, bool value2) const { return BitXor(value1, value2); }

// Results stay within 0 to 255: Not(5) is 250, where the bare ~5 would be the int -6.
std::uint8_t Bitwise::Not(std::uint8_t value) const { return Complement(value); }
std::uint8_t Bitwise::Or(std::uint8_t value1, std::uint8_t value2) const { return BitOr(value1, value2); }
std::uint8_t Bitwise::And(std::uint8_t value1, std::uint8_t value2) const { return BitAnd(value1, value2); }
std::uint8_t Bitwise::Xor(std::uint8_t value1, std::uint8_t value2) const { return BitXor(value1, value2); }

// The sign bit takes part like the others: Not(5) is -6, and Or(-128, 1) is -127.
std::int8_t Bitwise::Not(std::int8_t value) const { return Complement(value); }
std::int8_t Bitwise::Or(std::int8_t value1, std::int8_t value2) const { return BitOr(value1, value2); }
std::int8_t Bitwise::And(std::int8_t value1, std::int8_t value2) const { return BitAnd(value1, value2); }
std::int8_t Bitwise::Xor(std::int8_t value1, std::int8_t value2) const { return BitXor(value1, value2); }

// Not(x) equals -x - 1 in two's complement, so Not(0) is -1.
std::int32_t Bitwise::Not(std::int32_t value) const { return Complement(value); }
std::int32_t Bitwise::Or(std::int32_t value1, std::int32_t value2) const { return BitOr(value1, value2); }
std::int32_t Bitwise::And(std::int32_t value1, std::int32_t value2) const { return BitAnd(value1, value2); }
std::int32_t Bitwise::Xor(std::int32_t value1, std::int32_t value2) const { return BitXor(value1, value2); }

// The same pattern as for int32_t reads differently here: Not(0) is 4294967295.
std::uint32_t Bitwise::Not(std::uint32_t value) const { return Complement(value); }
std::uint32_t Bitwise::Or(std::uint32_t value1, std::uint32_t value2) const { return BitOr(value1, value2); }
std::uint32_t Bitwise::And(std::uint32_t value1, std::uint32_t value2) const { return BitAnd(value1, value2); }
std::uint32_t Bitwise::Xor(std::uint32_t value1, std::uint32_t value2) const { return BitXor(value1, value2); }

// And(-1, x) returns x, because -1 has all 64 bits set.
std::int64_t Bitwise::Not(std::int64_t value) const { return Complement(value); }
std::int64_t Bitwise::Or(std::int64_t value1, std::int64_t value2) const { return BitOr(value1, value2); }
std::int64_t Bitwise::And(std::int64_t value1, std::int64_t value2) const { return BitAnd(value1, value2); }
std::int64_t Bitwise::Xor(std::int64_t value1, std::int64_t value2) const { return BitXor(value1, value2); }

// Not(0) is the largest value of the type, 18446744073709551615.
std::uint64_t Bitwise::Not(std::uint64_t value) const { return Complement(value); }
std::uint64_t Bitwise::Or(std::uint64_t value1, std::uint64_t value2) const { return BitOr(value1, value2); }
std::uint64_t Bitwise::And(std::uint64_t value1, std::uint64_t value2) const { return BitAnd(value1, value2); }
std::uint64_t Bitwise::Xor(std::uint64_t value1, std::uint64_t value2) const { return BitXor(value1, value2); }

}  // namespace Tovarix::Common::Impl
