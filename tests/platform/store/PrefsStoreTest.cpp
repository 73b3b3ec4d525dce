/*
 * Exercises PrefsStore on real database files: typed reads, values kept across a reopen, deletion,
 * failed commits, damaged files and the default path. The usual course is to write through one
 * store, let it go out of scope, change the file behind its back if the case needs it, and open
 * the path again to see what is left. Raw SQL and byte edits produce the states the store would
 * not write itself. LogCapture is created just before the step whose messages are counted, since
 * the number of lines is part of what is promised.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Defaults no stored value below equals, so a default answer cannot pass for a stored one.
constexpr int kNoInt = 42424242;
constexpr float kNoFloat = -4242.5f;
constexpr std::string_view kNoString = "<absent>";

void Store(PrefsStore& store, const std::string& key, const PrefValue& value) {
    // The type held by the variant picks the setter at compile time. A plain `if` would not build,
    // because every branch would then have to accept every type.
    const bool ok = std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                return store.SetInt(key, v);
            else if constexpr (std::is_same_v<T, float>)
                return store.SetFloat(key, v);
            else
                return store.SetString(key, v);
        },
        value);
    EXPECT_TRUE(ok) << key;
}

// The value must come back under its own type only.
void ExpectHolds(const PrefsStore& store, const std::string& key, const PrefValue& value) {
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_TRUE(store.HasKey(key));
    // get_if gives null for a type the variant does not hold, so one pointer is set and the other
    // two getters must return their defaults. For the int 5 that means 5, -4242.5 and "<absent>".
    const int* i = std::get_if<int>(&value);
    const float* f = std::get_if<float>(&value);
    const std::string* s = std::get_if<std::string>(&value);
    EXPECT_EQ(store.GetInt(key, kNoInt), i ? *i : kNoInt);
    const float got = store.GetFloat(key, kNoFloat);
    // NaN is unequal even to itself, so EXPECT_EQ would reject a value that was kept correctly.
    if (f && std::isnan(*f)) {
        EXPECT_TRUE(std::isnan(got));
    } else {
        EXPECT_EQ(got, f ? *f : kNoFloat);
    }
    EXPECT_EQ(store.GetString(key, kNoString), s ? *s : std::string(kNoString));
}

// A file that is missing or cannot be opened reads as an empty string, so callers that need real
// content must check for that.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// are written out before the caller goes on.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Works through a connection of its own, so a test can change the database even while a store has
// it open. On success `error` stays null, which sqlite3_free accepts.
void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The copies come in whatever order the directory lists them, so a caller comparing several has to
// sort.
std::vector<fs::path> CorruptCopies(const TempDir& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) found.push_back(entry.path());
    }
    return found;
}

TEST(PrefsStoreValues, ReadsAnswerTheStoredValueOnlyForItsOwnType) {
    PrefsStore store = PrefsStore::InMemory();
    Store(store, "CoinCount", 1234);
    Store(store, "BGMVolume", 0.25f);
    Store(store, "PlayDate", "2024-05-01"s);
    // One key is stored first as an int, then as a string. The int must be gone afterwards:
    // ExpectHolds wants GetInt to give its default for it.
    Store(store, "retyped", 5);
    Store(store, "retyped", "now a string"s);

    const std::vector<std::pair<std::string, PrefValue>> cases = {
        {"CoinCount", 1234}, {"BGMVolume", 0.25f}, {"PlayDate", "2024-05-01"s}, {"retyped", "now a string"s}};
    for (const auto& [key, value] : cases) ExpectHolds(store, key, value);

    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.GetInt("absent", 7), 7);
    EXPECT_EQ(store.GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("absent", "fallback"), "fallback");
}

TEST(PrefsStoreValues, EveryValueAndKeySurvivesReopen) {
    TempDir dir;
    // Neither "deep" nor "er" exists yet, so opening the store has to create both.
    const fs::path path = dir / "deep/er/prefs.db";
    // These are values and keys that a careless encoding would lose: the limits of int, infinity
    // and NaN, a very long text, quotes that would end an SQL string, an empty key and embedded
    // zero bytes. The s suffix matters for the last, as "nul\0key" without it would stop after
    // "nul".
    const std::vector<std::pair<std::string, PrefValue>> values = {
        {"CoinCount", 500},
        {"lowest", INT_MIN},
        {"highest", INT_MAX},
        {"BGMVolume", 0.1f},
        {"infinite", std::numeric_limits<float>::infinity()},
        {"not a number", std::numeric_limits<float>::quiet_NaN()},
        {"PlayDate", "05/01/2024 10:00:00"s},
        {"empty", ""s},
        {"long", std::string(100000, 'x')},
        {"ключ ü", "ünïcødé 🍳"s},
        {"x'); DROP TABLE prefs; --", "quoted\"'"s},
        {"", 7},
        {"nul\0key"s, "nul\0value"s},
        {"retyped", 3.5f},
    };
    {
        PrefsStore store = PrefsStore::OpenFile(path);
        // The loop below stores 3.5f under this key, so the file must keep the later type as well
        // as the later value.
        Store(store, "retyped", "first a string"s);
        for (const auto& [key, value] : values) Store(store, key, value);
    }
    LogCapture log;
    const PrefsStore reopened = PrefsStore::OpenFile(path);
    for (const auto& [key, value] : values) ExpectHolds(reopened, key, value);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PrefsStoreDelete, DeleteKeyRemovesOneKeyAndDeleteAllEveryKeyForGood) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    {
        PrefsStore store = PrefsStore::OpenFile(path);
        Store(store, "Stock_Pizza-1", 3);
        Store(store, "Stock_Pizza-2", 4);
        Store(store, "PlayDate", "today"s);
        EXPECT_TRUE(store.DeleteKey("Stock_Pizza-1"));
        // Deleting a key that was never there counts as success.
        EXPECT_TRUE(store.DeleteKey("never stored"));
        EXPECT_FALSE(store.HasKey("Stock_Pizza-1"));
        EXPECT_EQ(store.GetInt("Stock_Pizza-1", -1), -1);
    }
    {
        // Each new scope reads the file afresh, so the deletions are shown to have reached the
        // disk and not just the memory of the store that made them.
        PrefsStore store = PrefsStore::OpenFile(path);
        EXPECT_FALSE(store.HasKey("Stock_Pizza-1"));
        ExpectHolds(store, "Stock_Pizza-2", 4);
        ExpectHolds(store, "PlayDate", "today"s);
        EXPECT_TRUE(store.DeleteAll());
        EXPECT_FALSE(store.HasKey("Stock_Pizza-2"));
        EXPECT_FALSE(store.HasKey("PlayDate"));
        Store(store, "after", 1);
    }
    const PrefsStore store = PrefsStore::OpenFile(path);
    EXPECT_FALSE(store.HasKey("Stock_Pizza-2"));
    EXPECT_FALSE(store.HasKey("PlayDate"));
    ExpectHolds(store, "after", 1);
}

TEST(PrefsStoreWrites, WriteThatCannotBeCommittedIsReportedOnceAndTheGameGoesOnInMemory) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    PrefsStore store = PrefsStore::OpenFile(path);
    Store(store, "CoinCount", 500);
    Store(store, "StarCount", 1);
    // The triggers make each insert and delete on the table fail while reads still work. Their
    // text, "disk says no", becomes SQLite's error message, which the log line must quote.
    RunSql(
        path,
        "CREATE TRIGGER refuse_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk says no'); END;"
        "CREATE TRIGGER refuse_delete BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'disk says no'); "
        "END;");

    LogCapture log;
    // Only the write that hits the failure returns false. It ends saving, and the calls after it
    // succeed because they change memory alone.
    EXPECT_FALSE(store.SetInt("CoinCount", 600));
    EXPECT_FALSE(store.Saving());
    // Later changes are kept in memory without another word.
    EXPECT_TRUE(store.DeleteKey("StarCount"));
    EXPECT_TRUE(store.SetString("PlayDate", "today"));
    ExpectHolds(store, "CoinCount", 600);
    ExpectHolds(store, "PlayDate", "today"s);
    EXPECT_FALSE(store.HasKey("StarCount"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("could not save \"CoinCount\" (disk says no)")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains(path.string())) << log.Lines()[0];

    // The file-backed store is dropped before the reopen. The file must still hold the state
    // before the failure: 500 coins, and the StarCount that was deleted in memory only.
    store = PrefsStore::InMemory();
    const PrefsStore reopened = PrefsStore::OpenFile(path);
    ExpectHolds(reopened, "CoinCount", 500);
    ExpectHolds(reopened, "StarCount", 1);
}

// The browser build copies the file to lasting storage when it hears of a commit, so the file must
// already hold the write by then, and a write that failed must stay silent.
TEST(PrefsStoreWrites, CommitListenerHearsEachCommittedWriteWithTheFileAlreadyHoldingIt) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    PrefsStore store = PrefsStore::OpenFile(path);
    std::vector<int> coinsOnFile;
    // The listener opens the file a second time while `store` still has it and notes the coins
    // found there. -1 stands for a missing key, which is what the deletion should leave.
    store.OnCommitted([&] { coinsOnFile.push_back(PrefsStore::OpenFile(path).GetInt("CoinCount", -1)); });

    EXPECT_TRUE(store.SetInt("CoinCount", 500));
    EXPECT_TRUE(store.SetInt("CoinCount", 650));
    EXPECT_TRUE(store.DeleteKey("CoinCount"));
    EXPECT_EQ(coinsOnFile, (std::vector<int>{500, 650, -1}));

    RunSql(path, "CREATE TRIGGER refuse_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
    LogCapture log;
    EXPECT_FALSE(store.SetInt("CoinCount", 700));
    // Still three entries: the refused write did not call the listener.
    EXPECT_EQ(coinsOnFile.size(), 3u);
}

// One way to spoil a store: `make` leaves an unusable file at the given path, and `name` labels
// the case in a failure message.
struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void ExpectMovedAsideAndFresh(const TempDir& dir, const BadFile& bad) {
    SCOPED_TRACE(bad.name);
    const fs::path path = dir / "prefs.db";
    bad.make(path);
    // Taken before the store sees the file, as the reference for the moved copy. The check for
    // emptiness matters because a missing file would also read as an empty string.
    const std::string original = ReadBytes(path);
    ASSERT_FALSE(original.empty());

    LogCapture log;
    {
        PrefsStore store = PrefsStore::OpenFile(path);
        EXPECT_FALSE(store.HasKey("CoinCount"));
        Store(store, "fresh", 1);
    }

    const std::vector<fs::path> copies = CorruptCopies(dir);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(ReadBytes(copies[0]) == original) << "the moved copy differs from the original file";
    ASSERT_EQ(log.Lines().size(), 1u);
    // The space is needed because the copy's path begins with the original path. Without it, the
    // name of the copy alone would satisfy this check.
    EXPECT_NE(log.Lines()[0].find(path.string() + " "), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(copies[0].string()), std::string::npos) << log.Lines()[0];

    // The new file is a working store of its own.
    const PrefsStore reopened = PrefsStore::OpenFile(path);
    ExpectHolds(reopened, "fresh", 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(PrefsStoreRecovery, UnreadableFileIsMovedAsideReportedAndReplacedByAnEmptyStore) {
    const std::vector<BadFile> cases = {
        {"garbage bytes",
         [](const fs::path& p) {
             // The fixed seed yields the same garbage on each run, so a failure can be repeated.
             std::mt19937 random(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             WriteBytes(p, bytes);
         }},
        {"a text file", [](const fs::path& p) { WriteBytes(p, "CoinCount=500\n"); }},
        {"another program's database",
         [](const fs::path& p) {
             RunSql(p, "CREATE TABLE scores (name TEXT, points INT); INSERT INTO scores VALUES ('a', 1)");
         }},
        {"a prefs table of another shape",
         [](const fs::path& p) { RunSql(p, "CREATE TABLE prefs (key TEXT); PRAGMA user_version = 1"); }},
        {"a newer schema version",
         [](const fs::path& p) {
             // The temporary store is destroyed at the end of this statement, so it has let go of
             // the file before the SQL runs. The table itself stays valid; the version number
             // alone must cause the refusal.
             PrefsStore::OpenFile(p).SetInt("CoinCount", 1);
             RunSql(p, "PRAGMA user_version = 2");
         }},
        {"an unsupported file format (schema format 255)",
         [](const fs::path& p) {
             PrefsStore::OpenFile(p).SetInt("CoinCount", 1);
             // Leaving any write-ahead log mode puts the whole database into the one file, so the
             // edit below cannot be hidden by pages kept in a separate log.
             RunSql(p, "PRAGMA journal_mode = DELETE");
             std::string bytes = ReadBytes(p);
             // The schema format is a four-byte number at offsets 44 to 47, high byte first, so
             // 0xff in its last byte makes it 255.
             bytes[47] = '\xff';
             WriteBytes(p, bytes);
         }},
        {"a header whose write version SQLite does not know",
         [](const fs::path& p) {
             PrefsStore::OpenFile(p).SetInt("CoinCount", 1);
             RunSql(p, "PRAGMA journal_mode = DELETE");
             std::string bytes = ReadBytes(p);
             // Byte 18 of the header is the write version. SQLite knows 1 and 2, so 3 is a value
             // it cannot write for.
             bytes[18] = '\x03';
             WriteBytes(p, bytes);
         }},
        {"a damaged page",
         [](const fs::path& p) {
             {
                 PrefsStore store = PrefsStore::OpenFile(p);
                 for (int i = 0; i < 50; ++i) store.SetInt("CoinCount" + std::to_string(i), i);
             }
             std::string bytes = ReadBytes(p);
             ASSERT_GE(bytes.size(), 8192u);
             // Overwrites the second 4096 bytes and leaves the first, with the header, intact. The
             // file still looks like a database until that part is read. The size check above
             // keeps the fill within the string.
             std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xA5');
             WriteBytes(p, bytes);
         }},
        {"rows out of key order (a damage the quick check passes)",
         [](const fs::path& p) {
             {
                 PrefsStore store = PrefsStore::OpenFile(p);
                 store.SetInt("CoinCount", 700);
                 store.SetInt("StarCount", 3);
             }
             RunSql(p, "PRAGMA journal_mode = DELETE");
             std::string bytes = ReadBytes(p);
             const std::size_t at = bytes.find("CoinCount");
             ASSERT_NE(at, std::string::npos);
             // "CoinCount" becomes "ZoinCount", which sorts after "StarCount" but still sits
             // before it. Each row is readable by itself; only the order is broken.
             bytes[at] = 'Z';
             WriteBytes(p, bytes);
         }},
    };
    for (const BadFile& bad : cases) {
        // A directory for each case keeps the count of moved copies at one.
        TempDir dir;
        ExpectMovedAsideAndFresh(dir, bad);
    }
}

TEST(PrefsStoreRecovery, RowsThatDoNotDecodeAreSkippedAndLoggedAndTheRestIsKept) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    {
        PrefsStore store = PrefsStore::OpenFile(path);
        Store(store, "CoinCount", 1);
        Store(store, "StarCount", 7);
        Store(store, "Stock_Menu-3", 4);
        Store(store, "PlayDate", "2026-12-23T09:00:00"s);
    }
    // Four rows go bad in different ways: an int of 2^40, text in an int row, a type name the
    // store does not decode, and a key that is a blob. Each must cost one log line and no more
    // than its own row.
    RunSql(path,
           "UPDATE prefs SET value = 1099511627776 WHERE key = 'CoinCount';"
           "UPDATE prefs SET value = 'lots' WHERE key = 'StarCount';"
           "INSERT INTO prefs VALUES ('Guide_First', 'bool', 1);"
           "INSERT INTO prefs VALUES (x'00ff', 'int', 1);");

    LogCapture log;
    PrefsStore store = PrefsStore::OpenFile(path);
    EXPECT_TRUE(CorruptCopies(dir).empty());
    EXPECT_TRUE(store.Saving());
    EXPECT_FALSE(store.HasKey("CoinCount"));
    EXPECT_FALSE(store.HasKey("StarCount"));
    EXPECT_FALSE(store.HasKey("Guide_First"));
    EXPECT_EQ(store.GetInt("CoinCount", 500), 500);
    ExpectHolds(store, "Stock_Menu-3", 4);
    ExpectHolds(store, "PlayDate", "2026-12-23T09:00:00"s);
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("\"CoinCount\": the int 1099511627776 is out of range")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("\"StarCount\": the value does not decode as int"));
    EXPECT_TRUE(log.Contains("\"Guide_First\": the value does not decode as bool"));
    EXPECT_TRUE(log.Contains("a row whose key is not text"));

    // A value written again replaces the bad row for good.
    Store(store, "CoinCount", 250);
    store = PrefsStore::InMemory();
    LogCapture again;
    const PrefsStore reopened = PrefsStore::OpenFile(path);
    ExpectHolds(reopened, "CoinCount", 250);
    // Three of the four bad rows are still in the file and are reported at each opening. CoinCount
    // has been replaced by a good value and no longer counts.
    EXPECT_EQ(again.Lines().size(), 3u);
}

TEST(PrefsStoreRecovery, SecondBadFileInTheSameSecondDoesNotOverwriteTheFirstCopy) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    WriteBytes(path, "first");
    PrefsStore::OpenFile(path);
    // The first open moved "first" aside and put a fresh store here. That has to go so the second
    // bad file can take the same path.
    fs::remove(path);
    WriteBytes(path, "second");
    PrefsStore::OpenFile(path);

    std::vector<std::string> contents;
    for (const fs::path& copy : CorruptCopies(dir)) contents.push_back(ReadBytes(copy));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST(PrefsStoreRecovery, PathThatCannotBeOpenedIsLeftAloneAndTheStoreWorksInMemory) {
    TempDir dir;
    // A regular file where the directory should be.
    WriteBytes(dir / "blocker", "keep me");
    // A path below a regular file cannot be opened whatever the permissions are, so this also
    // fails for root.
    const fs::path path = dir / "blocker/prefs.db";

    LogCapture log;
    PrefsStore store = PrefsStore::OpenFile(path);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(path.string()), std::string::npos) << log.Lines()[0];
    Store(store, "CoinCount", 9);
    ExpectHolds(store, "CoinCount", 9);
    EXPECT_EQ(ReadBytes(dir / "blocker"), "keep me");
    // The blocker is still the only entry, so the failed open left neither a moved copy nor a new
    // file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// Sets or unsets an environment variable for one scope and puts the earlier state back at its end,
// including the state of not being set. Copying is forbidden because each copy would restore the
// variable once more.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string, because the pointer from getenv may not survive
        // the setenv that follows.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // An empty optional removes the variable, while an empty string sets it to nothing. The path
    // test uses both as separate cases.
    void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }
    // Kept as a bare pointer and used again in the destructor, so the name must outlive the
    // object; the literals passed here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrefsStoreDefaultPath, UsesXdgDataHomeWhenAbsoluteElseHome) {
    struct Case {
        std::optional<std::string> xdg;
        fs::path expected;
    };
    // Only the absolute XDG path is used. An unset, empty or relative one falls back to the
    // directory under HOME.
    const std::vector<Case> cases = {
        {"/data/xdg", "/data/xdg/pelbury-kitchen/prefs.db"},
        {std::nullopt, "/home/kid/.local/share/pelbury-kitchen/prefs.db"},
        {"", "/home/kid/.local/share/pelbury-kitchen/prefs.db"},
        {"relative/dir", "/home/kid/.local/share/pelbury-kitchen/prefs.db"},
    };
    const ScopedEnv home("HOME", "/home/kid");
    for (const Case& c : cases) {
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(PrefsStore::DefaultPath(), c.expected) << c.xdg.value_or("(unset)");
    }
}

}  // namespace
}  // namespace platform
