#pragma once

#include <cstddef>

namespace platform {

// What a content file may hold. Files are written by people and tools we do not control; a file past one of
// these is reported with its place and not built, rather than run the game out of stack, memory or time.
// docs/scene-format.md lists them for content authors.
struct SceneLimits {
    // The largest content file read, in bytes.
    static constexpr std::size_t kMaxFileBytes = 8u << 20;
    // Arrays and objects inside one another in one file.
    static constexpr int kMaxJsonDepth = 100;
    // Scene objects inside one another in one load, prefab contents included.
    static constexpr int kMaxObjectDepth = 64;
    // Scene objects made by one load (a scene file, or one prefab placed by code), prefab contents included.
    static constexpr int kMaxObjects = 20000;
};

}  // namespace platform
