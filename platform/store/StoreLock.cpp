/*
 * Guards a store with an exclusive flock on a ".lock" file beside it. The open descriptor is the
 * lock: moving hands it on and leaves -1 behind, closing it lets go, and the lock file itself
 * stays on disk.
 */
#include "platform/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) close(fd_);
}

StoreLock::Result StoreLock::Take(const std::filesystem::path& store, std::string& why) {
    const std::string path = store.string() + ".lock";
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, and the lock with
    // it.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = "cannot create " + path + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) {
            why = "another copy of the game holds " + path;
            return Result::HeldElsewhere;
        }
        why = "cannot lock " + path + ": " + std::strerror(error);
        return Result::Unavailable;
    }
    // An earlier lock is let go only once the new one is held, so a failed Take leaves it in
    // place.
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
    return Result::Taken;
}

}  // namespace platform
