// Hostile stored values, then play: the input becomes rows of the preference file under the keys the game
// reads (any type, any value, numbers at the ends of their range), and the game starts on that store,
// opens the menu, opens recipes, buys, cooks, reaches a claim and takes the daily gift.
#include <sqlite3.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzGame.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"

namespace {

// There are sixteen keys, so the low four bits of a byte pick one in WriteRows.
constexpr std::array<const char*, 16> kKeys = {
    "CoinCount",      "StarCount",      "Stock_Menu-0",       "Stock_Menu-1",  "Stock_Menu-2",
    "Stock_Menu-3",   "MenuISFIRST",    "Guide_First",        "PlayDate",      "DAILY_CLAIM_REWARD",
    "SetVolume",      "BGMVolume",      "REWARDOmelette0",    "UnlockAll",     "Notification_Manager_Enabled",
    "FIRST_LAUNCHED_KEY"};
constexpr std::array<const char*, 5> kTypes = {"int", "float", "string", "bool", ""};
// Both ends of the 32-bit and 64-bit ranges, the values around zero, and 2^40, which only the
// wider type can hold.
constexpr std::array<std::int64_t, 8> kEdges = {0, 1, -1, INT_MAX, INT_MIN, std::int64_t{1} << 40,
                                                INT64_MIN, INT64_MAX};

// Reads the fuzz input from front to back. Past the end Byte gives 0, so callers need no length
// check and a short input still makes a complete run.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // A first byte below 128 picks an edge value by its remainder by 8: 11 gives index 3, INT_MAX.
    // A higher one is followed by four bytes, high byte first, moved into the signed 32-bit range:
    // 80 00 00 00 in hex gives 0, and four zero bytes give INT_MIN.
    std::int64_t Number() {
        const std::uint8_t pick = Byte();
        if (pick < kEdges.size() * 16) return kEdges[pick % kEdges.size()];
        std::int64_t value = 0;
        for (int i = 0; i < 4; ++i) value = value * 256 + Byte();
        return value - (std::int64_t{1} << 31);
    }
    // At most 23 bytes; stopping at the end of the input keeps Byte's zeros out of the text.
    std::string Text() {
        const std::size_t length = Byte() % 24;
        std::string text;
        for (std::size_t i = 0; i < length && !empty(); ++i) text += static_cast<char>(Byte());
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Fills a new table with up to 24 rows. Type tag and value are picked separately, so a row tagged
// int may hold text or null. The old file must be gone, as CREATE TABLE fails when the table
// exists.
void WriteRows(const std::filesystem::path& file, Input& in) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
                 "PRAGMA user_version = 1;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // A repeated key would break the primary key rule; with REPLACE the later row wins.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    for (int row = 0; row < 24 && !in.empty(); ++row) {
        // One byte picks both key and type: hex 2B has low bits 11, BGMVolume, and high bits 2,
        // string.
        const std::uint8_t what = in.Byte();
        sqlite3_bind_text(insert, 1, kKeys[what % kKeys.size()], -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, kTypes[(what >> 4) % kTypes.size()], -1, SQLITE_STATIC);
        switch (in.Byte() % 4) {
            case 0:
                sqlite3_bind_int64(insert, 3, in.Number());
                break;
            case 1:
                sqlite3_bind_double(insert, 3, static_cast<double>(in.Number()) / 7.0);
                break;
            case 2: {
                const std::string text = in.Text();
                // SQLite must copy this text, which is destroyed before sqlite3_step runs. The
                // literals above live on, so they are bound as static.
                sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                sqlite3_bind_null(insert, 3);
        }
        sqlite3_step(insert);
        // A stepped statement takes no new bindings until it is reset.
        sqlite3_reset(insert);
    }
    // Comes before the close, because sqlite3_close refuses while a statement is still open.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Calls `method` on every component named `type` in the running scenes.
void CallAll(platform::Engine& engine, std::string_view type, std::string_view method,
             const platform::Value& arg = {}) {
    // The walk finishes before the first call, so a method that adds or removes objects cannot
    // disturb it. With no match, nothing is called.
    std::vector<platform::SceneObject*> stack(engine.world.roots().begin(), engine.world.roots().end());
    std::vector<platform::Component*> found;
    while (!stack.empty()) {
        platform::SceneObject* object = stack.back();
        stack.pop_back();
        for (const auto& component : object->components())
            if (component->type().name == type) found.push_back(component.get());
        for (platform::SceneObject* child : object->transform().children()) stack.push_back(child);
    }
    for (platform::Component* component : found) component->Call(method, arg);
}

// The choices here get input bytes only if all 24 rows were filled first. Otherwise each byte is
// 0, which means Claim200Coins, recipe -1 and stock -1.
void Play(platform::Engine& engine, Input& in) {
    engine.scenes.LoadScene("Home");
    fuzz::RunFrames(engine, 30);
    CallAll(engine, "DailyClaimManager", "OnDailyBtnClick");
    CallAll(engine, "DailyClaimManager", in.Byte() % 2 ? "Claim100Coins" : "Claim200Coins");
    fuzz::RunFrames(engine, 10);
    engine.scenes.LoadScene("Recipe_Menu");
    fuzz::RunFrames(engine, 30);
    // From -1 to 10: byte 0 gives -1, byte 25 gives 0.
    const int recipe = in.Byte() % 12 - 1;
    CallAll(engine, "MenuManager", "openReceipe", recipe);
    CallAll(engine, "MenuManager", "buyStock", in.Byte() % 6 - 1);
    CallAll(engine, "MenuManager", "purchaseStock");
    CallAll(engine, "MenuManager", "startCooking");
    fuzz::RunFrames(engine, 10);
    engine.scenes.LoadScene("Omlet_Final");
    fuzz::RunFrames(engine, 150);
    CallAll(engine, "Coins_Claim", "claimCoins");
    fuzz::RunFrames(engine, 90);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = fuzz::ScratchPath("play.db");
    std::error_code ec;
    // SQLite's side files go as well, since a leftover log or journal belongs to the previous
    // input's database.
    for (const char* suffix : {"", "-wal", "-shm", "-journal", ".lock"})
        std::filesystem::remove(file.string() + suffix, ec);
    Input in(data, size);
    WriteRows(file, in);
    {
        // The engine leaves scope at the end of this block, before the next input removes the
        // store file.
        const KitchenEngine engine = fuzz::StartGame(file);
        Play(*engine, in);
    }
    return 0;
}
