/*
 * Builds a path without creating the file: process 42 asking for scene.json gets
 * kitchen-fuzz-42-scene.json, in /dev/shm or else the temporary directory.
 */
#include "fuzz/FuzzScratch.h"

#include <unistd.h>

#include <string>

namespace fuzz {

std::filesystem::path ScratchPath(const char* name) {
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path dir =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    return dir / ("kitchen-fuzz-" + std::to_string(getpid()) + "-" + name);
}

}  // namespace fuzz
