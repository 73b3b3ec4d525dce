/*
 * Covers a store file that this PrefsStore may not write, either because another instance holds it
 * or because permissions forbid it. In both cases the store must start from the saved values, say
 * so in one log line, answer later writes from memory and leave the file as it was. The permission
 * test runs its checks in a forked child and gets the result back as an exit status.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(PrefsSharing, SecondCopyOnOneStoreSaysSoAndPlaysOnInMemoryWithoutLosingTheFirstOnesWrites) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    PrefsStore first = PrefsStore::OpenFile(path);
    ASSERT_TRUE(first.SetInt("CoinCount", 600));
    ASSERT_TRUE(first.SetInt("StarCount", 2));

    LogCapture log;
    PrefsStore second = PrefsStore::OpenFile(path);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("another copy of the game holds")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("goes on in memory from the progress stored there")) << log.Lines()[0];
    EXPECT_FALSE(second.Saving());
    EXPECT_EQ(second.GetInt("CoinCount", 0), 600);

    // The second copy's purchase stays its own; the first copy's payout is what the file keeps.
    EXPECT_TRUE(second.SetInt("CoinCount", 580));
    // The first store writes after the second, and the file must end with 685: 600 plus its own
    // payout, untouched by the 580.
    EXPECT_TRUE(first.SetInt("CoinCount", 685));
    EXPECT_EQ(log.Lines().size(), 1u);
    // Assigning an in-memory store destroys the file-backed one, so the file is free again and the
    // open below can be a saving one.
    second = PrefsStore::InMemory();
    first = PrefsStore::InMemory();

    const PrefsStore after = PrefsStore::OpenFile(path);
    EXPECT_TRUE(after.Saving());
    EXPECT_EQ(after.GetInt("CoinCount", 0), 685);
    EXPECT_EQ(after.GetInt("StarCount", 0), 2);
}

// Runs `body` where write permission is really missing: as root, in a child that gives up root first.
template <class Body>
void WithoutWriteAccess(const TempDir& dir, const fs::path& path, Body body) {
    chmod(dir.Path().c_str(), 0555);
    chmod(path.c_str(), 0444);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to change first, since after setuid the process lacks the right to change
        // it. Status 90 stays apart from the numbers the checks return.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        // A failed expectation in the child would not reach the parent's test result, so the body
        // returns 0 or the number of the failed check.
        _exit(body());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    chmod(dir.Path().c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "check " << WEXITSTATUS(status) << " failed in the child";
}

TEST(PrefsSharing, StoreThatCannotBeWrittenSaysSoOnceAndPlaysOnFromTheStoredState) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    {
        PrefsStore store = PrefsStore::OpenFile(path);
        store.SetInt("CoinCount", 740);
        store.SetInt("Stock_Menu-2", 6);
    }
    // Without this file the child would have to create it, in a directory that then refuses new
    // entries.
    fs::remove(dir / "prefs.db.lock");
    chmod(dir.Path().c_str(), 0755);
    WithoutWriteAccess(dir, path, [&] {
        LogCapture log;
        PrefsStore store = PrefsStore::OpenFile(path);
        if (store.Saving()) return 1;
        if (store.GetInt("CoinCount", 0) != 740 || store.GetInt("Stock_Menu-2", 0) != 6) return 2;
        // A purchase works for the rest of the run.
        store.SetInt("CoinCount", 720);
        store.SetInt("Stock_Menu-2", 11);
        if (store.GetInt("CoinCount", 0) != 720 || store.GetInt("Stock_Menu-2", 0) != 11) return 3;
        // Counted after both purchases, so a store that logged again for each write would fail
        // here.
        if (log.Lines().size() != 1 || !log.Contains("cannot be written")) return 4;
        if (!log.Contains("nothing is saved until the next start")) return 5;
        return 0;
    });
    const PrefsStore reopened = PrefsStore::OpenFile(path);
    EXPECT_EQ(reopened.GetInt("CoinCount", 0), 740);
}

}  // namespace
}  // namespace platform
