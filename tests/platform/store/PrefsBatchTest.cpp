/*
 * Checks that the writes made during a Prefs::Batch reach the store together or not at all. The
 * tests point the global Prefs at a local PrefsStore, write through it inside batches, then open
 * the file again to see what was really kept. A batch ends in three ways here: by leaving its
 * scope, by an exception, and by SIGKILL in a forked child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/store/Prefs.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/TempDir.h"

namespace platform {
namespace {

class PrefsBatchTest : public ::testing::Test {
protected:
    // The stores are locals of the tests, so the global pointer is cleared here too, in case a
    // test ended before its own Use(nullptr).
    void TearDown() override { Prefs::Use(nullptr); }
};

TEST_F(PrefsBatchTest, WritesOfABatchAreSeenAtOnceAndKeptTogether) {
    TempDir dir;
    const auto path = dir / "prefs.db";
    {
        PrefsStore store = PrefsStore::OpenFile(path);
        Prefs::Use(&store);
        Prefs::SetInt("CoinCount", 500);
        {
            const Prefs::Batch outer;
            Prefs::SetInt("CoinCount", 420);
            {
                const Prefs::Batch inner;
                Prefs::SetInt("Stock_Menu-3", 5);
            }
            // Reads inside the batch see its writes.
            EXPECT_EQ(Prefs::GetInt("Stock_Menu-3", 0), 5);
            Prefs::DeleteKey("Guide_First");
        }
        Prefs::Use(nullptr);
    }
    // A newly opened store has only the file to read from, so these values prove what was saved
    // and not what was in memory.
    const PrefsStore reopened = PrefsStore::OpenFile(path);
    EXPECT_EQ(reopened.GetInt("CoinCount", 0), 420);
    EXPECT_EQ(reopened.GetInt("Stock_Menu-3", 0), 5);
}

TEST_F(PrefsBatchTest, BatchEndedByAnExceptionUndoesEveryWriteInMemoryAndOnDisk) {
    TempDir dir;
    const auto path = dir / "prefs.db";
    {
        PrefsStore store = PrefsStore::OpenFile(path);
        Prefs::Use(&store);
        Prefs::SetInt("CoinCount", 500);
        Prefs::SetInt("StarCount", 2);
        Prefs::SetString("PlayDate", "yesterday");
        // Each write needs a different undo. CoinCount changes twice and must return to 500, not
        // to 585; Stock_Menu-1 is new and must vanish; PlayDate comes back after DeleteAll;
        // StarCount is written again after that and must still end at 2.
        EXPECT_THROW(
            {
                const Prefs::Batch batch;
                Prefs::SetInt("CoinCount", 585);
                Prefs::SetInt("CoinCount", 600);
                Prefs::SetInt("Stock_Menu-1", 3);
                Prefs::DeleteAll();
                Prefs::SetInt("StarCount", 3);
                throw std::runtime_error("the action failed halfway");
            },
            std::runtime_error);
        EXPECT_EQ(Prefs::GetInt("CoinCount", 0), 500);
        EXPECT_EQ(Prefs::GetInt("StarCount", 0), 2);
        EXPECT_EQ(Prefs::GetString("PlayDate", ""), "yesterday");
        EXPECT_FALSE(Prefs::HasKey("Stock_Menu-1"));
        Prefs::Use(nullptr);
    }
    const PrefsStore reopened = PrefsStore::OpenFile(path);
    EXPECT_EQ(reopened.GetInt("CoinCount", 0), 500);
    EXPECT_EQ(reopened.GetInt("StarCount", 0), 2);
    EXPECT_FALSE(reopened.HasKey("Stock_Menu-1"));
}

// Pays a reward as two keys in one batch, over and over, until killed.
[[noreturn]] void PayUntilKilled(const std::filesystem::path& path, int ready) {
    PrefsStore store = PrefsStore::OpenFile(path);
    Prefs::Use(&store);
    for (int i = 1;; ++i) {
        {
            const Prefs::Batch batch;
            Prefs::SetInt("StarCount", i);
            // Both keys come from the same i, so a torn batch shows: with 3 stars the coins must
            // be 755, and 670 would belong to batch 2.
            Prefs::SetInt("CoinCount", 500 + 85 * i);
        }
        // The byte goes out after the first batch has closed, which is why the parent may expect
        // at least one star. _exit keeps the child from running the test program's own exit
        // handlers.
        if (i == 1 && write(ready, "x", 1) != 1) _exit(3);
    }
}

TEST_F(PrefsBatchTest, KillAtAnyPointLeavesAllOfABatchOrNone) {
    for (int delayMs : {3, 11, 29, 47}) {
        TempDir dir;
        const auto path = dir / "prefs.db";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PayUntilKilled(path, fds[1]);
        }
        // With the parent's copy of the write end closed, a child that dies early makes the read
        // below return 0 instead of blocking for good.
        close(fds[1]);
        char byte = 0;
        ASSERT_EQ(read(fds[0], &byte, 1), 1);
        close(fds[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Waiting for the child's end ensures that it no longer has the store open when the parent
        // opens it.
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const PrefsStore store = PrefsStore::OpenFile(path);
        const int stars = store.GetInt("StarCount", 0);
        EXPECT_GE(stars, 1);
        EXPECT_EQ(store.GetInt("CoinCount", 0), 500 + 85 * stars) << "killed after " << delayMs << " ms";
    }
}

}  // namespace
}  // namespace platform
