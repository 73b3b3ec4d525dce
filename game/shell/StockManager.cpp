/*
 * Keeps the amount of each stock item in Prefs and sells packs of them for coins. Start parses the
 * pack data and seeds the starting amounts once. Buying, gifting and removing then write to the
 * store first and call checkStock, which copies the store into stockAmount. An item's number is
 * its index in the pack lists, in startStockValue and in stockAmount alike.
 */
#include "game/shell/StockManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/shell/CoinsManager.h"
#include "game/shell/DashNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/store/Prefs.h"

using platform::Prefs;

namespace {
// What the coin panel shows while no balance is stored. The purchase checks against the same figure, so
// a player is never let buy with coins the panel does not show.
constexpr int kSeeded = 10;
}  // namespace

void StockManager::Start() {
    // A negative TotalItems would turn into a huge size in the cast, so it counts as zero. The
    // sizing must come before checkStock, which fills the entries through at().
    stockAmount.assign(static_cast<std::size_t>(std::max(0, TotalItems)), 0);
    // Has to precede checkStock so that the amounts are seeded afresh. It clears everything held
    // in Prefs, coins and reward flags included.
    if (ResetPrefs) Prefs::DeleteAll();
    if (static_cast<int>(startStockValue.size()) < TotalItems)
        platform::Log::Error("StockManager on '" + gameObject().name + "': startStockValue has " +
                             std::to_string(startStockValue.size()) + " entries for " +
                             std::to_string(TotalItems) + " items; the others start empty");
    ParsePacks();
    checkStock();
}

// "5-20" means five units for 20 coins. An entry that does not parse keeps 0 and 0, so the later
// items stay at their own index and CostToReach can tell that no pack exists.
void StockManager::ParsePacks() {
    const std::size_t count = StockPriceAndUnit.size();
    stockUnits.assign(count, 0);
    stockPrice.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const auto pack = DashNumbers::Parse(StockPriceAndUnit[i]);
        if (!pack || pack->size() != 2) {
            platform::Log::Error("StockManager on '" + gameObject().name + "': StockPriceAndUnit[" +
                                 std::to_string(i) + "] '" + StockPriceAndUnit[i] +
                                 "' is not a pack size and a price joined by \"-\"");
            continue;
        }
        stockUnits[i] = (*pack)[0];
        stockPrice[i] = (*pack)[1];
    }
}

// With stockName "Fruit", item 3 is stored under "Stock_Fruit-3", so managers with different names
// keep separate amounts.
std::string StockManager::StockKey(int item) const {
    return "Stock_" + stockName + "-" + std::to_string(item);
}

int StockManager::getStock(int stockId) const { return Prefs::GetInt(StockKey(stockId), 0); }

void StockManager::checkStock() {
    const std::string seededKey = stockName + "ISFIRST";
    if (Prefs::GetInt(seededKey, 0) == 0) {
        // Groups the amounts with their marker, so that a partial seeding is not taken for a
        // finished one.
        const Prefs::Batch batch;
        for (int i = 0; i < TotalItems; ++i) {
            const auto item = static_cast<std::size_t>(i);
            Prefs::SetInt(StockKey(i), item < startStockValue.size() ? startStockValue[item] : 0);
        }
        // Any value other than 0 marks the seeding as done.
        Prefs::SetInt(seededKey, kSeeded);
    }
    for (int i = 0; i < TotalItems; ++i) stockAmount.at(static_cast<std::size_t>(i)) = getStock(i);
}

bool StockManager::addStock(int StockId, int) {
    // The panel is reached first so that a scene without one changes nothing.
    CoinsManager& panel = *coins;
    const auto item = static_cast<std::size_t>(StockId);
    // at() throws for an item without a pack, before anything is written; a negative number
    // becomes a huge index and throws as well.
    const int price = stockPrice.at(item);
    coinCount = Prefs::GetInt("CoinCount", CoinsManager::kStartingCoins);
    // A balance equal to the price is enough: at a price of 20, 20 coins buy the pack and 19
    // return false with the stock unchanged.
    if (coinCount < price) return false;
    // The pack and its price change together or not at all.
    const Prefs::Batch batch;
    Prefs::SetInt(StockKey(StockId), platform::SaturatingAdd(getStock(StockId), stockUnits.at(item)));
    panel.RemoveCoins(price);
    checkStock();
    return true;
}

// Adds the same pack as a purchase, but neither checks nor takes coins.
void StockManager::giftStock(int StockId) {
    const auto item = static_cast<std::size_t>(StockId);
    Prefs::SetInt(StockKey(StockId), platform::SaturatingAdd(getStock(StockId), stockUnits.at(item)));
    checkStock();
}

// Rounds up to whole packs: from 1 to 6 with packs of 2 at 5 coins is (6 - 1 + 2 - 1) / 2 = 3
// packs, so 15 coins. Returns -1 when no pack can supply the item, which callers must tell apart
// from a cost; enough stock costs 0 even then.
int StockManager::CostToReach(int StockId, int have, int need) const {
    if (have >= need) return 0;
    const auto item = static_cast<std::size_t>(StockId);
    if (item >= stockUnits.size() || stockUnits[item] <= 0) return -1;
    // Stored amounts can be anything; wide arithmetic keeps a hostile one from overflowing.
    const std::int64_t packs = (std::int64_t{need} - have + stockUnits[item] - 1) / stockUnits[item];
    return static_cast<int>(std::min<std::int64_t>(packs * stockPrice[item], std::numeric_limits<int>::max()));
}

void StockManager::removeStock(int StockId, int stockCount) {
    Prefs::SetInt(StockKey(StockId), platform::SaturatingSub(getStock(StockId), stockCount));
    checkStock();
}

// stockUnits, stockPrice and stockAmount are not listed because Start builds them from the fields
// that are.
void StockManager::Describe(platform::TypeBuilder<StockManager>& t) {
    t.Field("stockName", &StockManager::stockName)
        .Field("TotalItems", &StockManager::TotalItems)
        .Field("StockPriceAndUnit", &StockManager::StockPriceAndUnit)
        .Field("startStockValue", &StockManager::startStockValue)
        .Field("ResetPrefs", &StockManager::ResetPrefs)
        .Field("coins", &StockManager::coins)
        .Method("checkStock", &StockManager::checkStock);
}
