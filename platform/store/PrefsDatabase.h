#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform {

using PrefValue = std::variant<int, float, std::string>;
// std::less<> lets frame code look keys up by string_view without building a std::string.
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// The SQLite side of the preference store: one table of typed values. Every write is its own transaction,
// committed before the call returns, unless it falls between Begin and Commit.
class PrefsDatabase {
public:
    // Frozen reads a file nobody can write, whose journal files cannot be created.
    enum class Mode { ReadWrite, ReadOnly, Frozen };

    struct OpenError : std::runtime_error {
        OpenError(bool badContent, const std::string& reason)
            : std::runtime_error(reason), badContent(badContent) {}
        // The file itself is at fault (not a database, damaged, another schema), as opposed to being locked,
        // forbidden or unreachable, which may pass by the next start.
        bool badContent;
    };

    // Opens the database at `path` (":memory:" for one that lives in memory), checks it and reads every
    // stored value into `values`. A row that does not decode is left in the file, reads as absent, and is
    // described in `skipped`. ReadWrite creates the file when absent and readies it for writing; the
    // others change nothing on disk. Throws OpenError.
    PrefsDatabase(const std::string& path, Mode mode, PrefValues& values, std::vector<std::string>& skipped);

    bool Put(std::string_view key, const PrefValue& value);
    bool Erase(std::string_view key);
    bool EraseAll();
    // The writes between Begin and Commit reach the file together or not at all.
    bool Begin();
    bool Commit();
    void Rollback();
    // What SQLite said about the last write that failed.
    const std::string& LastError() const { return lastError_; }

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };

    std::unique_ptr<sqlite3, Close> db_;
    std::string lastError_;
};

}  // namespace platform
