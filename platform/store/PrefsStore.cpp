/*
 * Answers reads from a map in memory and writes each change to SQLite before the map. OpenFile
 * takes the lock, checks permissions and hands over to OpenHeld, which loads the file or moves a
 * bad one aside; when the file cannot be used for writing, ReadThrough gives a store with whatever
 * could be read and no database. From then on an empty db_ means memory only, and a failed write
 * brings a running store to that same state. Batches pair a database transaction with an undo
 * record for the map, so both can go back together.
 */
#include "platform/store/PrefsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* kInMemory = ":memory:";

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Looks at the link itself and not its target, so a dangling symlink counts as a name already
// taken.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Moves the file, with the journal files SQLite keeps beside it, to a name that is not taken yet.
fs::path MoveAside(const fs::path& path, std::error_code& ec) {
    const std::string base = path.string() + ".corrupt-" + Timestamp();
    fs::path target = base;
    // A second move within the same second gets "-2" after the timestamp, a third "-3".
    for (int n = 2; Exists(target); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    // The journal files must keep the database's new name as their stem, or SQLite would not pair
    // them with it, and old ones would lie beside the fresh database.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path side = path.string() + suffix;
        // The first failure stays in ec and stops the remaining renames, so the caller sees it.
        if (!ec && Exists(side)) fs::rename(side, target.string() + suffix, ec);
    }
    return target;
}

// SQLite's messages may span lines; the log takes one line per report.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// An empty HOME counts as unset. With no password entry either, the path is empty and DefaultPath
// comes out relative.
fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? fs::path(user->pw_dir) : fs::path();
}

}  // namespace

PrefsStore::PrefsStore(std::optional<PrefsDatabase> db, PrefValues values, std::string where)
    : db_(std::move(db)), values_(std::move(values)), where_(std::move(where)) {}

PrefsStore PrefsStore::Load(const std::string& where) {
    PrefValues values;
    std::vector<std::string> skipped;
    PrefsDatabase db(where, PrefsDatabase::Mode::ReadWrite, values, skipped);
    for (const std::string& row : skipped)
        Log::Error("prefs: " + where + ": skipped the stored " + OneLine(row) +
                   "; it reads as absent until it is written again, and the rest of the store is kept");
    return PrefsStore(std::move(db), std::move(values), where);
}

PrefsStore PrefsStore::InMemory() { return PrefsStore(std::nullopt, {}, kInMemory); }

// The databases opened here are temporaries, closed as soon as they have filled the values; the
// store returned has none, and keeps the path only for its messages.
PrefsStore PrefsStore::ReadThrough(const std::string& where, const std::string& why) {
    PrefValues values;
    std::vector<std::string> skipped;
    std::string read = "with empty preferences";
    if (Exists(where)) {
        read = "from the progress stored there";
        try {
            try {
                PrefsDatabase(where, PrefsDatabase::Mode::ReadOnly, values, skipped);
            } catch (const PrefsDatabase::OpenError&) {
                // The failed attempt may have left entries in skipped, which would be counted
                // twice after the second one.
                values.clear();
                skipped.clear();
                PrefsDatabase(where, PrefsDatabase::Mode::Frozen, values, skipped);
            }
        } catch (const PrefsDatabase::OpenError& error) {
            values.clear();
            read = "with empty preferences, as the stored ones cannot be read (" + OneLine(error.what()) + ")";
        }
    }
    if (!skipped.empty()) read += " (" + std::to_string(skipped.size()) + " unreadable values left out)";
    Log::Error("prefs: " + where + ": " + why + "; the game goes on in memory " + read +
               ", and nothing is saved until the next start");
    PrefsStore store(std::nullopt, std::move(values), where);
    return store;
}

PrefsStore PrefsStore::OpenFile(const fs::path& requested) {
    std::error_code ec;
    const fs::path path = fs::absolute(requested, ec);
    const std::string where = path.string();
    if (ec) return ReadThrough(where, "cannot be reached (" + ec.message() + ")");
    fs::create_directories(path.parent_path(), ec);
    if (ec) return ReadThrough(where, "cannot create its folder (" + ec.message() + ")");
    const fs::file_status status = fs::status(path, ec);
    // A missing file passes, since it can still be created; a directory or device is refused
    // before the lock is tried.
    if (fs::exists(status) && !fs::is_regular_file(status))
        return ReadThrough(where, "is not a regular file; left it as it is");

    StoreLock lock;
    std::string why;
    switch (lock.Take(path, why)) {
        case StoreLock::Result::Taken:
            break;
        case StoreLock::Result::HeldElsewhere:
            return ReadThrough(where, why);
        case StoreLock::Result::Unavailable:
            return ReadThrough(where, "cannot be written (" + why + ")");
    }
    // SQLite keeps its journal beside the file, so the folder must be writable too.
    const std::string folder = path.parent_path().string();
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return ReadThrough(where, "cannot be written (no write permission on " + folder + ")");
    if (fs::exists(status) && access(where.c_str(), R_OK | W_OK) != 0)
        return ReadThrough(where, "cannot be written (no write permission on the file)");

    PrefsStore store = OpenHeld(path);
    // The lock moves into the store whatever OpenHeld answered, even a store that lives in memory.
    store.lock_ = std::move(lock);
    return store;
}

