#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace platform {

using PrefValue = std::variant<int, float, std::string>;
// std::less<> lets frame code look keys up by string_view without building a std::string.
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// The SQLite side of the preference store: one table of typed values; every write is its own transaction,
// committed before the call returns.
class PrefsDatabase {
public:
    struct OpenError : std::runtime_error {
        OpenError(bool badContent, const std::string& reason)
            : std::runtime_error(reason), badContent(badContent) {}
        // The file itself is at fault (not a database, damaged, another schema), as opposed to being locked,
        // forbidden or unreachable, which may pass by the next start.
        bool badContent;
    };

    // Opens the database at `path`, creating it when absent (":memory:" for one that lives in memory), checks
    // it and reads every stored value into `values`. Throws OpenError.
    PrefsDatabase(const std::string& path, PrefValues& values);

    bool Put(std::string_view key, const PrefValue& value);
    bool Erase(std::string_view key);
    bool EraseAll();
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
