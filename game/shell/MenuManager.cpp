/*
 * Runs the recipe menu: opening a recipe shows its panel and stock, buying tops up an ingredient,
 * and starting loads the recipe's scene and uses its ingredients up. openReceipe sets curReceipe,
 * which checkStock, purchaseStock and startCooking work on, and buyStock sets curStockID for
 * purchaseStock, so those two calls come first. The recipes are dash-joined strings that
 * Ingredients turns into pairs of item and amount. Coins and stock together decide, in
 * NoDishWithinReach, whether a pack is sold or given.
 */
#include "game/shell/MenuManager.h"

#include <algorithm>

#include "game/helpers/ExtensionMethods.h"
#include "game/shell/CommonManager.h"
#include "game/shell/DashNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/store/Prefs.h"

using EM = ExtensionMethods;

namespace {
// A negative id becomes a huge index, so the at() calls that take it throw instead of reading
// outside the list.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }
constexpr float kSleepingStart = 0.45f;  // the start button's alpha while the dish is short
}  // namespace

void MenuManager::Start() {
    settingMngr = SettingsManager::FindInScene(world());
    bookM->SetCurrentPage(CommonManager::curPaper);
    // A missing key reads as 0, so the guide opens on the first visit, and the 1 stored at once
    // keeps later visits from opening it.
    if (platform::Prefs::GetInt("Guide_First", 0) == 0) {
        guide->SetActive(true);
        platform::Prefs::SetInt("Guide_First", 1);
    }
}

void MenuManager::openReceipe(int n) {
    // Start hands this page back to the book, so a return to the menu opens it where the player
    // left.
    CommonManager::curPaper = bookM->currentPage();
    Receipe->SetActive(true);
    for (const Obj& panel : receipePanels) panel->SetActive(false);
    receipePanels.at(Index(n))->SetActive(true);
    checkStockAndDisplay(n);
    // Must be set before checkStock below, which takes the recipe from here and not from a
    // parameter. A recipe with a panel but no level name still opens; only the prefetch is
    // skipped.
    curReceipe = n;
    // Start loads the recipe's first scene without a cover: it is read while the child looks at the panel.
    if (n >= 0 && static_cast<std::size_t>(n) < LevelNames.size())
        platform::Engine::Current().scenes.Prefetch(LevelNames[static_cast<std::size_t>(n)]);
    checkStock();
    coins->gameObject().SetActive(true);
}

// Refreshes every listed item whatever recipe is passed. Labels pair with receipeIds by position,
// so stock_txt needs at least as many entries or at() throws.
void MenuManager::checkStockAndDisplay(int) {
    for (std::size_t i = 0; i < receipeIds.size(); ++i)
        stock_txt.at(i)->text = std::to_string(stock->getStock(receipeIds[i]));
}

void MenuManager::checkStock() {
    // Off first, so the early return for a recipe with unreadable ingredients leaves the button
    // disabled and faded.
    EM::EnableDrag(startBtn, false);
    EM::EnableAnimation(startBtn, false);
    // Short of something, the start button looks asleep: faded, so it does not invite a tap that does
    // nothing.
    EM::setAlpha(startBtn, kSleepingStart);
    const std::vector<Ingredient> ingredients = Ingredients(curReceipe);
    if (ingredients.empty()) return;
    platform::SceneObject& markers = *BuyBtn.at(Index(curReceipe));
    std::size_t available = 0;
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
        const bool missing = stock->getStock(ingredients[i].item) < ingredients[i].needed;
        // Marker child i belongs to ingredient i, so the children must stand in the order of the
        // recipe's id string.
        markers.transform().GetChild(static_cast<int>(i)).gameObject().SetActive(missing);
        if (!missing) ++available;
    }
    // Every ingredient has to suffice: needs of 2 and 1 against a stock of 2 and 0 make one
    // available out of two, and the button stays off.
    if (available == ingredients.size()) {
        EM::EnableDrag(startBtn, true);
        EM::EnableAnimation(startBtn, true);
        EM::setAlpha(startBtn, 1);
    }
}

