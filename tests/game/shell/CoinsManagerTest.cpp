/*
 * Tests the coins panel in a loaded scene: the stored counters, the texts and badges, and the
 * coins and stars that fly to their icons. A call changes the stored counter at once, while badges
 * and flights, and the text for added coins, finish later. The tests therefore check Prefs right
 * after the call and advance the driver to just before and just after each deadline. For the
 * random number of flying coins, CoinsDrawn replays the draws from the same seed and gives the
 * exact count to expect.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/shell/CoinsManager.h"
#include "game/shell/ShellScene.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"

using platform::Prefs;
using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr const char* kPanel = "Canvas/Top Coins Panel";

class CoinsManagerTest : public testing::Test, protected shelltest::ShellScene {
protected:
    CoinsManager& Panel() const { return Get<CoinsManager>(kPanel); }
    std::string Coins() const { return TextOf(std::string(kPanel) + "/CoinsTxt"); }
    std::string Stars() const { return TextOf(std::string(kPanel) + "/StarTxt"); }
    std::string Title() const { return TextOf(std::string(kPanel) + "/SkillTxt"); }
    SceneObject& Badge(const char* name) const { return At(std::string(kPanel) + "/" + name); }
    std::string BadgeState(const char* name) const {
        return std::string(Badge(name).GetComponent<platform::Animator>()->GetCurrentState());
    }

    // The flight containers under the panel, oldest first.
    std::vector<SceneObject*> Flights() const {
        std::vector<SceneObject*> out;
        // An object marked for destruction can still be listed among the children, so it is
        // skipped here and a finished flight does not count.
        for (SceneObject* child : At(kPanel).transform().children())
            if (child->name == "Parent" && !child->destroyPending()) out.push_back(child);
        return out;
    }
    // Started, with the settings panel holding the audio player.
    void Ready() {
        Load("CoinsClaim.json");
        driver.Advance(0.4f);
    }
};

TEST_F(CoinsManagerTest, AFreshStoreShows500Coins0StarsAndBeginnerChefAndWritesNothing) {
    Load("CoinsClaim.json");
    // Shown from creation on, before the first frame.
    EXPECT_EQ(Coins(), "500");
    EXPECT_EQ(Stars(), "0");
    EXPECT_EQ(Title(), "Beginner Chef");
    driver.Advance(0.5f);
    EXPECT_EQ(CoinsManager::instance.get(), &Panel());
    EXPECT_EQ(Coins(), "500");
    // The 500 and the 0 are what the panel assumes when nothing is stored. Showing them must not
    // create the keys.
    EXPECT_FALSE(Prefs::HasKey("CoinCount"));
    EXPECT_FALSE(Prefs::HasKey("StarCount"));
}

TEST_F(CoinsManagerTest, FiftyStarsMakeAMasterChef) {
    struct Case {
        int stars;
        const char* title;
    };
    for (const Case& c : {Case{0, "Beginner Chef"}, Case{49, "Beginner Chef"}, Case{50, "Master Chef"},
                          Case{51, "Master Chef"}, Case{-3, "Beginner Chef"}}) {
        // Stored before the scene loads because the panel fills its texts on creation.
        Prefs::SetInt("StarCount", c.stars);
        Load("CoinsClaim.json");
        driver.Frame();
        EXPECT_EQ(Title(), c.title) << c.stars;
        EXPECT_EQ(Stars(), std::to_string(c.stars));
    }
    // Changes the store behind the panel, which still shows -3 from the last case. The result of
    // 50 proves that addStar counts from the stored value and not from the text.
    Prefs::SetInt("StarCount", 49);
    Panel().addStar(1);
    EXPECT_EQ(Prefs::GetInt("StarCount", 0), 50);
    EXPECT_EQ(Stars(), "50");
    EXPECT_EQ(Title(), "Master Chef");
}

TEST_F(CoinsManagerTest, AddedCoinsAreStoredAtOnceAndShownWhenTheBadgeGoesHalfASecondLater) {
    Ready();
    // The sound may have played before, so only the difference counts.
    const int reveals = Started("revealSrc");
    Panel().addCoins(100);
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), 600);
    EXPECT_TRUE(Badge("AddBadge").activeSelf());
    EXPECT_EQ(TextOf(std::string(kPanel) + "/AddBadge/AddTxt"), "+ 100");
    EXPECT_EQ(BadgeState("AddBadge"), "coinsAdd");
    EXPECT_EQ(Coins(), "500");

    // The badge lasts 0.5 s. This check at 0.45 s must still find the old text, and the one at
    // 0.55 s the new one.
    driver.Advance(0.45f);
    EXPECT_EQ(Coins(), "500");
    EXPECT_TRUE(Badge("AddBadge").activeSelf());
    EXPECT_EQ(Started("revealSrc"), reveals);

    driver.Advance(0.1f);
    EXPECT_EQ(Coins(), "600");
    EXPECT_FALSE(Badge("AddBadge").activeSelf());
    EXPECT_EQ(Started("revealSrc"), reveals + 1);
}

TEST_F(CoinsManagerTest, RemovingMoreThanTheBalanceGoesBelowZeroAndShowsAtOnce) {
    Ready();
    Panel().RemoveCoins(600);
    // 500 - 600 = -100: the balance is not held at zero.
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), -100);
    EXPECT_EQ(Coins(), "-100");
    EXPECT_EQ(TextOf(std::string(kPanel) + "/RemoveBadge/RemoveTxt"), "- 600");
    EXPECT_TRUE(Badge("RemoveBadge").activeSelf());
    EXPECT_EQ(BadgeState("RemoveBadge"), "coinsRemove");
    driver.Advance(0.55f);
    EXPECT_FALSE(Badge("RemoveBadge").activeSelf());
    EXPECT_EQ(Coins(), "-100");
}

TEST_F(CoinsManagerTest, CountersStopAtTheEndsOfTheirRangeInsteadOfWrappingAround) {
    struct Case {
        const char* key;
        int stored;
        std::function<void(CoinsManager&)> change;
        int expected;
    };
    // The first two rows would pass the limit by 50 and must stop at it. In the third, taking away
    // INT_MIN means adding, and its negation does not fit in an int. The last row is an ordinary
    // sum that shows the limits leave normal values alone, and it must stay last because the text
    // is checked against it.
    const Case cases[] = {
        {"CoinCount", INT_MAX - 50, [](CoinsManager& p) { p.addCoins(100); }, INT_MAX},
        {"CoinCount", INT_MIN + 50, [](CoinsManager& p) { p.RemoveCoins(100); }, INT_MIN},
        {"CoinCount", INT_MAX, [](CoinsManager& p) { p.RemoveCoins(INT_MIN); }, INT_MAX},
        {"StarCount", INT_MAX, [](CoinsManager& p) { p.addStar(1); }, INT_MAX},
        {"CoinCount", 100, [](CoinsManager& p) { p.addCoins(85); }, 185},
    };
    Ready();
    for (const Case& c : cases) {
        Prefs::SetInt(c.key, c.stored);
        c.change(Panel());
        EXPECT_EQ(Prefs::GetInt(c.key, 0), c.expected) << c.key << " from " << c.stored;
    }
    // Lets the delayed text updates of all the calls run out. The panel must then show the coins
    // stored last, 185.
    driver.Advance(0.6f);
    EXPECT_EQ(Coins(), "185");
}

TEST_F(CoinsManagerTest, EachCoinClaimFliesSixToFourteenCoinsFromAroundTheStartToTheCoinIcon) {
    Ready();
    // The popup grows in meanwhile and carries the start along.
    SceneObject& from = At("Canvas/ClaimPopup/FlyFrom");
    const Vector3 icon = At(std::string(kPanel) + "/CoinIcon").transform().position();
    std::set<std::size_t> counts;
    for (int claim = 0; claim < 25; ++claim) {
        // Read again for each claim because the start moves while the popup grows.
        const Vector3 start = from.transform().position();
        Panel().claimCoins(from, 10);
        const auto flights = Flights();
        ASSERT_EQ(flights.size(), 1u);
        const auto& coins = flights[0]->transform().children();
        counts.insert(coins.size());
        ASSERT_GE(coins.size(), 6u);
        ASSERT_LE(coins.size(), 14u);
        for (SceneObject* coin : coins) {
            EXPECT_EQ(coin->name, "Coins");
            EXPECT_TRUE(coin->activeSelf());
            // The coins have not moved yet, so this is their random offset from the start. The
            // small allowance covers float rounding.
            const Vector3 off = coin->transform().position() - start;
            EXPECT_LE(std::abs(off.x), 2.0f + 1e-4f);
            EXPECT_LE(std::abs(off.y), 0.5f + 1e-4f);
            EXPECT_GE(coin->transform().localScale.x, 0.5f);
            EXPECT_LE(coin->transform().localScale.x, 0.7f);
            EXPECT_TRUE(engine.tweens.IsTweening(*coin));
        }
        // The container lives for 1 s. At 0.95 s its coins can still be inspected, and after the
        // next 0.1 s it is gone and the pointers in flights must no longer be used.
        driver.Advance(0.95f);
        // Most coins are in by now; the container goes at 1 s with all of them.
        int landed = 0;
        for (SceneObject* coin : flights[0]->transform().children())
            if (Vector3::Distance(coin->transform().position(), icon) < 1e-3f) ++landed;
        EXPECT_GT(landed, 0);
        driver.Advance(0.1f);
        EXPECT_TRUE(Flights().empty());
    }
    EXPECT_GT(counts.size(), 2u) << "the number of coins should vary between claims";
    // Each claim adds its 10 coins however many fly: 500 + 25 * 10 = 750.
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), 500 + 25 * 10);
}

// The coins that fly, as the claim draws them: before each coin a fresh bound from 6 to 14, and a coin
// while the count is below it; each coin then draws its offset (2), scale and flight time.
int CoinsDrawn(std::uint32_t seed) {
    platform::Random random(seed);
    int coins = 0;
    // The upper end 15 is not drawn. Below six coins the loop always goes on, since the bound is
    // at least 6. From then on each coin needs a higher draw: with 13 coins only a 14 continues,
    // one chance in nine, and with 14 coins no draw does.
    while (coins < random.Range(6, 15)) {
        // The values are not needed, but drawing them keeps this generator in step with the claim.
        // One draw more or less would shift the bounds that follow.
        for (int draw = 0; draw < 4; ++draw) random.value();
        ++coins;
    }
    return coins;
}

// Fourteen coins take nine draws in a row above the count so far, about one claim in a thousand: the
// seeds include the first that gets there, and nothing ever gets past it.
TEST_F(CoinsManagerTest, ClaimsFlyAsManyCoinsAsTheirDrawsAllowAndNeverMoreThanFourteen) {
    // Searches upwards from seed 1 for the first that reaches fourteen. Seeds 1 to 150 are then
    // added for the common counts; a seed that appears twice does no harm.
    std::uint32_t fourteen = 1;
    while (CoinsDrawn(fourteen) < 14) ++fourteen;
    std::vector<std::uint32_t> seeds = {fourteen};
    for (std::uint32_t seed = 1; seed <= 150; ++seed) seeds.push_back(seed);

    Ready();
    SceneObject& from = At("Canvas/ClaimPopup/FlyFrom");
    std::set<std::size_t> counts;
    for (const std::uint32_t seed : seeds) {
        // Seeded right before the claim, so that the claim's first draw is also the first one in
        // CoinsDrawn.
        engine.world.random.InitState(seed);
        Panel().claimCoins(from, 1);
        const auto flights = Flights();
        ASSERT_EQ(flights.size(), 1u);
        const std::size_t coins = flights[0]->transform().childCount();
        ASSERT_EQ(coins, static_cast<std::size_t>(CoinsDrawn(seed))) << "seed " << seed;
        counts.insert(coins);
        // Removes the container at once instead of waiting out its second, and the frame completes
        // the removal. The next claim then finds no other flight.
        Panel().destroyParent();
        driver.Frame();
    }
    // The set is sorted, so its ends are the smallest and the largest count. Both limits must
    // really occur, not merely hold.
    EXPECT_EQ(*counts.begin(), 6u);
    EXPECT_EQ(*counts.rbegin(), 14u);
}

TEST_F(CoinsManagerTest, TheStarFliesStraightToItsIconInOneSecondShrinkingToSixTenths) {
    Ready();
    SceneObject& from = At("Canvas/ClaimPopup/FlyFrom");
    const Vector3 start = from.transform().position();
    const Vector3 icon = At(std::string(kPanel) + "/StarIcon").transform().position();
    Panel().claimStar(from, 1);
    EXPECT_EQ(Prefs::GetInt("StarCount", 0), 1);
    EXPECT_EQ(Stars(), "1");
    ASSERT_EQ(Flights().size(), 1u);
    ASSERT_EQ(Flights()[0]->transform().childCount(), 1);
    SceneObject& star = *Flights()[0]->transform().children()[0];
    EXPECT_EQ(star.name, "Star");
    EXPECT_TRUE(star.activeSelf());

    // Thirty frames are half of the one-second flight. A straight, even flight is then midway
    // between start and icon, and a scale going from 1 to 0.6 is at 0.8.
    driver.Frames(30);
    const Vector3 half = Vector3::Lerp(start, icon, 0.5f);
    EXPECT_NEAR(star.transform().position().x, half.x, 1e-3f);
    EXPECT_NEAR(star.transform().position().y, half.y, 1e-3f);
    EXPECT_NEAR(star.transform().localScale.x, 0.8f, 1e-3f);
    // After 59 frames the star is still under way, and after 61 its container must be gone.
    driver.Frames(29);
    EXPECT_EQ(Flights().size(), 1u);
    driver.Frames(2);
    EXPECT_TRUE(Flights().empty());
}

}  // namespace
