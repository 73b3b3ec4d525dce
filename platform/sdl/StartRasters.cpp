/*
 * Remembers which SVG rasters a scene used, and reads them back from the raster store at a later
 * start. Note writes each raster's size and path as text under the scene's key; Read parses that
 * text, loads the sprite files and asks the store for each raster by file text and size. Without a
 * current store, Read answers an empty list and Note does nothing.
 */
#include "platform/sdl/StartRasters.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "platform/sdl/FileText.h"
#include "platform/sdl/RasterStore.h"
#include "platform/sdl/TextureCache.h"

namespace platform::sdl {
namespace {

// The store's note for a scene: one line a raster, "WIDTH HEIGHT PATH".
std::string NoteKey(std::string_view scene) { return "start rasters of " + std::string(scene); }

// The whole text must be one positive number: "64x", "-5", "0", an empty text and an overflowing
// number all fail.
bool ParseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

std::vector<RasterWorker::Done> StartRasters::Read(std::string_view scene) {
    std::vector<RasterWorker::Done> read;
    const RasterStore* store = RasterStore::Current();
    if (!store) return read;
    std::istringstream note(store->Note(NoteKey(scene)));
    std::map<std::string, std::string> texts;  // each sprite's file read once
    for (std::string line; std::getline(note, line);) {
        // Only the first two spaces divide the line, so a path may hold spaces: "128 64 a b.svg"
        // gives 128, 64 and "a b.svg".
        const std::size_t a = line.find(' '), b = a == std::string::npos ? a : line.find(' ', a + 1);
        int width = 0, height = 0;
        if (b == std::string::npos || !ParseInt(std::string_view(line).substr(0, a), width) ||
            !ParseInt(std::string_view(line).substr(a + 1, b - a - 1), height))
            continue;
        std::string path = line.substr(b + 1);
        auto text = texts.find(path);
        // An unreadable file is kept as empty text, so further lines with its path are skipped
        // without another read.
        if (text == texts.end()) text = texts.emplace(path, FileText(path).value_or(std::string())).first;
        if (text->second.empty()) continue;
        SurfacePtr surface = store->Load(text->second, width, height);
        if (!surface) continue;
        // Taken before the path is moved into the result below.
        const std::string name = std::filesystem::path(path).stem().string();
        RasterWorker::Done done{{std::move(path), name, nullptr, 0, 0, width, height}, std::move(surface), {}, nullptr,
                                true, {}, {}, {}};
        // The surface is tested again after this call, and a raster left without one is dropped.
        done.look = TextureLook::Ready(done.surface, done.solid);
        if (done.surface) read.push_back(std::move(done));
    }
    return read;
}

void StartRasters::Note(std::string_view scene, const TextureCache& textures) {
    const RasterStore* store = RasterStore::Current();
    if (!store) return;
    std::string note;
    textures.ForEachSvgRaster([&note](const std::string& path, int width, int height) {
        // A line break in a path would split its entry in two when read back.
        if (path.find('\n') != std::string::npos) return;
        note += std::to_string(width) + ' ' + std::to_string(height) + ' ' + path + '\n';
    });
    store->KeepNote(NoteKey(scene), note);
}

}  // namespace platform::sdl
