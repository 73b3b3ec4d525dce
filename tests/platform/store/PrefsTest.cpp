/*
 * Checks the static Prefs calls against a PrefsStore kept in memory. The installed store is state
 * shared by the whole program, so a test puts its own in with Prefs::Use and the fixture takes it
 * out afterwards. The first test writes on one side and reads on the other, in both directions;
 * the second runs its calls before any store is installed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsStore.h"

namespace platform {
namespace {

class PrefsFacade : public ::testing::Test {
protected:
    // The installed stores are locals of the test bodies and are gone by now, so the pointer has
    // to be dropped before another test calls Prefs.
    void TearDown() override { Prefs::Use(nullptr); }
};

TEST_F(PrefsFacade, ForwardsEveryCallToTheInstalledStore) {
    PrefsStore store = PrefsStore::InMemory();
    Prefs::Use(&store);

    Prefs::SetInt("CoinCount", 700);
    Prefs::SetFloat("BGMVolume", 0.5f);
    Prefs::SetString("PlayDate", "today");
    EXPECT_EQ(store.GetInt("CoinCount", 0), 700);
    EXPECT_EQ(store.GetFloat("BGMVolume", 0.0f), 0.5f);
    EXPECT_EQ(store.GetString("PlayDate", ""), "today");

    store.SetInt("StarCount", 3);
    EXPECT_EQ(Prefs::GetInt("StarCount", 0), 3);
    EXPECT_EQ(Prefs::GetFloat("BGMVolume", 0.0f), 0.5f);
    EXPECT_EQ(Prefs::GetString("PlayDate", ""), "today");
    // The key holds an int, so reading it as a string gives the default and not "3".
    EXPECT_EQ(Prefs::GetString("StarCount", "none"), "none");
    EXPECT_TRUE(Prefs::HasKey("StarCount"));

    Prefs::DeleteKey("StarCount");
    EXPECT_FALSE(store.HasKey("StarCount"));
    EXPECT_TRUE(store.HasKey("CoinCount"));
    Prefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("CoinCount"));
    EXPECT_FALSE(store.HasKey("PlayDate"));
}

TEST_F(PrefsFacade, WithoutAStoreReadsAnswerTheDefaultAndEachWriteLogsOneError) {
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"SetInt", [] { Prefs::SetInt("CoinCount", 1); }},
        {"SetFloat", [] { Prefs::SetFloat("CoinCount", 1.0f); }},
        {"SetString", [] { Prefs::SetString("CoinCount", "1"); }},
        {"DeleteKey", [] { Prefs::DeleteKey("CoinCount"); }},
        {"DeleteAll", [] { Prefs::DeleteAll(); }},
    };
    for (const auto& [name, write] : writes) {
        // Built anew for each write, so that the count below belongs to one call.
        LogCapture log;
        write();
        // Stops the test on a wrong count, because the next check may read Lines()[0].
        ASSERT_EQ(log.Lines().size(), 1u) << name;
        EXPECT_TRUE(log.Contains(std::string("Prefs::") + name)) << log.Lines()[0];
    }
    EXPECT_EQ(Prefs::GetInt("CoinCount", 500), 500);
    EXPECT_EQ(Prefs::GetFloat("CoinCount", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("CoinCount", "x"), "x");
    EXPECT_FALSE(Prefs::HasKey("CoinCount"));

    // Nothing was kept back to be written later.
    PrefsStore store = PrefsStore::InMemory();
    Prefs::Use(&store);
    EXPECT_FALSE(Prefs::HasKey("CoinCount"));
}

}  // namespace
}  // namespace platform
