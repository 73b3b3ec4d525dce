#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/store/PrefsStore.h"
#include "platform/store/TempDir.h"

namespace platform {
namespace {

// Writes keys until killed and reports each write that returned through the pipe.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& path, int report) {
    PrefsStore store = PrefsStore::OpenFile(path);
    for (int i = 0; i < 1'000'000; ++i) {
        if (!store.SetInt("key" + std::to_string(i), i) || !store.SetInt("last", i)) _exit(2);
        if (write(report, &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(0);
}

TEST(PrefsStoreDurability, EveryWriteThatReturnedSurvivesSigkill) {
    TempDir dir;
    const std::filesystem::path path = dir / "prefs.db";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        WriteUntilKilled(path, pipeFds[1]);
    }
    close(pipeFds[1]);

    long bytes = 0;
    char buffer[4096];
    const auto readSome = [&](int timeoutMs) {
        pollfd fd{pipeFds[0], POLLIN, 0};
        if (poll(&fd, 1, timeoutMs) <= 0) return false;
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0) bytes += n;
        return n > 0;
    };
    // Kill once a good number of writes have returned, however slow the machine: the child is then busy
    // with the next one. The deadline only ends a child that cannot write at all.
    constexpr long kWritesBeforeKill = 50;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (bytes < kWritesBeforeKill * static_cast<long>(sizeof(int)) && std::chrono::steady_clock::now() < deadline) {
        readSome(1000);
    }
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Reports written before the kill are still in the pipe.
    while (readSome(1000)) {
    }
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with status " << status;

    const int reported = static_cast<int>(bytes / static_cast<long>(sizeof(int)));
    ASSERT_GT(reported, 0) << "the child returned from no write before it was killed";
    const PrefsStore store = PrefsStore::OpenFile(path);
    int missing = 0;
    for (int i = 0; i < reported; ++i) missing += store.GetInt("key" + std::to_string(i), -1) != i;
    EXPECT_EQ(missing, 0) << "of " << reported << " reported writes";
    EXPECT_GE(store.GetInt("last", -1), reported - 1);
}

}  // namespace
}  // namespace platform
