/*
 * Finds prefab files by name and caches each outcome, failures included, so a name reaches the
 * disk once at most. Find returns a pointer into the map; entries are never erased, so it stays
 * valid as long as the library.
 */
#include "platform/scene/PrefabLibrary.h"

#include "platform/scene/JsonFile.h"

namespace platform {
namespace {

// Prefab names come from content files; they name files under prefabs/ and nothing else.
bool ValidName(std::string_view name) {
    if (name.empty() || name.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        // With no slash left, slash is npos and the oversized length is cut at the end of the
        // name. "a//b" fails on its empty middle part.
        const std::string_view part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

}  // namespace

PrefabLibrary::PrefabLibrary(std::filesystem::path contentDir) : dir_(std::move(contentDir)) {}

const PrefabLibrary::Entry* PrefabLibrary::Find(std::string_view name) {
    if (const auto it = entries_.find(name); it != entries_.end()) return it->second ? &*it->second : nullptr;
    // Made before the checks, so a rejected name leaves an empty slot that answers the next call.
    std::optional<Entry>& slot = entries_[std::string(name)];
    const std::string relative = "prefabs/" + std::string(name) + ".json";
    const std::filesystem::path path = dir_ / relative;
    std::error_code ec;
    if (!ValidName(name) || !std::filesystem::is_regular_file(path, ec)) return nullptr;
    Entry& entry = slot.emplace();
    entry.file = relative;
    entry.root = JsonFile::Read(path, relative, entry.problems);
    if (entry.root && !entry.root->is_object()) {
        entry.problems.push_back({relative, "", "a prefab file holds one object, the prefab's root"});
        entry.root.reset();
    }
    return &entry;
}

}  // namespace platform
