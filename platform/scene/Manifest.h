#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ProblemList.h"

namespace platform {

// The build manifest, <content>/manifest.json: {"scenes": ["Boot", "Home", ...]}. A scene's build index is
// its position in the list; its file is <content>/scenes/<Name>.json.
class Manifest {
public:
    // Problems (missing or malformed file, bad entries, listed scenes without a file) are logged and kept.
    // A bad entry keeps its place, so the indices of the others do not move, but cannot be loaded.
    static Manifest Load(const std::filesystem::path& contentDir);

    int count() const { return static_cast<int>(scenes_.size()); }
    // -1 when the name is not listed.
    int IndexOf(std::string_view name) const;
    // Empty for an index out of range or a bad entry.
    std::string NameAt(int index) const;
    const ProblemList& problems() const { return problems_; }

private:
    std::vector<std::string> scenes_;
    ProblemList problems_;
};

}  // namespace platform
