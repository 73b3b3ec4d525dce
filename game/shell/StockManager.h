#pragma once

#include <string>
#include <vector>

#include "game/shell/CoinsManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"

// The ingredient stock of the recipe menu: one stored amount per item ("Stock_" + name + "-" + item),
// seeded once per stock name, bought in packs with coins and used up when a recipe is cooked.
class StockManager : public platform::Component {
public:
    std::string stockName;
    int TotalItems = 0;
    // Per item the pack size and its price joined by "-", e.g. "5-20".
    std::vector<std::string> StockPriceAndUnit;
    std::vector<int> stockPrice;
    // What the store held at the last checkStock.
    std::vector<int> stockAmount;
    std::vector<int> stockUnits;
    std::vector<int> startStockValue;
    // The balance the last purchase attempt saw.
    int coinCount = 0;
    // Erases the whole preference store, not only the stock, when the menu starts.
    bool ResetPrefs = false;
    platform::Ref<CoinsManager> coins;

    void Start() override;

    int getStock(int stockId) const;
    // Seeds the stock the first time this stock name is used, then refreshes stockAmount.
    void checkStock();
    // Buys one pack of the item if the player can pay for it. stockCount is not used: a purchase is
    // always one pack.
    bool addStock(int StockId, int stockCount);
    // One pack for nothing: the menu's way on when no dish can be cooked or bought any more.
    void giftStock(int StockId);
    // Coins for the packs that bring the item from `have` up to `need`; -1 when no pack can.
    int CostToReach(int StockId, int have, int need) const;
    // No lower limit: the amount may go negative.
    void removeStock(int StockId, int stockCount);

    static void Describe(platform::TypeBuilder<StockManager>& t);

private:
    std::string StockKey(int item) const;
    void ParsePacks();
};
