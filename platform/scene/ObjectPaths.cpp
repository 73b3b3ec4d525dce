#include "platform/scene/ObjectPaths.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::string_view PathBelow(std::string_view root, std::string_view full) {
    if (root.empty()) return full;
    return full.size() == root.size() ? "." : full.substr(root.size() + 1);
}

std::string_view ObjectPaths::Add(std::string_view parent, std::string_view name) {
    const std::size_t size = parent.empty() ? name.size() : parent.size() + 1 + name.size();
    if (size > left_) {
        // A path longer than a block gets a block of its own size.
        const std::size_t block = std::max(kBlockSize, size);
        blocks_.push_back(std::unique_ptr<char[]>(new char[block]));  // written before it is read
        end_ = blocks_.back().get();
        left_ = block;
    }
    char* const start = end_;
    if (!parent.empty()) {
        std::memcpy(end_, parent.data(), parent.size());
        end_ += parent.size();
        *end_++ = '/';
    }
    std::memcpy(end_, name.data(), name.size());
    end_ += name.size();
    left_ -= size;
    return {start, size};
}

}  // namespace platform
