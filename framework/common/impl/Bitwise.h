/*
 * Declares the concrete class behind IBitwise<>, with one Not, Or, And and Xor for each supported
 * type. It has no data members, so a single object can be shared by many callers.
 */
#pragma once

#include <cstdint>

#include "framework/common/api/IBitwise.h"

namespace Tovarix::Common::Impl {

// Each type listed in IBitwise<> brings four pure virtual methods; adding a type there leaves this
// class abstract until matching overrides are added here.
class Bitwise final : public Api::IBitwise<> {
public:
    // The static type of the arguments selects the overload, and both operands must agree: a
    // uint8_t paired with an int32_t is ambiguous and does not compile without a cast.
    bool Not(bool value) const override;
    bool Or(bool value1, bool value2) const override;
    bool And(bool value1, bool value2) const override;
    bool Xor(bool value1, bool value2) const override;

    // Returns the narrow type, unlike the built-in operators, which would hand back an int.
    std::uint8_t Not(std::uint8_t value) const override;
    std::uint8_t Or(std::uint8_t value1, std::uint8_t value2) const override;
    std::uint8_t And(std::uint8_t value1, std::uint8_t value2) const override;
    std::uint8_t Xor(std::uint8_t value1, std::uint8_t value2) const override;

    std::int8_t Not(std::int8_t value) const override;
    std::int8_t Or(std::int8_t value1, std::int8_t value2) const override;
    std::int8_t And(std::int8_t value1, std::int8_t value2) const override;
    std::int8_t Xor(std::int8_t value1, std::int8_t value2) const override;

    // Plain int literals resolve to this group where int32_t is int.
    std::int32_t Not(std::int32_t value) const override;
    std::int32_t Or(std::int32_t value1, std::int32_t value2) const override;
    std::int32_t And(std::int32_t value1, std::int32_t value2) const override;
    std::int32_t Xor(std::int32_t value1, std::int32_t value2) const override;

    std::uint32_t Not(std::uint32_t value) const override;
    std::uint32_t Or(std::uint32_t value1, std::uint32_t value2) const override;
    std::uint32_t And(std::uint32_t value1, std::uint32_t value2) const override;
    std::uint32_t Xor(std::uint32_t value1, std::uint32_t value2) const override;

    std::int64_t Not(std::int64_t value) const override;
    std::int64_t Or(std::int64_t value1, std::int64_t value2) const override;
    std::int64_t And(std::int64_t value1, std::int64_t value2) const override;
    std::int64_t Xor(std::int64_t value1, std::int64_t value2) const override;

    std::uint64_t Not(std::uint64_t value) const override;
    std::uint64_t Or(std::uint64_t value1, std::uint64_t value2) const override;
    std::uint64_t And(std::uint64_t value1, std::uint64_t value2) const override;
    std::uint64_t Xor(std::uint64_t value1, std::uint64_t value2) const override;
};

}  // namespace Tovarix::Common::Impl
