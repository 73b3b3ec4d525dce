#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneProblem.h"

namespace platform {

// The prefab files of a content folder, <content>/prefabs/<Name>.json, read once and kept parsed. A name may
// have folders ("Singleton/AudioManager").
class PrefabLibrary {
public:
    struct Entry {
        std::string file;                    // "prefabs/Singleton/AudioManager.json"
        std::optional<nlohmann::json> root;  // the root object; empty when the file is unusable
        std::vector<SceneProblem> problems;  // why it is unusable
    };

    explicit PrefabLibrary(std::filesystem::path contentDir);

    // Null when there is no such prefab file, or the name reaches outside the prefab folder.
    const Entry* Find(std::string_view name);

private:
    std::filesystem::path dir_;
    std::map<std::string, std::optional<Entry>, std::less<>> entries_;
};

}  // namespace platform
