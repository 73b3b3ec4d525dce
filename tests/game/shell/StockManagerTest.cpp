/*
 * Checks the stock of five items that is kept in the preference store and mirrored in the
 * component's vectors. The first start writes a seed and a marker, and later starts read back what
 * was stored. A purchase compares the price with the stored coin balance, then changes the stock,
 * the balance and the coin panel together. Since the store outlives a scene load, tests set
 * preferences before the screen starts when they want them seen at start.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/ScreensScene.h"
#include "game/shell/StockManager.h"

using platform::Prefs;

namespace {

const std::vector<int> kSeed{3, 2, 2, 1, 0};

class StockManagerTest : public testing::Test, protected shelltest::ScreensScene {
protected:
    // Looked up on each call, not kept, because Ready() may load the screen again and replace the
    // component.
    StockManager& Stock() const { return Get<StockManager>("Stock"); }
    std::vector<int> Stored() const {
        std::vector<int> amounts;
        // The fallback of -99 is a value no test expects, so a key that was never written cannot
        // pass for a stored 0.
        for (int i = 0; i < 5; ++i) amounts.push_back(Prefs::GetInt("Stock_Menu-" + std::to_string(i), -99));
        return amounts;
    }
    // Started, with the coin panel that a purchase charges shown, as the menu shows it.
    void Ready() {
        LoadScreen("Recipe_Menu");
        At("Canvas/Top Coins Panel").SetActive(true);
        driver.Advance(0.4f);
    }
};

TEST_F(StockManagerTest, TheFirstStartSeedsTheStockAndMarksItWith10AndALaterStartDoesNotReseed) {
    Ready();
    EXPECT_EQ(Stored(), kSeed);
    EXPECT_EQ(Prefs::GetInt("MenuISFIRST", 0), 10);
    EXPECT_EQ(Stock().stockAmount, kSeed);
    EXPECT_EQ(Stock().stockUnits, (std::vector<int>{5, 5, 5, 5, 2}));
    EXPECT_EQ(Stock().stockPrice, (std::vector<int>{20, 20, 20, 1500, 10}));

    // Item 0 goes from 3 to 1, and item 4 from 0 to -3.
    Stock().removeStock(0, 2);
    Stock().removeStock(4, 3);  // no lower limit
    EXPECT_EQ(Stock().stockAmount, (std::vector<int>{1, 2, 2, 1, -3}));

    // Loads the screen a second time over the same store. The marker of 10 is already there, so
    // the reduced amounts must survive.
    Ready();
    EXPECT_EQ(Stored(), (std::vector<int>{1, 2, 2, 1, -3}));
    EXPECT_EQ(Stock().stockAmount, (std::vector<int>{1, 2, 2, 1, -3}));
    EXPECT_EQ(Prefs::GetInt("MenuISFIRST", 0), 10);
}

// The coin panel shows 500 while no balance is stored, and the purchase checks that same balance: a
// player is never let buy with coins the panel does not show, nor end below zero.
TEST_F(StockManagerTest, APackIsBoughtOnlyWithTheBalanceThePlayerSees) {
    struct Case {
        std::optional<int> balance;  // nothing: never stored
        int item;
        bool bought;
        int coinsAfter;
        int seen;
    };
    // The cases sit on both sides of the limit: 1499 does not buy the 1500 pack, while exactly
    // 1500 does and leaves 0. With nothing stored, item 0 costs 20 of the assumed 500 and leaves
    // 480.
    const Case cases[] = {
        {std::nullopt, 3, false, 500, 500},  // 1500 coins: unaffordable on a fresh install
        {std::nullopt, 0, true, 480, 500},  {1499, 3, false, 1499, 1499},
        {1500, 3, true, 0, 1500},           {2000, 4, true, 1990, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " with " +
                     (c.balance ? std::to_string(*c.balance) : std::string("nothing")) + " stored");
        // Erases the store before the screen starts, so each case is seeded like a fresh install
        // and no balance leaks in from the case before.
        Prefs::DeleteAll();
        if (c.balance) Prefs::SetInt("CoinCount", *c.balance);
        Ready();
        const std::vector<int> before = Stored();

        EXPECT_EQ(Stock().addStock(c.item, 1), c.bought);
        // The field holds the balance as read before the charge: after buying item 4 it still says
        // 2000, although 1990 is stored.
        EXPECT_EQ(Stock().coinCount, c.seen);
        std::vector<int> expected = before;
        if (c.bought)
            expected[static_cast<std::size_t>(c.item)] +=
                Stock().stockUnits[static_cast<std::size_t>(c.item)];
        EXPECT_EQ(Stored(), expected);
        EXPECT_EQ(Stock().stockAmount, expected);
        EXPECT_EQ(Prefs::GetInt("CoinCount", 500), c.coinsAfter);
        // A refused purchase must not write the assumed 500 to the store, so the key exists only
        // if the case set it or coins were spent.
        EXPECT_EQ(Prefs::HasKey("CoinCount"), c.balance.has_value() || c.bought);
        EXPECT_EQ(TextOf("Canvas/Top Coins Panel/CoinsTxt"), std::to_string(c.coinsAfter));
        EXPECT_EQ(At("Canvas/Top Coins Panel/RemoveBadge").activeSelf(), c.bought);
        if (c.bought) {
            EXPECT_EQ(TextOf("Canvas/Top Coins Panel/RemoveBadge/RemoveTxt"),
                      "- " + std::to_string(Stock().stockPrice[static_cast<std::size_t>(c.item)]));
        }
    }
}

TEST_F(StockManagerTest, StockStopsAtTheEndsOfItsRangeInsteadOfWrappingAround) {
    Prefs::SetInt("CoinCount", 2000);
    Ready();
    // Written behind the running component's back, so the result shows that addStock works from
    // the stored amount. Adding a pack of 5 to INT_MAX - 2 would overflow by 3 and is held at
    // INT_MAX, yet the full 20 coins are charged.
    Prefs::SetInt("Stock_Menu-0", INT_MAX - 2);
    EXPECT_TRUE(Stock().addStock(0, 1));
    EXPECT_EQ(Prefs::GetInt("Stock_Menu-0", 0), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), 1980);
    Prefs::SetInt("Stock_Menu-1", INT_MIN + 1);
    Stock().removeStock(1, 2);
    EXPECT_EQ(Stock().stockAmount[1], INT_MIN);
}

TEST_F(StockManagerTest, ResetPrefsErasesTheWholeStoreBeforeSeeding) {
    Prefs::SetInt("StarCount", 7);
    Prefs::SetInt("CoinCount", 900);
    // With this marker a normal start would keep the 40 stored below. Seeding can happen only if
    // the erase comes first and takes the marker with it.
    Prefs::SetInt("MenuISFIRST", 10);
    Prefs::SetInt("Stock_Menu-0", 40);
    LoadScreen("Recipe_Menu");
    Stock().ResetPrefs = true;
    driver.Frame();
    EXPECT_FALSE(Prefs::HasKey("StarCount"));
    EXPECT_FALSE(Prefs::HasKey("CoinCount"));
    EXPECT_EQ(Stored(), kSeed);
    EXPECT_EQ(Prefs::GetInt("MenuISFIRST", 0), 10);
}

TEST_F(StockManagerTest, BadPacksAndShortSeedListsAreNamedAndLeaveTheRestWorking) {
    LoadScreen("Recipe_Menu");
    // The fields are spoiled between the load and the first frame, since the packs and seeds are
    // parsed at start. Ready() would already have run that start.
    Stock().StockPriceAndUnit[1] = "5x20";
    Stock().StockPriceAndUnit[2] = "5-20-3";
    Stock().startStockValue = {3, 2, 2};
    driver.Frame();
    EXPECT_TRUE(log.Contains("StockPriceAndUnit[1] '5x20' is not a pack size and a price"));
    EXPECT_TRUE(log.Contains("StockPriceAndUnit[2] '5-20-3' is not a pack size and a price"));
    EXPECT_TRUE(log.Contains("startStockValue has 3 entries for 5 items"));
    // A pack that cannot be parsed counts as 0 units, and its neighbours keep their values.
    EXPECT_EQ(Stock().stockUnits, (std::vector<int>{5, 0, 0, 5, 2}));
    // Items past the end of the short list are seeded with 0, so item 3 gets 0 here instead of its
    // usual 1.
    EXPECT_EQ(Stored(), (std::vector<int>{3, 2, 2, 0, 0}));
    EXPECT_EQ(Prefs::GetInt("MenuISFIRST", 0), 10);
}

}  // namespace
