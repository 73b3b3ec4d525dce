/*
 * Plays the coin claim scene step by step and checks what a finished recipe pays.
 * CommonManager::receipeID has to be set before CoinsClaim.json is loaded, since the reward on
 * show depends on it. After that the driver moves time on, and the fixture reads texts, scales and
 * active flags by object path. Balances are read back from Prefs, so a grant is checked as stored
 * and not only as drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/Coins_Claim.h"
#include "game/shell/CommonManager.h"
#include "game/shell/ShellScene.h"
#include "platform/store/Prefs.h"

using platform::Prefs;

namespace {

class Coins_ClaimTest : public testing::Test, protected shelltest::ShellScene {
protected:
    float Popup() const { return ScaleOf("Canvas/ClaimPopup"); }
    bool Shown(const char* path) const { return At(path).activeSelf(); }
    // Looks two levels down: first the panel's children named Parent, then their children named
    // Coins. Other children of the panel, such as its texts, are passed over by name.
    int FlyingCoins() const {
        int n = 0;
        for (platform::SceneObject* flight : At("Canvas/Top Coins Panel").transform().children())
            if (flight->name == "Parent")
                for (platform::SceneObject* o : flight->transform().children()) n += o->name == "Coins";
        return n;
    }
};

TEST_F(Coins_ClaimTest, EachRecipeShowsItsOwnCoinsAndOneStar) {
    // Indexed by recipe id, so the order matters: entry 6 is the 244 that the claim test expects.
    const int claims[] = {85, 78, 100, 82, 140, 155, 244, 200, 220, 220};
    for (int recipe = 0; recipe < 10; ++recipe) {
        CommonManager::receipeID = recipe;
        Load("CoinsClaim.json");
        driver.Frame();
        EXPECT_EQ(TextOf("Canvas/ClaimPopup/CoinTxt"), std::to_string(claims[recipe])) << recipe;
        EXPECT_EQ(TextOf("Canvas/ClaimPopup/StarTxt"), "1");
    }
}

TEST_F(Coins_ClaimTest, FinishingRecipeSixGrants244CoinsAndOneStarOnTheClaimTap) {
    CommonManager::receipeID = 6;
    Load("CoinsClaim.json");

    // Hidden for two seconds, then grown to 0.9 over one.
    driver.Advance(1.9f);
    EXPECT_EQ(Popup(), 0);
    // The samples fall at 1.9, 2.1 and 3.1 seconds: before, during and after the growth.
    driver.Advance(0.2f);
    EXPECT_GT(Popup(), 0);
    driver.Advance(1.0f);
    EXPECT_NEAR(Popup(), 0.9f, 1e-4f);
    EXPECT_FALSE(Shown("Canvas/NextBtn"));

    const int clicks = Started("btnClickSrc");
    Click("Canvas/ClaimPopup/ClaimBtn");
    EXPECT_EQ(Started("btnClickSrc"), clicks + 1);
    // With no coin count stored the balance starts from 500, so the claim leaves 744.
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), 500 + 244);
    EXPECT_EQ(Prefs::GetInt("StarCount", 0), 1);
    EXPECT_EQ(TextOf("Canvas/Top Coins Panel/StarTxt"), "1");
    EXPECT_EQ(TextOf("Canvas/Top Coins Panel/AddBadge/AddTxt"), "+ 244");
    EXPECT_GE(FlyingCoins(), 6);
    EXPECT_LE(FlyingCoins(), 14);

    // A second tap before the popup goes pays nothing more.
    Click("Canvas/ClaimPopup/ClaimBtn");
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), 500 + 244);
    EXPECT_EQ(Prefs::GetInt("StarCount", 0), 1);

    driver.Advance(0.6f - 2 * driver.step());
    EXPECT_EQ(TextOf("Canvas/Top Coins Panel/CoinsTxt"), "744");
    EXPECT_NEAR(Popup(), 0.9f, 1e-4f);
    EXPECT_FALSE(Shown("Canvas/NextBtn"));

    // A second after the tap the popup shrinks away and the way on appears.
    driver.Advance(0.45f);
    EXPECT_TRUE(Shown("Canvas/NextBtn"));
    EXPECT_TRUE(Shown("Canvas/MoreBtn"));
    EXPECT_LT(Popup(), 0.9f);
    driver.Advance(1.0f);
    EXPECT_NEAR(Popup(), 0, 1e-4f);
}

TEST_F(Coins_ClaimTest, ARecipeWithoutACoinRewardIsNamedInTheLog) {
    CommonManager::receipeID = 10;
    Load("CoinsClaim.json");
    driver.Frame();
    EXPECT_TRUE(log.Contains("no coin reward for recipe 10"));
    // A missing key, not a zero, shows that nothing was written.
    EXPECT_FALSE(Prefs::HasKey("CoinCount"));
}

}  // namespace
