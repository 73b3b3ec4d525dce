/*
 * Loads the ordered list of scene names from the manifest and translates between a name and its
 * index. An unreadable file or a wrong overall shape ends the load early with no scenes, while
 * faults in single entries are collected so that one load reports them together. A scene's index
 * is its place in the file's array, so faulty entries still take up a slot.
 */
#include "platform/scene/Manifest.h"

#include <algorithm>

#include "platform/scene/JsonFile.h"

namespace platform {
namespace {

constexpr const char* kFile = "manifest.json";

// Scene names become file names under scenes/.
bool ValidName(const std::string& name) {
    // Refusing separators keeps each accepted name directly inside the scenes folder.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

Manifest Manifest::Load(const std::filesystem::path& contentDir) {
    Manifest m;
    std::vector<SceneProblem> unreadable;
    const std::optional<nlohmann::json> json = JsonFile::Read(contentDir / kFile, kFile, unreadable);
    for (SceneProblem& p : unreadable) m.problems_.Add(std::move(p));
    if (!json) return m;

    const auto scenes = json->is_object() ? json->find("scenes") : json->end();
    if (!json->is_object() || scenes == json->end()) {
        m.problems_.Add(kFile, "", "the manifest is an object {\"scenes\": [scene names in build order]}");
        return m;
    }
    // Unknown keys are reported, but the scene list is still read.
    for (auto it = json->begin(); it != json->end(); ++it)
        if (it.key() != "scenes") m.problems_.Add(kFile, "/" + it.key(), "unknown key '" + it.key() + "'");
    if (!scenes->is_array()) {
        m.problems_.Add(kFile, "/scenes", std::string("expected array, found ") + scenes->type_name());
        return m;
    }
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const nlohmann::json& entry = (*scenes)[i];
        const std::string at = "/scenes/" + std::to_string(i);
        std::string name = entry.is_string() ? entry.get<std::string>() : "";
        if (!ValidName(name)) {
            m.problems_.Add(
                kFile, at,
                "expected a scene name (a file name under scenes/ without .json), found " + entry.dump());
            // Blanks the slot instead of dropping it: ["A", 5, "B"] becomes "A", "", "B", and B
            // keeps index 2.
            name.clear();
        } else if (m.IndexOf(name) >= 0) {
            m.problems_.Add(kFile, at,
                            "'" + name + "' is listed already, as scene " + std::to_string(m.IndexOf(name)));
        } else if (std::error_code ec;
                   !std::filesystem::is_regular_file(contentDir / "scenes" / (name + ".json"), ec)) {
            m.problems_.Add(kFile, at, "no scene file scenes/" + name + ".json");
        }
        // Repeated names and names without a scene file are stored as well; IndexOf finds the
        // first of a repeated name.
        m.scenes_.push_back(std::move(name));
    }
    return m;
}

int Manifest::IndexOf(std::string_view name) const {
    // An empty name marks an invalid entry's slot, so it must not be found as a scene.
    if (name.empty()) return -1;
    const auto it = std::find(scenes_.begin(), scenes_.end(), name);
    return it == scenes_.end() ? -1 : static_cast<int>(it - scenes_.begin());
}

std::string Manifest::NameAt(int index) const {
    // The range is checked before the cast, which would turn a negative index into a huge one.
    return index >= 0 && index < count() ? scenes_[static_cast<std::size_t>(index)] : std::string();
}

}  // namespace platform
