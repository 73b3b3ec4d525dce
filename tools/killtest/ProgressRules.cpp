/*
 * Decides whether the counters found in a store can be the result of one partly finished run.
 * `FromContent` loads two scenes in a headless engine and copies their numbers into the rules;
 * `Progress::Read` then takes a snapshot of a store with one stock entry per item in those rules.
 * `Unexplained` compares two snapshots by trying the possible stages of a run, working out the
 * packs bought from the stock and then checking coins and stars. Both snapshots must be read with
 * the same rules, because their stock is indexed by the rules' items.
 */
#include "tools/killtest/ProgressRules.h"

#include <functional>
#include <set>

#include "app/KitchenSession.h"
#include "game/shell/CoinsManager.h"
#include "game/shell/Coins_Claim.h"
#include "game/shell/DashNumbers.h"
#include "game/shell/MenuManager.h"
#include "game/shell/StockManager.h"
#include "platform/store/PrefsStore.h"

namespace {

// Walks the object trees with an explicit stack and answers the first match, or null. The
// component still belongs to the world, so the pointer must not be used once its object is gone.
template <class T>
T* FindComponent(const platform::World& world) {
    std::vector<platform::SceneObject*> stack(world.roots().begin(), world.roots().end());
    while (!stack.empty()) {
        platform::SceneObject* object = stack.back();
        stack.pop_back();
        if (T* found = object->GetComponent<T>()) return found;
        for (platform::SceneObject* child : object->transform().children()) stack.push_back(child);
    }
    return nullptr;
}

// What the packs bought in a run cost: all of their prices, or, when they may come free, any part of them.
std::set<long long> Spends(const ProgressRules& rules, const std::vector<long long>& packs, bool mayBeFree) {
    // Holds the totals possible so far and is widened item by item. Two packs at 50 give {100}
    // when paid for, or {0, 50, 100} when they may be free; one more pack at 30 makes that {0, 30,
    // 50, 80, 100, 130}.
    std::set<long long> spends = {0};
    for (std::size_t i = 0; i < packs.size(); ++i) {
        if (packs[i] == 0) continue;
        std::set<long long> more;
        for (const long long spent : spends)
            for (long long paid = mayBeFree ? 0 : packs[i]; paid <= packs[i]; ++paid)
                more.insert(spent + paid * rules.prices[i]);
        spends = std::move(more);
    }
    return spends;
}

}  // namespace

// Prices the missing packs of one recipe at a time and stops at the first that the coins cover.
// Costs are not added across recipes, as a single dish within reach is enough.
bool ProgressRules::NoDishWithinReach(const std::vector<int>& stock, long long coins) const {
    for (std::size_t r = 0; r < needs.size(); ++r) {
        // An empty ingredient list would cost nothing and count as within reach, so it is skipped
        // along with dishes not offered.
        if (r >= offered.size() || !offered[r] || needs[r].empty()) continue;
        long long cost = 0;
        for (const auto& [item, amount] : needs[r]) {
            const auto i = static_cast<std::size_t>(item);
            const long long have = i < stock.size() ? stock[i] : 0;
            if (have >= amount) continue;
            // What is missing cannot be bought without a pack size, so -1 marks the whole recipe
            // as out of reach.
            if (i >= units.size() || units[i] <= 0) {
                cost = -1;
                break;
            }
            // Rounds up to whole packs: needing 5 with 1 in stock and packs of 3 gives (4 + 2) / 3
            // = 2 packs.
            cost += (amount - have + units[i] - 1) / units[i] * prices[i];
        }
        if (cost >= 0 && cost <= coins) return false;
    }
    return true;
}

std::string ProgressRules::StockKey(std::size_t item) const {
    return "Stock_" + stockName + "-" + std::to_string(item);
}

std::optional<ProgressRules> ProgressRules::FromContent(const std::string& contentDir, std::string& error) {
    KitchenOptions options;
    options.headless = true;
    options.contentDir = contentDir;
    options.scene = "Recipe_Menu";
    const KitchenEngine engine = StartKitchen(options, false);
    if (!engine) {
        error = "the recipe menu cannot be loaded";
        return std::nullopt;
    }
    engine->Frame(1.0f / 60.0f);
    const StockManager* stock = FindComponent<StockManager>(engine->world);
    const MenuManager* menu = FindComponent<MenuManager>(engine->world);
    if (!stock || !menu) {
        error = "the recipe menu has no StockManager or no MenuManager";
        return std::nullopt;
    }
    // The menu's values are copied before the next scene is loaded, because `stock` and `menu`
    // point into the current one.
    ProgressRules rules;
    rules.stockName = stock->stockName;
    rules.units = stock->stockUnits;
    rules.prices = stock->stockPrice;
    rules.seed = stock->startStockValue;
    // Gives every item a seed, 0 where the content has none, so that `Unexplained` can index it by
    // item.
    rules.seed.resize(rules.units.size(), 0);
    for (std::size_t r = 0; r < menu->ReceipeStockIDs.size() && r < menu->ReceipeNeededStock.size(); ++r) {
        const auto ids = DashNumbers::Parse(menu->ReceipeStockIDs[r]);
        const auto amounts = DashNumbers::Parse(menu->ReceipeNeededStock[r]);
        std::vector<std::pair<int, int>> recipe;
        if (ids && amounts && ids->size() == amounts->size())
            for (std::size_t i = 0; i < ids->size(); ++i) recipe.emplace_back((*ids)[i], (*amounts)[i]);
        // A recipe whose two lists do not parse or differ in length is still added, but empty, so
        // that later recipes keep their index.
        rules.needs.push_back(recipe);
        rules.offered.push_back(r < menu->LevelNames.size() && !menu->LevelNames[r].empty());
    }
    engine->scenes.LoadScene("Omlet_Final");
    engine->Frame(1.0f / 60.0f);
    const Coins_Claim* claim = FindComponent<Coins_Claim>(engine->world);
    if (!claim) {
        error = "Omlet_Final has no Coins_Claim";
        return std::nullopt;
    }
    rules.rewards = claim->receipeClaims;
    return rules;
}

