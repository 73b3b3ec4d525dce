// The asset header readers: PNG and SVG sizes, WAV lengths, from any bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/scene/ImageInfo.h"
#include "platform/scene/WavInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const platform::ImageInfo png = platform::ImageInfo::FromPng(bytes);
    const platform::ImageInfo svg = platform::ImageInfo::FromSvg(bytes);
    // A size that was read is a real one.
    if (png && (png.width <= 0 || png.height <= 0)) __builtin_trap();
    if (svg && (svg.width <= 0 || svg.height <= 0)) __builtin_trap();
    std::istringstream in{std::string(bytes)};
    const platform::WavInfo wav = platform::WavInfo::Read(in);
    if (wav && !(std::isfinite(wav.seconds) && wav.seconds >= 0)) __builtin_trap();
    return 0;
}