void MenuManager::buyStock(int stockId) {
    settingMngr->BtnClickSnd();
    // Remembered for purchaseStock, which is called without an item.
    curStockID = stockId;
    buyPanel->SetActive(true);
    EM::popUp(buyPanel, 0, 0.7f, 0.75f);
    const std::size_t item = Index(stockId);
    stockIn_txt->text = std::to_string(stock->stockAmount.at(item));
    EM::SetSprite(stockImg, stockImgSpr.at(item), 100, true);
    const std::string units = std::to_string(stock->stockUnits.at(item));
    const std::string price = std::to_string(stock->stockPrice.at(item));
    // purchaseStock chooses between gift and sale by the same test, so a change to the rule must
    // reach both.
    count_txt->text = units + " UNITS FOR \n" + (NoDishWithinReach() ? std::string("FREE") : price + " COINS");
    platform::Log::Info("Buy Stock ID: " + std::to_string(stockId) + " Units: " + units + " for " + price +
                        " Coins.");
}

void MenuManager::closeBuyPanel() {
    settingMngr->BtnClickSnd();
    EM::popUp(buyPanel, 0.7f, 0, 0.75f);
}

void MenuManager::purchaseStock() {
    settingMngr->BtnClickSnd();
    // Quick taps on Buy never buy more than the dish needs.
    if (Lacking(curStockID) == 0) return;
    // A pack the player cannot afford changes nothing and says nothing: the panel stays open.
    if (NoDishWithinReach())
        stock->giftStock(curStockID);
    else
        stock->addStock(curStockID, 1);
    stock->checkStock();
    // The new units may have closed the last gap, so markers, start button and counts are all
    // worked out again.
    checkStock();
    checkStockAndDisplay(curReceipe);
    stockIn_txt->text = std::to_string(stock->stockAmount.at(Index(curStockID)));
    // Enough now: the panel goes, and the start button or the next missing ingredient shows.
    if (Lacking(curStockID) == 0) EM::popUp(buyPanel, 0.7f, 0, 0.75f);
}

void MenuManager::startCooking() {
    platform::SceneManager& scenes = platform::Engine::Current().scenes;
    const std::string& level = LevelNames.at(Index(curReceipe));
    // Checked before anything changes: a recipe that cannot start keeps its ingredients.
    if (!scenes.CanLoadScene(level)) {
        platform::Log::Error("MenuManager: recipe " + std::to_string(curReceipe) +
                             " cannot start: the build has no scene '" + level + "'");
        return;
    }
    CommonManager::receipeID = curReceipe;
    scenes.LoadScene(level);
    platform::Log::Info(std::to_string(curReceipe));
    // The load happens at the end of the frame, so the menu's stock is still here to use up. All of the
    // recipe's ingredients go at once: a kill halfway must not leave some used and the others not.
    const platform::Prefs::Batch batch;
    // Takes the recipe's full amounts, not the shortfall. Unreadable ingredients give an empty
    // list, and nothing is used up.
    for (const Ingredient& ingredient : Ingredients(curReceipe))
        stock->removeStock(ingredient.item, ingredient.needed);
}

// Prices what each recipe still lacks, on its own, and stops at the first one the coins cover.
// Recipes without a level name or readable ingredients are passed over, so when none is usable the
// answer is true.
bool MenuManager::NoDishWithinReach() const {
    const int coinCount = platform::Prefs::GetInt("CoinCount", CoinsManager::kStartingCoins);
    for (std::size_t r = 0; r < LevelNames.size() && r < ReceipeStockIDs.size(); ++r) {
        if (LevelNames[r].empty()) continue;
        const std::vector<Ingredient> ingredients = Ingredients(static_cast<int>(r));
        if (ingredients.empty()) continue;
        int cost = 0;
        for (const Ingredient& i : ingredients) {
            const int more = stock->CostToReach(i.item, stock->getStock(i.item), i.needed);
            // One ingredient with a negative cost rules out the whole recipe: -1 fails the test
            // after the loop, whatever the others cost.
            if (more < 0) {
                cost = -1;
                break;
            }
            cost = platform::SaturatingAdd(cost, more);
        }
        // With 50 coins, shortfalls of 30 and 40 add up to 70 and the search goes on; a recipe
        // costing 45 ends it with false.
        if (cost >= 0 && cost <= coinCount) return false;
    }
    return true;
}

