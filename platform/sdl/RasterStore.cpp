/*
 * Reads and writes picture pixels and short notes as files in one folder, each named by the hash
 * of the text it belongs to. Load and Save must agree on the layout byte for byte: magic, two
 * 32-bit numbers in the machine's own byte order, then the rows. Both kinds of writing go through
 * Replace, while reading treats whatever does not fit as absent, so a caller simply makes the
 * picture again. One process-wide store, set by Use, is what Current hands out.
 */
#include "platform/sdl/RasterStore.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "platform/sdl/FileText.h"

namespace platform::sdl {
namespace {

// "PKR1", width, height; then width × height RGBA pixels, rows top to bottom, no padding.
constexpr std::array<char, 4> kMagic = {'P', 'K', 'R', '1'};
// Checked on both sides, so Save writes no file that Load would refuse for its size; the largest
// holds 4096 × 4096 × 4 bytes, 64 MiB of pixels.
constexpr int kMaxSide = 4096;

std::unique_ptr<RasterStore>& Installed() {
    static std::unique_ptr<RasterStore> store;
    return store;
}

}  // namespace

// Destroys the store before it, so a pointer taken earlier from Current must no longer be in use.
void RasterStore::Use(std::optional<std::filesystem::path> folder) {
    Installed() = folder ? std::make_unique<RasterStore>(std::move(*folder)) : nullptr;
}

RasterStore* RasterStore::Current() { return Installed().get(); }

std::optional<std::filesystem::path> RasterStore::DefaultFolder() {
    // An unset, empty or relative path falls through to HOME, so the folder never depends on the
    // working directory.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "pelbury-kitchen" / "rasters";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".cache" / "pelbury-kitchen" / "rasters";
    return std::nullopt;
}

std::uint64_t RasterStore::Hash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a, 64 bits
    for (const char c : text) {
        // Without the cast a signed char of 0xC3 would widen to 0xFFFFFFFFFFFFFFC3 and flip the
        // upper bits too, giving other file names for non-ASCII text.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::filesystem::path RasterStore::File(std::string_view svg, int width, int height) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.rgba", static_cast<unsigned long long>(Hash(svg)), width,
                  height);
    return folder_ / name;
}

SurfacePtr RasterStore::Load(std::string_view svg, int width, int height) const {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    std::ifstream in(File(svg, width, height), std::ios::binary);
    if (!in) return nullptr;
    std::array<char, 4> magic{};
    std::int32_t header[2] = {0, 0};
    in.read(magic.data(), magic.size());
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || magic != kMagic || header[0] != width || header[1] != height) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const auto row = static_cast<std::size_t>(width) * 4;
    auto* pixels = static_cast<char*>(surface->pixels);
    // Row by row, because the surface's pitch may be wider than the width × 4 bytes the file
    // holds.
    for (int y = 0; y < height; ++y)
        in.read(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                static_cast<std::streamsize>(row));
    // A file cut short (a crash while it was written by an older build) is not a raster.
    if (!in || in.peek() != std::char_traits<char>::eof()) return nullptr;
    return surface;
}

void RasterStore::Save(std::string_view svg, const SDL_Surface& raster) const {
    // The conversion makes a new surface, so `raster` stays untouched despite the cast; RGBA32
    // means the bytes R, G, B, A in that order on any machine.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&raster), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w > kMaxSide || rgba->h > kMaxSide) return;
    Replace(File(svg, rgba->w, rgba->h), [&](std::ostream& out) {
        const std::int32_t header[2] = {rgba->w, rgba->h};
        out.write(kMagic.data(), kMagic.size());
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        const auto row = static_cast<std::size_t>(rgba->w) * 4;
        const auto* pixels = static_cast<const char*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            out.write(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                      static_cast<std::streamsize>(row));
    });
}

std::filesystem::path RasterStore::NoteFile(std::string_view key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.note", static_cast<unsigned long long>(Hash(key)));
    return folder_ / name;
}

std::string RasterStore::Note(std::string_view key) const {
    return FileText(NoteFile(key)).value_or(std::string());
}

void RasterStore::KeepNote(std::string_view key, std::string_view text) const {
    // A missing note reads as empty, so keeping an empty text under a new key creates no file.
    if (Note(key) == text) return;
    Replace(NoteFile(key), [text](std::ostream& out) { out.write(text.data(), static_cast<std::streamsize>(text.size())); });
}

void RasterStore::Replace(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return;
    std::filesystem::path partial = file;
    // The process id keeps two running programs from writing into the same partial file, and
    // staying in the same folder lets the rename replace the old file in one step.
    partial += ".part" + std::to_string(::getpid());
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        write(out);
        if (!out) {
            out.close();
            std::filesystem::remove(partial, ec);
            return;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) std::filesystem::remove(partial, ec);
}

}  // namespace platform::sdl
