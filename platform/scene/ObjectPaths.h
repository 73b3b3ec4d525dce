#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// The paths of the objects one load builds ("Canvas/BookArea/Cover"), each written once into blocks that
// never move, so the readers and prefab instances of the load keep them as views: a book of five hundred
// objects makes a handful of blocks instead of a string per object and per file that knows it.
// The path of an object below `root` (an object of the same load) as the file that built it spells it: "."
// for `root` itself, everything after "root/" for an object under it; `full` itself when there is no root.
std::string_view PathBelow(std::string_view root, std::string_view full);

class ObjectPaths {
public:
    // "parent/name", or `name` alone at the top of the load.
    std::string_view Add(std::string_view parent, std::string_view name);

private:
    static constexpr std::size_t kBlockSize = 16 * 1024;

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t left_ = 0;  // room at the end of the last block
    char* end_ = nullptr;   // where the next path goes
};

}  // namespace platform
