#pragma once

#include <cstdint>

#include "framework/common/api/IMathematical.h"

namespace Tovarix::Common::Impl {

// Integers wrap on overflow and a zero divisor gives 0, so no operation can fault;
// floating point follows IEEE (a zero divisor gives an infinity or NaN).
class Mathematical final : public Api::IMathematical<> {
public:
    std::int32_t Add(std::int32_t value1, std::int32_t value2) const override;
    std::int32_t Subtract(std::int32_t value1, std::int32_t value2) const override;
    std::int32_t Multiply(std::int32_t value1, std::int32_t value2) const override;
    std::int32_t Divide(std::int32_t value1, std::int32_t value2) const override;

    float Add(float value1, float value2) const override;
    float Subtract(float value1, float value2) const override;
    float Multiply(float value1, float value2) const override;
    float Divide(float value1, float value2) const override;

    double Add(double value1, double value2) const override;
    double Subtract(double value1, double value2) const override;
    double Multiply(double value1, double value2) const override;
    double Divide(double value1, double value2) const override;

    std::uint8_t Add(std::uint8_t value1, std::uint8_t value2) const override;
    std::uint8_t Subtract(std::uint8_t value1, std::uint8_t value2) const override;
    std::uint8_t Multiply(std::uint8_t value1, std::uint8_t value2) const override;
    std::uint8_t Divide(std::uint8_t value1, std::uint8_t value2) const override;
};

}  // namespace Tovarix::Common::Impl
