#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::sdl {

class RasterStore;

// The shared libraries a window's start loads by itself: its renderer's GL driver and all it pulls in
// (under Mesa 30 libraries, 25-30 ms of loading and relocating on the main thread, most of the renderer's
// making). They are noted in the raster store, and the next start loads them on a thread of its own while
// the main thread starts SDL's video, so that the renderer finds them loaded. Only system libraries are
// loaded from the note. Where the system cannot list what is loaded, nothing is noted or loaded.
namespace StartLibraries {

// The libraries loaded now, by absolute path, in the order they were loaded.
std::vector<std::string> Loaded();

// Notes in `store` the libraries of `after` that `before` lacks (two lists of Loaded), as what a start
// loads.
void Note(const RasterStore& store, const std::vector<std::string>& before, const std::vector<std::string>& after);

// Loads the libraries `store` notes, on the calling thread, and answers how many it loaded. Only a
// system library is: an absolute path to a file owned by root, in a folder owned by root, neither
// writable by anyone else (a note is no way to make the game run code of a user's). Any other line is
// skipped, as is a library that fails to load (a driver since removed): that costs only the try.
int Load(const RasterStore& store);

// Whether `path` may be loaded from a note (see Load).
bool IsSystemFile(const std::filesystem::path& path);

}  // namespace StartLibraries

}  // namespace platform::sdl
