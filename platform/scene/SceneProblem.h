#pragma once

#include <string>

namespace platform {

// One thing wrong with a content file: which file, where in it (a JSON pointer, empty for the whole file)
// and what.
struct SceneProblem {
    std::string file;
    std::string jsonPath;
    std::string reason;

    // "scenes/Home.json: /objects/2/components/0/fields/levelName: expected string, found number 3"
    std::string Line() const { return file + ": " + (jsonPath.empty() ? "" : jsonPath + ": ") + reason; }
    friend bool operator==(const SceneProblem&, const SceneProblem&) = default;
};

}  // namespace platform
