#include "platform/store/PrefsDatabase.h"

#include <sqlite3.h>

#include <array>
#include <climits>
#include <limits>
#include <optional>
#include <type_traits>

namespace platform {
namespace {

constexpr int kSchemaVersion = 1;
// Another copy of the game may hold the file for a moment; wait for it rather than fail.
constexpr int kBusyTimeoutMs = 2000;
// Indexed by PrefValue::index().
constexpr std::array<std::string_view, 3> kTypeNames = {"int", "float", "string"};

struct Finalize {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Faults of the surroundings (locks, memory, the disk, the path), which may pass by the next start. Anything
// else SQLite refuses a file for lies in the file itself: damage, a format it does not know ("unsupported
// file format"), a header that marks the file read-only. The store checks that it may write before it opens
// a file for writing, so a read-only answer then comes from the file too.
bool IsAccessFault(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

[[noreturn]] void Fail(sqlite3* db, int rc, const std::string& doing) {
    throw PrefsDatabase::OpenError(!IsAccessFault(rc), doing + ": " + sqlite3_errmsg(db));
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement stmt(raw);
    if (rc != SQLITE_OK) Fail(db, rc, sql);
    return stmt;
}

// Steps a statement that must answer one row and returns it.
sqlite3_stmt* FirstRow(sqlite3* db, const Statement& stmt, const char* sql) {
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) Fail(db, rc, sql);
    return stmt.get();
}

std::string_view Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

std::string QueryText(sqlite3* db, const char* sql) {
    const Statement stmt = Prepare(db, sql);
    return std::string(Text(FirstRow(db, stmt, sql), 0));
}

sqlite3_int64 QueryInt(sqlite3* db, const char* sql) {
    const Statement stmt = Prepare(db, sql);
    return sqlite3_column_int64(FirstRow(db, stmt, sql), 0);
}

void Exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, sql);
}

[[noreturn]] void BadContent(const std::string& reason) { throw PrefsDatabase::OpenError(true, reason); }

// The row's value, or nothing with `why` saying what is wrong with it.
std::optional<PrefValue> Decode(sqlite3_stmt* row, std::string& why) {
    const std::string_view type = Text(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == kTypeNames[0] && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
        why = "the int " + std::to_string(value) + " is out of range";
        return std::nullopt;
    } else if (type == kTypeNames[1] && storage == SQLITE_FLOAT) {
        return static_cast<float>(sqlite3_column_double(row, 2));
    } else if (type == kTypeNames[1] && storage == SQLITE_NULL) {
        // SQLite stores a NaN as NULL.
        return std::numeric_limits<float>::quiet_NaN();
    } else if (type == kTypeNames[2] && storage == SQLITE_TEXT) {
        return std::string(Text(row, 2));
    }
    why = "the value does not decode as " + std::string(type);
    return std::nullopt;
}

PrefValues ReadValues(sqlite3* db, std::vector<std::string>& skipped) {
    constexpr const char* kSql = "SELECT key, type, value FROM prefs";
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, kSql, -1, &raw, nullptr);
    const Statement stmt(raw);
    // A plain SQL error here means the tables are not the ones this store writes.
    if (rc == SQLITE_ERROR) BadContent(std::string("unexpected tables: ") + sqlite3_errmsg(db));
    if (rc != SQLITE_OK) Fail(db, rc, kSql);

    PrefValues values;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (sqlite3_column_type(raw, 0) != SQLITE_TEXT) {
            skipped.push_back("a row whose key is not text");
            continue;
        }
        std::string key(Text(raw, 0));
        std::string why;
        if (std::optional<PrefValue> value = Decode(raw, why)) {
            values.emplace(std::move(key), std::move(*value));
        } else {
            skipped.push_back("\"" + key + "\": " + why);
        }
    }
    if (rc != SQLITE_DONE) Fail(db, rc, kSql);
    return values;
}

