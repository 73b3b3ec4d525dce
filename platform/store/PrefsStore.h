#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/PrefsDatabase.h"
#include "platform/store/StoreLock.h"

namespace platform {

// Typed values by key. Reads come from memory and never allocate for the lookup; every write is committed
// to the database before it returns, so a crash or kill loses nothing that had returned. Writes made inside
// a batch are committed together when the outermost batch ends.
//
// When the file cannot be written (another copy of the game holds it, no write permission, a write that
// fails) the store says so once and goes on in memory from what was stored: the game plays on, and nothing
// more is saved until the next start.
class PrefsStore {
public:
    // Opens the file, creating it and its directories when absent, and holds it for this copy of the game
    // until the store is destroyed. A file that is not a readable store is moved aside to
    // "<path>.corrupt-<time>" and the store starts empty; one that cannot be reached is left alone and the
    // store runs in memory until the next start. Either way it logs one error line.
    static PrefsStore OpenFile(const std::filesystem::path& path);
    static PrefsStore InMemory();
    // $XDG_DATA_HOME/pelbury-kitchen/prefs.db, else ~/.local/share/pelbury-kitchen/prefs.db.
    static std::filesystem::path DefaultPath();

    PrefsStore(PrefsStore&&) noexcept = default;
    PrefsStore& operator=(PrefsStore&&) noexcept = default;

    // A read with another type than the one stored answers the default.
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    std::string GetString(std::string_view key, std::string_view def) const;
    bool HasKey(std::string_view key) const;

    // Each answers whether the change is in the store; a change that could not be saved is kept in memory.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Called after every write that committed, e.g. to copy the file where the platform keeps it safe.
    void OnCommitted(std::function<void()> listener) { committed_ = std::move(listener); }

    // Batches nest; only the outermost one commits. EndBatch(false) undoes every change since the
    // outermost BeginBatch, in memory and on disk: a game action that fails halfway leaves no trace.
    void BeginBatch();
    void EndBatch(bool keep);
    // Whether changes still reach the file.
    bool Saving() const { return db_.has_value(); }

private:
    PrefsStore(std::optional<PrefsDatabase> db, PrefValues values, std::string where);
    static PrefsStore Load(const std::string& where);
    static PrefsStore OpenHeld(const std::filesystem::path& path);
    static PrefsStore ReadThrough(const std::string& where, const std::string& why);

    template <class T>
    const T* Find(std::string_view key) const;
    bool Set(std::string_view key, PrefValue value);
    bool Written(bool ok, std::string_view action, std::optional<std::string_view> key);
    void Remember(std::string_view key);
    void StopSaving(const std::string& reason);

    std::optional<PrefsDatabase> db_;
    PrefValues values_;
    std::string where_;
    std::function<void()> committed_;
    StoreLock lock_;
    int batchDepth_ = 0;
    // Each key's value before its first change in the open batch (nothing: it was absent).
    std::vector<std::pair<std::string, std::optional<PrefValue>>> undo_;
    std::optional<PrefValues> undoAll_;
};

}  // namespace platform
