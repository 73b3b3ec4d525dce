#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

// Rasters of SVG sprites kept on disk between runs: reading back the raw pixels of a sprite at a size
// takes a millisecond where rasterising it again can take a hundred. A raster is filed under a hash of the
// SVG text and its size, so an edited sprite is simply a new entry. Damaged or foreign files are ignored
// and made again; a folder that cannot be written only costs the speed.
class RasterStore {
public:
    explicit RasterStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The store every texture cache uses, or none (the start state: tests and tools touch no disk).
    static void Use(std::optional<std::filesystem::path> folder);
    static RasterStore* Current();
    // The user's cache folder for rasters (XDG_CACHE_HOME, else ~/.cache), or none without a home.
    static std::optional<std::filesystem::path> DefaultFolder();

    SurfacePtr Load(std::string_view svg, int width, int height) const;
    void Save(std::string_view svg, const SDL_Surface& raster) const;

    static std::uint64_t Hash(std::string_view text);

private:
    std::filesystem::path File(std::string_view svg, int width, int height) const;

    std::filesystem::path folder_;
};

}  // namespace platform::sdl
