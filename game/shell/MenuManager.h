#pragma once

#include <string>
#include <vector>

#include "game/shell/CoinsManager.h"
#include "game/shell/SettingsManager.h"
#include "game/shell/StockManager.h"
#include "platform/book/Book.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

// The recipe menu: the recipe book, the opened recipe with its ingredients in stock, the buy panel for a
// missing ingredient and the start button, which only works once every ingredient is in stock.
// A child is never locked out: the buy panel sells only what the opened dish still lacks, and when no
// dish can be cooked and the coins cannot buy what any of them lacks, its packs come free.
// book, bookPanels, bookSpr, receipePanelSpr, pageCount and receiptTotalItems are scene data that the
// menu's content sets and the code does not read.
class MenuManager : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Objs = std::vector<Obj>;
    using Label = platform::Ref<platform::Text>;
    using Sprites = std::vector<platform::Sprite>;

    platform::Ref<SettingsManager> settingMngr;
    platform::Ref<StockManager> stock;
    Obj book;
    Obj Receipe;
    // Draggable and animated only while every ingredient of the opened recipe is in stock.
    Obj startBtn;
    Obj buyPanel;
    Obj stockImg;
    Objs bookPanels;
    // One per recipe; exactly one shows.
    Objs receipePanels;
    // Per recipe, a group whose child i is the buy marker of the recipe's i-th ingredient.
    Objs BuyBtn;
    Sprites bookSpr;
    Sprites receipePanelSpr;
    // The picture of each stock item in the buy panel.
    Sprites stockImgSpr;
    // The items whose amounts the menu lists, one label each in stock_txt.
    std::vector<int> receipeIds;
    std::vector<Label> stock_txt;
    Label stockIn_txt;
    Label count_txt;
    int pageCount = 0;
    int curReceipe = 0;
    std::vector<int> receiptTotalItems;
    // Per recipe: its first cooking scene, its ingredients ("0-3-5") and the amounts they need ("2-1-1").
    std::vector<std::string> LevelNames;
    std::vector<std::string> ReceipeStockIDs;
    std::vector<std::string> ReceipeNeededStock;
    platform::Ref<platform::Book> bookM;
    int curStockID = 0;
    platform::Ref<CoinsManager> coins;
    Obj guide;

    void Start() override;

    void openReceipe(int n);
    // n is not used: the listed items are the same for every recipe.
    void checkStockAndDisplay(int n);
    void checkStock();
    void buyStock(int stockId);
    void closeBuyPanel();
    void purchaseStock();
    void startCooking();

    // No dish with scenes can be cooked, and the coins cannot buy what any of them lacks.
    bool NoDishWithinReach() const;

    static void Describe(platform::TypeBuilder<MenuManager>& t);

private:
    struct Ingredient {
        int item;
        int needed;
    };
    // A recipe's ingredients; empty, with one error line, when its scene data does not parse.
    std::vector<Ingredient> Ingredients(int recipe) const;
    // What the opened recipe still needs of the item: 0 when it has enough or does not use it.
    int Lacking(int item) const;
};
