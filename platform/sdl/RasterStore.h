#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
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

    // A short text kept beside the rasters under a hash of `key` (what a start drew first, see
    // StartRasters); empty when there is none.
    std::string Note(std::string_view key) const;
    // Keeps `text` as the note of `key`, unless the note says so already.
    void KeepNote(std::string_view key, std::string_view text) const;

    static std::uint64_t Hash(std::string_view text);

private:
    std::filesystem::path File(std::string_view svg, int width, int height) const;
    std::filesystem::path NoteFile(std::string_view key) const;
    // Writes `file` aside and renames it into place, so a reader never sees half a file; nothing is
    // written when `write` leaves the stream failed or the folder cannot be written.
    static void Replace(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write);

    std::filesystem::path folder_;
};

}  // namespace platform::sdl