// Needing 5 with 3 in stock gives 2. An item listed twice counts by its larger need, not the sum,
// and a surplus or an item the open recipe does not use gives 0.
int MenuManager::Lacking(int item) const {
    int lacking = 0;
    for (const Ingredient& i : Ingredients(curReceipe))
        if (i.item == item) lacking = std::max(lacking, i.needed - stock->getStock(item));
    return lacking;
}

// "0-3-5" with "2-1-4" means two of item 0, one of item 3 and four of item 5. The index must lie
// within both lists, or at() throws.
std::vector<MenuManager::Ingredient> MenuManager::Ingredients(int index) const {
    const std::size_t recipe = Index(index);
    const std::string& idText = ReceipeStockIDs.at(recipe);
    const std::string& needText = ReceipeNeededStock.at(recipe);
    const auto ids = DashNumbers::Parse(idText);
    const auto needs = DashNumbers::Parse(needText);
    // Ids and amounts pair by position, so unequal counts reject the whole recipe instead of
    // guessing which amount is absent. Callers take the empty result as a recipe that cannot be
    // cooked or priced.
    if (!ids || !needs || ids->size() != needs->size()) {
        platform::Log::Error("MenuManager on '" + gameObject().name + "': recipe " +
                             std::to_string(index) + " has ingredients '" + idText + "' and amounts '" +
                             needText + "'; both must be as many whole numbers joined by \"-\"");
        return {};
    }
    std::vector<Ingredient> out;
    for (std::size_t i = 0; i < ids->size(); ++i) out.push_back({(*ids)[i], (*needs)[i]});
    return out;
}

// curReceipe, curStockID and settingMngr are not listed, since openReceipe, buyStock and Start
// fill them at run time.
void MenuManager::Describe(platform::TypeBuilder<MenuManager>& t) {
    t.Field("stock", &MenuManager::stock)
        .Field("book", &MenuManager::book)
        .Field("Receipe", &MenuManager::Receipe)
        .Field("startBtn", &MenuManager::startBtn)
        .Field("buyPanel", &MenuManager::buyPanel)
        .Field("stockImg", &MenuManager::stockImg)
        .Field("bookPanels", &MenuManager::bookPanels)
        .Field("receipePanels", &MenuManager::receipePanels)
        .Field("BuyBtn", &MenuManager::BuyBtn)
        .Field("bookSpr", &MenuManager::bookSpr)
        .Field("receipePanelSpr", &MenuManager::receipePanelSpr)
        .Field("stockImgSpr", &MenuManager::stockImgSpr)
        .Field("receipeIds", &MenuManager::receipeIds)
        .Field("stock_txt", &MenuManager::stock_txt)
        .Field("stockIn_txt", &MenuManager::stockIn_txt)
        .Field("count_txt", &MenuManager::count_txt)
        .Field("pageCount", &MenuManager::pageCount)
        .Field("receiptTotalItems", &MenuManager::receiptTotalItems)
        .Field("LevelNames", &MenuManager::LevelNames)
        .Field("ReceipeStockIDs", &MenuManager::ReceipeStockIDs)
        .Field("ReceipeNeededStock", &MenuManager::ReceipeNeededStock)
        .Field("bookM", &MenuManager::bookM)
        .Field("coins", &MenuManager::coins)
        .Field("guide", &MenuManager::guide)
        .Method("openReceipe", &MenuManager::openReceipe)
        .Method("checkStockAndDisplay", &MenuManager::checkStockAndDisplay)
        .Method("checkStock", &MenuManager::checkStock)
        .Method("buyStock", &MenuManager::buyStock)
        .Method("closeBuyPanel", &MenuManager::closeBuyPanel)
        .Method("purchaseStock", &MenuManager::purchaseStock)
        .Method("startCooking", &MenuManager::startCooking);
}