Progress Progress::Read(const platform::PrefsStore& store, const ProgressRules& rules) {
    Progress p;
    p.coins = store.GetInt("CoinCount", CoinsManager::kStartingCoins);
    p.stars = store.GetInt("StarCount", 0);
    p.seeded = store.GetInt(rules.stockName + "ISFIRST", 0) != 0;
    for (std::size_t i = 0; i < rules.units.size(); ++i) {
        const std::string key = rules.StockKey(i);
        // A key that was never written stays distinct from a stored 0; `Unexplained` needs this to
        // notice stock written before the seeding mark.
        p.stock.push_back(store.HasKey(key) ? std::optional<int>(store.GetInt(key, 0)) : std::nullopt);
    }
    p.playDate = store.GetString("PlayDate", "");
    return p;
}

// An item without a key is shown as a dash, as in "coins 100, stars 0, stock 3 - 5".
std::string Progress::Describe() const {
    std::string text = "coins " + std::to_string(coins) + ", stars " + std::to_string(stars) +
                       (seeded ? ", stock" : ", stock not seeded:");
    for (const auto& amount : stock) text += " " + (amount ? std::to_string(*amount) : std::string("-"));
    return text + (playDate.empty() ? "" : ", daily claim " + playDate);
}

std::string Unexplained(const ProgressRules& rules, const Progress& before, const Progress& now, int recipe) {
    if (recipe < 0 || static_cast<std::size_t>(recipe) >= rules.needs.size() ||
        static_cast<std::size_t>(recipe) >= rules.rewards.size())
        return "recipe " + std::to_string(recipe) + " is not in the content";
    // The stock the run worked from. If the earlier state was not seeded yet, the run had to seed
    // it first, so the content's seed is used.
    std::vector<int> start(rules.units.size(), 0);
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (before.seeded) start[i] = before.stock[i].value_or(0);
        else start[i] = rules.seed[i];
    }
    // Seeding comes before other stock changes and before a star, so an unseeded store may hold
    // neither.
    if (!now.seeded) {
        for (const auto& amount : now.stock)
            if (amount) return "stock keys were written without the seeding mark";
        if (now.stars != before.stars) return "stars changed before the stock was seeded";
    }
    // An unchanged date means no gift; a changed one means a gift of 100 or 200 coins, and both
    // are tried.
    const std::vector<int> gifts = now.playDate == before.playDate ? std::vector<int>{0} : std::vector<int>{100, 200};
    for (int started = 0; started <= 1; ++started) {
        // Tries not started, started, and started and claimed; a claim without a start is left
        // out.
        for (int claimed = 0; claimed <= started; ++claimed) {
            if (!now.seeded && started) continue;
            std::vector<int> used(start.size(), 0);
            if (started)
                for (const auto& [item, amount] : rules.needs[static_cast<std::size_t>(recipe)])
                    used.at(static_cast<std::size_t>(item)) += amount;
            bool packsFit = true;
            std::vector<long long> packs(start.size(), 0);
            for (std::size_t i = 0; i < start.size() && now.seeded; ++i) {
                // Puts the used ingredients back to find what was bought: from 4 to 7 with 3 used
                // is a gain of 6, or two packs of 3.
                const long long gained = static_cast<long long>(now.stock[i].value_or(0)) - start[i] + used[i];
                const int unit = rules.units[i];
                // Testing for a zero unit first avoids a modulo by zero; such an item may not have
                // gained anything.
                if (gained < 0 || (unit == 0 ? gained != 0 : gained % unit != 0)) {
                    packsFit = false;
                    break;
                }
                packs[i] = unit == 0 ? 0 : gained / unit;
            }
            if (!packsFit) continue;
            for (const int gift : gifts) {
                // The gift is taken at home, before the menu sells anything.
                const bool mayBeFree = rules.NoDishWithinReach(start, static_cast<long long>(before.coins) + gift);
                for (const long long spent : Spends(rules, packs, mayBeFree)) {
                    const long long coins =
                        before.coins - spent + claimed * rules.rewards[static_cast<std::size_t>(recipe)] + gift;
                    // Coins and stars must fit the same stage, so a reward without its star is not
                    // explained. From 500 coins, packs for 100 and a reward of 80 must leave 480.
                    if (coins == now.coins && now.stars == before.stars + claimed) return {};
                }
            }
        }
    }
    return "no part of a run of recipe " + std::to_string(recipe) + " leads from " + before.Describe() +
           " to " + now.Describe();
}
