#pragma once

#include <cstdint>

#include "framework/common/Color32.h"
#include "platform/core/StdCompat.h"

// A 32-bit integer seen as four bytes, Byte1 the least significant, or as an RGBA colour
// (red = Byte1 ... alpha = Byte4). Shifts instead of a union keep the byte order independent
// of the machine and the code free of type punning.
class Int32Converter {
public:
    constexpr Int32Converter(std::int32_t value = 0) : _bits(platform::BitCast<std::uint32_t>(value)) {}
    constexpr Int32Converter(std::uint8_t byte1, std::uint8_t byte2, std::uint8_t byte3, std::uint8_t byte4)
        : _bits(Pack(byte1, byte2, byte3, byte4)) {}
    constexpr Int32Converter(Tovarix::Common::Color32 colour)
        : _bits(Pack(colour.r, colour.g, colour.b, colour.a)) {}

    constexpr operator std::int32_t() const { return Value(); }
    constexpr operator Tovarix::Common::Color32() const { return {Byte1(), Byte2(), Byte3(), Byte4()}; }

    constexpr std::int32_t Value() const { return platform::BitCast<std::int32_t>(_bits); }
    constexpr std::uint8_t Byte1() const { return Byte(0); }
    constexpr std::uint8_t Byte2() const { return Byte(1); }
    constexpr std::uint8_t Byte3() const { return Byte(2); }
    constexpr std::uint8_t Byte4() const { return Byte(3); }

    constexpr void SetValue(std::int32_t value) { _bits = platform::BitCast<std::uint32_t>(value); }
    constexpr void SetByte1(std::uint8_t value) { SetByte(0, value); }
    constexpr void SetByte2(std::uint8_t value) { SetByte(1, value); }
    constexpr void SetByte3(std::uint8_t value) { SetByte(2, value); }
    constexpr void SetByte4(std::uint8_t value) { SetByte(3, value); }

private:
    static constexpr std::uint32_t Pack(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4) {
        return std::uint32_t{b1} | std::uint32_t{b2} << 8 | std::uint32_t{b3} << 16 | std::uint32_t{b4} << 24;
    }
    constexpr std::uint8_t Byte(int index) const { return static_cast<std::uint8_t>(_bits >> (8 * index)); }
    constexpr void SetByte(int index, std::uint8_t value) {
        const int shift = 8 * index;
        _bits = (_bits & ~(std::uint32_t{0xFF} << shift)) | std::uint32_t{value} << shift;
    }

    std::uint32_t _bits;
};
