#pragma once

#include <cstdint>

namespace Tovarix::Common {

// An RGBA colour with one byte per channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace Tovarix::Common