// Needs the lock held, as it may rename the file. Only bad content leads to a move; a fault such
// as a busy or unreachable file leaves it in place, since the same file may open at the next
// start.
PrefsStore PrefsStore::OpenHeld(const fs::path& path) {
    const std::string where = path.string();
    std::string reason;
    try {
        return Load(where);
    } catch (const PrefsDatabase::OpenError& error) {
        if (!error.badContent) return ReadThrough(where, "cannot be opened (" + OneLine(error.what()) + ")");
        reason = OneLine(error.what());
    }

    std::error_code ec;
    const fs::path moved = MoveAside(path, ec);
    if (ec) {
        Log::Error("prefs: " + where + " is unreadable (" + reason + ") and could not be moved aside (" +
                   ec.message() + "); keeping preferences in memory until the next start");
        return InMemory();
    }
    Log::Error("prefs: " + where + " is unreadable (" + reason + "); moved it to " + moved.string() +
               " and started with empty preferences");
    try {
        // The path is free now, so this creates a new database. A second failure of either kind
        // ends in memory, so there is no loop of moves.
        return Load(where);
    } catch (const PrefsDatabase::OpenError& error) {
        Log::Error("prefs: cannot create " + where + " (" + OneLine(error.what()) +
                   "); keeping preferences in memory until the next start");
        return InMemory();
    }
}

fs::path PrefsStore::DefaultPath() {
    // Relative values are invalid by the XDG rules and are ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const fs::path data =
        xdg && fs::path(xdg).is_absolute() ? fs::path(xdg) : HomeDirectory() / ".local" / "share";
    return data / "pelbury-kitchen" / "prefs.db";
}

// Null both for an absent key and for one stored as another type: an int read through GetFloat
// gives the default, although HasKey says true.
template <class T>
const T* PrefsStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PrefsStore::GetInt(std::string_view key, int def) const {
    const int* value = Find<int>(key);
    return value ? *value : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
    const float* value = Find<float>(key);
    return value ? *value : def;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(def);
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool PrefsStore::SetInt(std::string_view key, int value) { return Set(key, value); }

bool PrefsStore::SetFloat(std::string_view key, float value) { return Set(key, value); }

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}

// Remember has to run before the map changes, or it would record the new value as the old one. The
// map takes the value even when the save fails, so the game reads back what it set. With no
// database the result is true, which therefore does not prove that anything is on disk.
bool PrefsStore::Set(std::string_view key, PrefValue value) {
    Remember(key);
    const bool ok = Written(!db_ || db_->Put(key, value), "save", key);
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    return ok;
}

bool PrefsStore::DeleteKey(std::string_view key) {
    Remember(key);
    const bool ok = Written(!db_ || db_->Erase(key), "delete", key);
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    return ok;
}

bool PrefsStore::DeleteAll() {
    // One copy of the whole map covers every later change in the batch, so Remember records
    // nothing more once it exists.
    if (batchDepth_ > 0 && !undoAll_) undoAll_ = values_;
    const bool ok = Written(!db_ || db_->EraseAll(), "delete all keys", std::nullopt);
    values_.clear();
    return ok;
}

// Only a key's first change in a batch is recorded: with 5 stored, setting 7 and then 9 leaves 5
// to go back to. An empty optional means the key was absent and must be erased on undo.
void PrefsStore::Remember(std::string_view key) {
    if (batchDepth_ == 0 || undoAll_) return;
    for (const auto& entry : undo_)
        if (entry.first == key) return;
    const auto it = values_.find(key);
    undo_.emplace_back(std::string(key),
                       it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second));
}

void PrefsStore::BeginBatch() {
    // Only the outermost batch opens a transaction and clears the undo record; inner ones just
    // raise the depth.
    if (batchDepth_++ > 0) return;
    undo_.clear();
    undoAll_.reset();
    if (db_) Written(db_->Begin(), "start saving a batch", std::nullopt);
}

void PrefsStore::EndBatch(bool keep) {
    // An end without a beginning is ignored, and an inner end only lowers the depth, so the
    // outermost call's keep decides for the whole batch. The depth reaches 0 before the commit,
    // which lets Written report it through committed_.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (keep) {
        if (db_) Written(db_->Commit(), "save a batch", std::nullopt);
    } else {
        if (db_) db_->Rollback();
        // The copy goes back first, then the single keys, which were recorded before it was taken.
        // If a is 1, is set to 2 and DeleteAll follows, the copy restores 2 and the undo entry
        // then restores 1.
        if (undoAll_) values_ = std::move(*undoAll_);
        for (auto& [key, old] : undo_) {
            if (old) {
                values_.insert_or_assign(key, std::move(*old));
            } else if (const auto it = values_.find(key); it != values_.end()) {
                values_.erase(it);
            }
        }
    }
    undo_.clear();
    undoAll_.reset();
}

// A false ok comes only from a call on an open database, since callers pass true or skip the call
// without one; that is why db_ can be used here. The error text is read before StopSaving closes
// the database.
bool PrefsStore::Written(bool ok, std::string_view action, std::optional<std::string_view> key) {
    if (!ok) {
        std::string line = "could not " + std::string(action);
        if (key) line += " \"" + std::string(*key) + "\"";
        StopSaving(line + " (" + OneLine(db_->LastError()) + ")");
    } else if (committed_ && db_ && batchDepth_ == 0) {
        // Outside a batch every write is a commit; a batch counts once, when it commits.
        committed_();
    }
    return ok;
}

void PrefsStore::StopSaving(const std::string& reason) {
    // Half a batch must not reach the file: what was written of it goes back out.
    if (batchDepth_ > 0) db_->Rollback();
    // Later writes find no database and change the map alone. An open batch keeps its undo record,
    // so it can still be undone in memory.
    db_.reset();
    Log::Error("prefs: " + where_ + ": " + reason +
               "; the game goes on in memory from here, and nothing more is saved until the next start");
}

}  // namespace platform
