#include "platform/sdl/StartLibraries.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/sdl/RasterStore.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define KITCHEN_LISTS_LIBRARIES 1
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#endif

namespace platform::sdl::StartLibraries {
namespace {

constexpr const char* kNoteKey = "start libraries";

#if KITCHEN_LISTS_LIBRARIES
// Owned by root and writable by no one else.
bool RootsAlone(const std::filesystem::path& path, bool folder) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    const bool kind = folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
    return kind && info.st_uid == 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}
#endif

// The file `path` names, wherever links lead, when it may be loaded from a note.
std::optional<std::filesystem::path> SystemFile(const std::filesystem::path& path) {
#if KITCHEN_LISTS_LIBRARIES
    if (!path.is_absolute()) return std::nullopt;
    std::error_code ec;
    std::filesystem::path file = std::filesystem::canonical(path, ec);
    if (ec || !RootsAlone(file, false) || !RootsAlone(file.parent_path(), true)) return std::nullopt;
    return file;
#else
    (void)path;
    return std::nullopt;
#endif
}

}  // namespace

std::vector<std::string> Loaded() {
    std::vector<std::string> paths;
#if KITCHEN_LISTS_LIBRARIES
    // The program itself has no name here and the kernel's vDSO no path: neither is a file to load.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && info->dlpi_name[0] == '/')
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &paths);
#endif
    return paths;
}

void Note(const RasterStore& store, const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::string note;
    for (const std::string& path : after)
        if (path.find('\n') == std::string::npos && std::find(before.begin(), before.end(), path) == before.end())
            note += path + '\n';
    store.KeepNote(kNoteKey, note);
}

bool IsSystemFile(const std::filesystem::path& path) { return SystemFile(path).has_value(); }

int Load(const RasterStore& store) {
    int loaded = 0;
#if KITCHEN_LISTS_LIBRARIES
    std::istringstream note(store.Note(kNoteKey));
    for (std::string line; std::getline(note, line);) {
        // Bound now, so that no relocation is left for the renderer's thread; local, so that nothing
        // changes which library a later one binds to. Kept for the run: the renderer uses it.
        if (const auto file = SystemFile(line); file && dlopen(file->c_str(), RTLD_NOW | RTLD_LOCAL)) ++loaded;
    }
#else
    (void)store;
#endif
    return loaded;
}

}  // namespace platform::sdl::StartLibraries
