#pragma once

#include <filesystem>
#include <string>

namespace platform {

// An exclusive lock on "<store>.lock" held for as long as this object lives, so that two copies of the game
// never write one store. The kernel lets go of it when the process ends, however it ends.
class StoreLock {
public:
    enum class Result { Taken, HeldElsewhere, Unavailable };

    StoreLock() = default;
    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&& other) noexcept;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock();

    // Tries once, without waiting. On anything but Taken, `why` says what happened.
    Result Take(const std::filesystem::path& store, std::string& why);

private:
    int fd_ = -1;
};

}  // namespace platform
