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

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Moves the file, with the journal files SQLite keeps beside it, to a name that is not taken yet.
fs::path MoveAside(const fs::path& path, std::error_code& ec) {
    const std::string base = path.string() + ".corrupt-" + Timestamp();
    fs::path target = base;
    for (int n = 2; Exists(target); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = path.string() + suffix;
        if (!ec && Exists(side)) fs::rename(side, target.string() + suffix, ec);
    }
    return target;
}

// SQLite's messages may span lines; the log takes one line per report.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? fs::path(user->pw_dir) : fs::path();
}

}  // namespace

PrefsStore::PrefsStore(PrefsDatabase db, PrefValues values, std::string where)
    : db_(std::move(db)), values_(std::move(values)), where_(std::move(where)) {}

PrefsStore PrefsStore::Load(const std::string& where) {
    PrefValues values;
    PrefsDatabase db(where, values);
    return PrefsStore(std::move(db), std::move(values), where);
}

PrefsStore PrefsStore::InMemory() { return Load(kInMemory); }

PrefsStore PrefsStore::OpenFile(const fs::path& requested) {
    std::error_code ec;
    const fs::path path = fs::absolute(requested, ec);
    const std::string where = path.string();
    std::string reason;
    try {
        if (ec) throw PrefsDatabase::OpenError(false, ec.message());
        fs::create_directories(path.parent_path(), ec);
        if (ec) throw PrefsDatabase::OpenError(false, "cannot create its directory: " + ec.message());
        return Load(where);
    } catch (const PrefsDatabase::OpenError& error) {
        if (!error.badContent) {
            Log::Error("prefs: cannot open " + where + " (" + OneLine(error.what()) +
                       "); left it as it is and keeping preferences in memory until the next start");
            return InMemory();
        }
        reason = OneLine(error.what());
    }

    const fs::path moved = MoveAside(path, ec);
    if (ec) {
        Log::Error("prefs: " + where + " is unreadable (" + reason + ") and could not be moved aside (" +
                   ec.message() + "); keeping preferences in memory until the next start");
        return InMemory();
    }
    Log::Error("prefs: " + where + " is unreadable (" + reason + "); moved it to " + moved.string() +
               " and started with empty preferences");
    try {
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

bool PrefsStore::Set(std::string_view key, PrefValue value) {
    if (!Saved(db_.Put(key, value), "save", key)) return false;
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    return true;
}

bool PrefsStore::DeleteKey(std::string_view key) {
    if (!Saved(db_.Erase(key), "delete", key)) return false;
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    return true;
}

bool PrefsStore::DeleteAll() {
    if (!Saved(db_.EraseAll(), "delete all keys", std::nullopt)) return false;
    values_.clear();
    return true;
}

bool PrefsStore::Saved(bool ok, std::string_view action, std::optional<std::string_view> key) const {
    if (!ok) {
        std::string line = "prefs: could not " + std::string(action);
        if (key) line += " \"" + std::string(*key) + "\"";
        Log::Error(line + " in " + where_ + ": " + OneLine(db_.LastError()));
    } else if (committed_) {
        committed_();
    }
    return ok;
}

}  // namespace platform
