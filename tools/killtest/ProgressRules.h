#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class PrefsStore;
}

// What the shipped content says a game action does to the stored counters: the stock's seed, pack sizes
// and prices, every recipe's ingredients and coin reward, and which recipes the menu offers.
struct ProgressRules {
    std::string stockName;
    std::vector<int> seed, units, prices;
    std::vector<std::vector<std::pair<int, int>>> needs;  // per recipe: (item, amount)
    std::vector<bool> offered;                            // per recipe: it has a scene to cook in
    std::vector<int> rewards;

    // As the menu decides it: no offered dish can be cooked with this stock and what these coins buy, so
    // its packs come free.
    bool NoDishWithinReach(const std::vector<int>& stock, long long coins) const;
    // The preference key of an item's stock.
    std::string StockKey(std::size_t item) const;

    // Read from the content the way the game reads it: the menu and a final scene are loaded and their
    // components asked. Nothing (and a message) when the content does not hold them.
    static std::optional<ProgressRules> FromContent(const std::string& contentDir, std::string& error);
};

// The counters as a new start of the game finds them.
struct Progress {
    int coins = 0, stars = 0;
    bool seeded = false;
    std::vector<std::optional<int>> stock;
    std::string playDate;

    static Progress Read(const platform::PrefsStore& store, const ProgressRules& rules);
    std::string Describe() const;
};

// Whether `now` is what some part of one autoplay run of `recipe` makes of `before`: packs bought (free
// ones too, while no dish is within reach), the recipe started (all its ingredients used), its reward
// claimed (coins and a star together), a daily gift taken with its date. Empty when it is; otherwise why
// not.
std::string Unexplained(const ProgressRules& rules, const Progress& before, const Progress& now, int recipe);
