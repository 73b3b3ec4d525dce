#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/store/PrefsDatabase.h"

namespace platform {

// Typed values by key. Reads come from memory and never allocate for the lookup; every write is committed
// to the database before it returns, so a crash or kill loses nothing that had returned.
class PrefsStore {
public:
    // Opens the file, creating it and its directories when absent. A file that is not a readable store is
    // moved aside to "<path>.corrupt-<time>" and the store starts empty; a file that cannot be opened at all
    // is left alone and the store runs in memory until the next start. Either way it logs one error line.
    static PrefsStore OpenFile(const std::filesystem::path& path);
    static PrefsStore InMemory();
    // $XDG_DATA_HOME/pelbury-kitchen/prefs.db, else ~/.local/share/pelbury-kitchen/prefs.db.
    static std::filesystem::path DefaultPath();

    // A read with another type than the one stored answers the default.
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    std::string GetString(std::string_view key, std::string_view def) const;
    bool HasKey(std::string_view key) const;

    // Each answers false, logs and leaves the value as it was when the write could not be committed.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Called after every write that committed, e.g. to copy the file where the platform keeps it safe.
    void OnCommitted(std::function<void()> listener) { committed_ = std::move(listener); }

private:
    PrefsStore(PrefsDatabase db, PrefValues values, std::string where);
    static PrefsStore Load(const std::string& where);

    template <class T>
    const T* Find(std::string_view key) const;
    bool Set(std::string_view key, PrefValue value);
    bool Saved(bool ok, std::string_view action, std::optional<std::string_view> key) const;

    PrefsDatabase db_;
    PrefValues values_;
    std::string where_;
    std::function<void()> committed_;
};

}  // namespace platform
