#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/SceneProblem.h"

namespace platform {

// Reads a content file as JSON. `//` and `/* */` comments are allowed, since people write these files by
// hand.
class JsonFile {
public:
    // Nothing when the file cannot be read or parsed; the reason (with line and column for a syntax
    // error) is appended to `problems` under the name `file`, without logging.
    static std::optional<nlohmann::json> Read(const std::filesystem::path& path, const std::string& file,
                                              std::vector<SceneProblem>& problems);
};

}  // namespace platform