int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A null pointer would bind NULL, and an empty string_view may carry one.
    return sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* stmt, int index, const PrefValue& value) {
    return std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                return sqlite3_bind_int(stmt, index, v);
            } else if constexpr (std::is_same_v<T, float>) {
                return sqlite3_bind_double(stmt, index, v);
            } else {
                return BindText(stmt, index, v);
            }
        },
        value);
}

int NoParameters(sqlite3_stmt*) { return SQLITE_OK; }

// A file URI that tells SQLite nobody changes the file, so it reads it without the journal files it would
// otherwise have to create beside it.
std::string FrozenUri(const std::string& path) {
    std::string uri = "file:";
    constexpr const char* kHex = "0123456789ABCDEF";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Runs one write statement; `bind` fills its parameters and answers an SQLite result code.
template <class Bind>
bool Run(sqlite3* db, const char* sql, Bind bind, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const Statement stmt(raw);
    if (rc == SQLITE_OK) rc = bind(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(raw);
    if (rc == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db);
    return false;
}

}  // namespace

void PrefsDatabase::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

PrefsDatabase::PrefsDatabase(const std::string& path, Mode mode, PrefValues& values,
                             std::vector<std::string>& skipped) {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    if (mode == Mode::ReadWrite) {
        rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (mode == Mode::ReadOnly) {
        rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    } else {
        rc = sqlite3_open_v2(FrozenUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    db_.reset(db);
    if (rc != SQLITE_OK) Fail(db, rc, "open");
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Everything is read and checked before the file is changed, so a file that is not ours is moved aside
    // exactly as it was found.
    // The whole check, not the quick one: the quick check passes rows out of key order, and in such a
    // file a key's row is not found, so a write adds a second row and the next start reads the old one.
    const std::string check = QueryText(db, "PRAGMA integrity_check");
    if (check != "ok") BadContent("damaged: " + check);
    const sqlite3_int64 version = QueryInt(db, "PRAGMA user_version");
    if (version == 0 && QueryInt(db, "SELECT count(*) FROM sqlite_master") > 0) {
        BadContent("a database with other tables");
    }
    if (version != 0 && version != kSchemaVersion)
        BadContent("unknown schema version " + std::to_string(version));
    if (version == kSchemaVersion) values = ReadValues(db, skipped);
    if (mode != Mode::ReadWrite) return;

    Exec(db, "PRAGMA journal_mode = WAL");
    Exec(db, "PRAGMA synchronous = FULL");
    if (version == 0) {
        Exec(db,
             "BEGIN;"
             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
             "PRAGMA user_version = 1;"
             "COMMIT;");
    }
}

bool PrefsDatabase::Put(std::string_view key, const PrefValue& value) {
    return Run(
        db_.get(), "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
        [&](sqlite3_stmt* stmt) {
            int rc = BindText(stmt, 1, key);
            if (rc == SQLITE_OK) rc = BindText(stmt, 2, kTypeNames[value.index()]);
            if (rc == SQLITE_OK) rc = BindValue(stmt, 3, value);
            return rc;
        },
        lastError_);
}

bool PrefsDatabase::Erase(std::string_view key) {
    return Run(
        db_.get(), "DELETE FROM prefs WHERE key = ?1",
        [&](sqlite3_stmt* stmt) { return BindText(stmt, 1, key); }, lastError_);
}

bool PrefsDatabase::EraseAll() { return Run(db_.get(), "DELETE FROM prefs", NoParameters, lastError_); }

// IMMEDIATE takes the write lock at once, so the batch cannot fail halfway for want of it.
bool PrefsDatabase::Begin() { return Run(db_.get(), "BEGIN IMMEDIATE", NoParameters, lastError_); }

bool PrefsDatabase::Commit() { return Run(db_.get(), "COMMIT", NoParameters, lastError_); }

void PrefsDatabase::Rollback() {
    // After some failures SQLite has rolled back already; there is nothing left to undo then.
    if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace platform
