/*
 * Plays the recipe menu from the book to the start of a dish: a recipe is opened, its missing
 * ingredients are marked, packs are bought with coins and the start button loads the first cooking
 * scene. Coins and stock live in Prefs under "CoinCount" and "Stock_Menu-" plus the item number,
 * so tests write them before Ready() and read them back afterwards. What the player sees, such as
 * texts, markers and the start button, has to agree with those stored values after each purchase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/shell/CommonManager.h"
#include "game/shell/MenuManager.h"
#include "game/shell/ScreensScene.h"
#include "platform/anim/Animator.h"
#include "platform/core/Threads.h"
#include "platform/ui/Image.h"

using platform::Prefs;

namespace {

class MenuManagerTest : public testing::Test, protected shelltest::ScreensScene {
protected:
    MenuManager& Menu() const { return Get<MenuManager>("Menu"); }
    platform::Book& Book() const { return Get<platform::Book>("Canvas/Book"); }
    // Loaded with a picture per stock item, started, the settings panel holding the audio player.
    void Ready() {
        LoadScreen("Recipe_Menu");
        // The sprites go into the Menu of the scene just loaded, so they are added again after
        // each load. Their widths run from 120 to 124, which lets a test tell by its size which
        // item is shown.
        for (int i = 0; i < 5; ++i)
            Menu().stockImgSpr.push_back(engine.assets.AddSprite("item" + std::to_string(i), 120 + i, 90));
        driver.Advance(0.4f);
    }
    bool StartEnabled() const {
        // The button counts as enabled when it both takes touches and has its animator running;
        // one of the two is not enough.
        return Touchable("Canvas/Receipe/StartBtn") &&
               At("Canvas/Receipe/StartBtn").GetComponent<platform::Animator>()->enabled();
    }
    // The second number is the ingredient's place within the recipe, not the item number:
    // Marker(2, 1) belongs to item 4.
    bool Marker(int recipe, int ingredient) const {
        return Shown("Canvas/Receipe/Buy" + std::to_string(recipe) + "/" + std::to_string(ingredient));
    }
    std::vector<std::string> Amounts() const {
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i) out.push_back(TextOf("Canvas/Receipe/Amounts/A" + std::to_string(i)));
        return out;
    }
    bool LogHasLine(const std::string& line) const {
        const auto& lines = log.Lines();
        // The whole line has to match, so a text as short as "1" is not found inside a longer
        // line.
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(MenuManagerTest, TheGuideShowsOnTheFirstVisitOnlyAndTheBookOpensAtTheLastPage) {
    Ready();
    EXPECT_TRUE(Shown("Canvas/Guide"));
    EXPECT_EQ(Prefs::GetInt("Guide_First", 0), 1);
    EXPECT_EQ(Book().currentPage(), 0);

    // curPaper is static and outlives the scene, so the second load opens the book at the page set
    // here.
    CommonManager::curPaper = 1;
    Ready();
    EXPECT_FALSE(Shown("Canvas/Guide"));
    EXPECT_EQ(Book().currentPage(), 1);
    EXPECT_TRUE(Shown("Canvas/Book/Page1"));
    EXPECT_FALSE(Shown("Canvas/Book/Page0"));
}

TEST_F(MenuManagerTest, OpeningARecipeFromATurnedPageShowsItsPanelAmountsAndMissingIngredients) {
    Ready();
    // The drag starts 200 to the right of the book's point and ends 200 to the left of it, which
    // turns one page forward.
    const platform::Vector2 grip = *driver.ScreenPointOf(At("Canvas/Book")) + platform::Vector2{200, 200};
    driver.Drag(grip, grip + platform::Vector2{-400, 0});
    driver.Advance(0.5f);
    ASSERT_EQ(Book().currentPage(), 1);
    EXPECT_EQ(Started("specialSrc2"), 1);  // the page sound

    Menu().openReceipe(2);
    // Opening a recipe also stores the page it was opened from, here page 1 for recipe 2, so a
    // later visit can return there.
    EXPECT_EQ(CommonManager::curPaper, 1);
    EXPECT_EQ(Menu().curReceipe, 2);
    EXPECT_TRUE(Shown("Canvas/Receipe"));
    EXPECT_TRUE(Shown("Canvas/Receipe/Panel2"));
    EXPECT_FALSE(Shown("Canvas/Receipe/Panel0"));
    EXPECT_FALSE(Shown("Canvas/Receipe/Panel1"));
    EXPECT_TRUE(Shown("Canvas/Top Coins Panel"));
    // The last text follows item 3: it is 1 here and becomes 6 once a pack of five is bought.
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"3", "2", "2", "1"}));
    // Item 2 (1 needed, 2 in stock) is there; item 4 (1 needed, none) is missing.
    EXPECT_FALSE(Marker(2, 0));
    EXPECT_TRUE(Marker(2, 1));
    EXPECT_FALSE(StartEnabled());

    // Another recipe hides the panel of the first.
    Menu().openReceipe(1);
    EXPECT_TRUE(Shown("Canvas/Receipe/Panel1"));
    EXPECT_FALSE(Shown("Canvas/Receipe/Panel2"));
}

TEST_F(MenuManagerTest, BuyingTheMissingPackHidesItsMarkerAndEnablesTheStartButton) {
    Prefs::SetInt("CoinCount", 2000);
    Ready();
    Click("Canvas/Book/Page0/Recipe0");
    // Two of item 3 needed, one in stock.
    EXPECT_FALSE(Marker(0, 0));
    EXPECT_TRUE(Marker(0, 1));
    EXPECT_FALSE(StartEnabled());
    Click("Canvas/Receipe/StartBtn");
    // The tap on the disabled start button leaves the menu in place.
    EXPECT_EQ(ActiveScene(), "Recipe_Menu");

    // Sounds are counted from here, since earlier taps may have played the same one.
    const int clicks = Started("btnClickSrc");
    Click("Canvas/Receipe/Buy0/1");
    EXPECT_EQ(Started("btnClickSrc"), clicks + 1);
    // Buy0/1 is the second ingredient of recipe 0, which the menu translates into item 3.
    EXPECT_EQ(Menu().curStockID, 3);
    EXPECT_TRUE(Shown("Canvas/BuyPanel"));
    EXPECT_EQ(TextOf("Canvas/BuyPanel/StockIn"), "1");
    EXPECT_EQ(TextOf("Canvas/BuyPanel/Count"), "5 UNITS FOR \n1500 COINS");
    EXPECT_TRUE(log.Contains("Buy Stock ID: 3 Units: 5 for 1500 Coins."));
    EXPECT_TRUE(Shown("Canvas/BuyPanel/StockImg"));
    EXPECT_EQ(Get<platform::Image>("Canvas/BuyPanel/StockImg").sprite->name, "item3");
    // The picture takes the width of its sprite: 120 + 3 for item 3.
    EXPECT_EQ(At("Canvas/BuyPanel/StockImg").transform().sizeDelta().x, 123);
    driver.Advance(0.8f);
    // Fully open means a scale of 0.7 for this panel, not 1.
    EXPECT_NEAR(ScaleOf("Canvas/BuyPanel"), 0.7f, 1e-4f);

    Click("Canvas/BuyPanel/BuyBtn");
    EXPECT_EQ(Started("btnClickSrc"), clicks + 2);
    // One in stock plus a pack of five makes 6, and 2000 - 1500 leaves 500. The texts, the marker
    // and the start button follow within the same tap, without any time passing.
    EXPECT_EQ(Prefs::GetInt("Stock_Menu-3", 0), 6);
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), 500);
    EXPECT_EQ(TextOf("Canvas/Top Coins Panel/CoinsTxt"), "500");
    EXPECT_EQ(TextOf("Canvas/BuyPanel/StockIn"), "6");
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"3", "2", "2", "6"}));
    EXPECT_FALSE(Marker(0, 1));
    EXPECT_TRUE(StartEnabled());

    Click("Canvas/BuyPanel/CloseBtn");
    EXPECT_EQ(Started("btnClickSrc"), clicks + 3);
    driver.Advance(0.8f);
    EXPECT_NEAR(ScaleOf("Canvas/BuyPanel"), 0, 1e-4f);
}

TEST_F(MenuManagerTest, APackThePlayerCannotAffordChangesNothing) {
    // Nothing stored: the panel shows 500 coins, and the pack costs 1500.
    Ready();
    Click("Canvas/Book/Page0/Recipe0");
    Click("Canvas/Receipe/Buy0/1");
    driver.Advance(0.8f);
    Click("Canvas/BuyPanel/BuyBtn");
    // The 500 coins on the panel are a default for a missing key, and a refused purchase must not
    // write them to the store.
    EXPECT_FALSE(Prefs::HasKey("CoinCount"));
    EXPECT_EQ(Prefs::GetInt("Stock_Menu-3", 0), 1);
    EXPECT_EQ(TextOf("Canvas/Top Coins Panel/CoinsTxt"), "500");
    EXPECT_FALSE(Shown("Canvas/Top Coins Panel/RemoveBadge"));
    EXPECT_EQ(TextOf("Canvas/BuyPanel/StockIn"), "1");
    EXPECT_TRUE(Shown("Canvas/BuyPanel"));
    EXPECT_TRUE(Marker(0, 1));
    EXPECT_FALSE(StartEnabled());
}

TEST_F(MenuManagerTest, QuickTapsOnBuyStopAtWhatTheDishNeeds) {
    Prefs::SetInt("CoinCount", 5000);
    Ready();
    Click("Canvas/Book/Page0/Recipe0");
    Click("Canvas/Receipe/Buy0/1");
    driver.Advance(0.8f);
    // One pack of five covers the one more that is needed; the panel goes by itself.
    for (int tap = 0; tap < 20; ++tap) Click("Canvas/BuyPanel/BuyBtn");
    // The first tap makes 1 + 5 = 6 and 5000 - 1500 = 3500. The other 19 find nothing lacking, so
    // they take no coins, even while the panel is still closing.
    EXPECT_EQ(Prefs::GetInt("Stock_Menu-3", 0), 6);
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), 3500);
    driver.Advance(0.8f);
    EXPECT_NEAR(ScaleOf("Canvas/BuyPanel"), 0, 1e-4f);
    EXPECT_TRUE(StartEnabled());

    // What the dish does not lack (or does not use) is not sold.
    for (const int item : {0, 3, 4}) {
        // Called directly, past the markers and the panel, so the refusal has to come from the
        // menu's own check. Items 0 and 3 are in sufficient stock, and recipe 0 does not use item
        // 4.
        Menu().buyStock(item);
        Menu().purchaseStock();
    }
    EXPECT_EQ(Prefs::GetInt("Stock_Menu-0", 0), 3);
    EXPECT_EQ(Prefs::GetInt("Stock_Menu-4", 0), 0);
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), 3500);
}

TEST_F(MenuManagerTest, WithNoCoinsAndNoStockTheChosenDishsPacksComeFreeUntilADishCanBeCooked) {
    Prefs::SetInt("CoinCount", 0);
    Prefs::SetInt("MenuISFIRST", 10);  // seeded long ago, everything used up
    Ready();
    Menu().openReceipe(2);
    ASSERT_TRUE(Marker(2, 0));
    ASSERT_TRUE(Marker(2, 1));
    // Both conditions are met: no coins to buy a pack with, and no dish whose ingredients are in
    // stock.
    EXPECT_TRUE(Menu().NoDishWithinReach());
    for (const int ingredient : {0, 1}) {
        Click("Canvas/Receipe/Buy2/" + std::to_string(ingredient));
        driver.Advance(0.8f);
        // Compares just the last four characters, so the number of units in the pack does not
        // matter here.
        EXPECT_EQ(TextOf("Canvas/BuyPanel/Count").substr(TextOf("Canvas/BuyPanel/Count").size() - 4), "FREE");
        Click("Canvas/BuyPanel/BuyBtn");
        driver.Advance(0.8f);
    }
    // The default of -1 tells a stored 0 from a key that is gone.
    EXPECT_EQ(Prefs::GetInt("CoinCount", -1), 0);
    EXPECT_TRUE(StartEnabled());
    EXPECT_FALSE(Menu().NoDishWithinReach());

    // One dish can be cooked now: the others cost coins again.
    Click("Canvas/Book/Page0/Recipe0");
    Click("Canvas/Receipe/Buy0/0");
    driver.Advance(0.8f);
    // Dish 2 is now within reach, so item 0 is back to its price of 20 coins. With 0 coins the tap
    // below buys nothing and its stock stays 0.
    EXPECT_EQ(TextOf("Canvas/BuyPanel/Count"), "5 UNITS FOR \n20 COINS");
    Click("Canvas/BuyPanel/BuyBtn");
    EXPECT_EQ(Prefs::GetInt("Stock_Menu-0", 0), 0);
}

TEST_F(MenuManagerTest, StartingARecipeUsesUpItsStockAndLoadsItsFirstScene) {
    // Marks the stock as already seeded, so the amounts set below stand in place of the starting
    // ones.
    Prefs::SetInt("MenuISFIRST", 10);
    Prefs::SetInt("Stock_Menu-1", 2);
    Prefs::SetInt("Stock_Menu-3", 5);
    Ready();
    Click("Canvas/Book/Page0/Recipe1");
    ASSERT_TRUE(StartEnabled());
    // Its first scene is read while the panel shows, and the load takes that read.
    EXPECT_EQ(engine.scenes.prefetched().waiting(), platform::kHaveThreads ? 1u : 0u);
    // Clearing the log here means that the line "1" found below was written by the start itself.
    log.Clear();
    Click("Canvas/Receipe/StartBtn");
    EXPECT_EQ(engine.scenes.prefetched().waiting(), 0u);
    EXPECT_EQ(CommonManager::receipeID, 1);
    EXPECT_TRUE(LogHasLine("1"));
    // Recipe 1 takes one of item 1 and two of item 3: 2 - 1 = 1 and 5 - 2 = 3.
    EXPECT_EQ(Prefs::GetInt("Stock_Menu-1", 0), 1);
    EXPECT_EQ(Prefs::GetInt("Stock_Menu-3", 0), 3);
    EXPECT_EQ(ActiveScene(), "Pancake_Mix");
    EXPECT_EQ(engine.world.FindByPath("Menu"), nullptr);
}

// A recipe whose first scene is not in the build names it and keeps its ingredients for later.
TEST_F(MenuManagerTest, ARecipeWhoseSceneIsNotInTheBuildKeepsItsStockAndTheMenu) {
    Prefs::SetInt("MenuISFIRST", 10);
    Prefs::SetInt("Stock_Menu-1", 2);
    Prefs::SetInt("Stock_Menu-3", 5);
    Ready();
    Menu().LevelNames[1] = "Waffle_Mix";
    Click("Canvas/Book/Page0/Recipe1");
    ASSERT_TRUE(StartEnabled());
    log.Clear();
    Click("Canvas/Receipe/StartBtn");
    driver.Frame();
    // The scene has to be found before the stock is reduced; in the other order a failed start
    // would cost the player the ingredients.
    EXPECT_EQ(Prefs::GetInt("Stock_Menu-1", 0), 2);
    EXPECT_EQ(Prefs::GetInt("Stock_Menu-3", 0), 5);
    EXPECT_EQ(ActiveScene(), "Recipe_Menu");
    EXPECT_TRUE(log.Contains("recipe 1 cannot start: the build has no scene 'Waffle_Mix'"));
}

TEST_F(MenuManagerTest, ARecipeWhoseIngredientsDoNotParseIsNamedAndCannotStart) {
    Prefs::SetInt("MenuISFIRST", 10);
    // Nine of each item are in stock, so a disabled start button can only be due to the unreadable
    // recipe.
    for (int i = 0; i < 5; ++i) Prefs::SetInt("Stock_Menu-" + std::to_string(i), 9);
    // Three ways to fail: two items with one amount, an item that is not a number, and no
    // ingredients at all.
    for (const auto& [ids, needs] : {std::pair{"0-3", "1"}, std::pair{"0-x", "1-2"}, std::pair{"", ""}}) {
        log.Clear();
        Ready();
        Menu().ReceipeStockIDs[0] = ids;
        Menu().ReceipeNeededStock[0] = needs;
        Menu().openReceipe(0);
        EXPECT_TRUE(
            log.Contains("recipe 0 has ingredients '" + std::string(ids) + "' and amounts '" + needs + "'"))
            << ids << " / " << needs;
        EXPECT_FALSE(StartEnabled()) << ids << " / " << needs;
    }
}

}  // namespace
