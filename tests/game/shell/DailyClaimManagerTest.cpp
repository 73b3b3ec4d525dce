/*
 * Follows the daily reward from the button through the popup to the stored balance, under a clock
 * that the tests set. A claim adds the coins and writes its time to PlayDate as text; dayCheck
 * reads that text back and shows the daily button once 24 hours have passed or when no usable date
 * is stored. Preferences that should affect the start are set before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <climits>

#include <chrono>
#include <string>

#include "game/shell/CommonManager.h"
#include "game/shell/DailyClaimManager.h"
#include "game/shell/ShellScene.h"
#include "platform/store/Prefs.h"

using namespace std::chrono_literals;
using platform::Prefs;
using shelltest::Local;

namespace {

class DailyClaimManagerTest : public testing::Test, protected shelltest::ShellScene {
protected:
    DailyClaimManager& Daily() const { return Get<DailyClaimManager>("Daily"); }
    bool DailyShown() const { return At("Canvas/DailyBtn").activeSelf(); }
    float Popup() const { return ScaleOf("Canvas/ClaimPopup"); }
    // Started, with the settings panel holding the audio player.
    void Ready() {
        Load("DailyClaim.json");
        // The settings panel reaches the audio player about 0.3 seconds in and sounds asked for
        // earlier are dropped, so click counts are reliable only after this wait.
        driver.Advance(0.4f);
    }

    // Time stands still unless a test moves it. Starting one hour before midnight makes a new
    // calendar day and a full 24 hours give different answers.
    shelltest::FakeClock clock{Local("2026-12-23T23:00:00")};
};

TEST_F(DailyClaimManagerTest, AFirstStartShowsTheDailyButtonWithThePopupClosed) {
    // A value left under this key must be removed at the start without keeping the button hidden.
    Prefs::SetInt("DAILY_CLAIM_REWARD", 1);
    Load("DailyClaim.json");
    driver.Frame();
    EXPECT_TRUE(DailyShown());
    EXPECT_EQ(Popup(), 0);
    EXPECT_FALSE(Prefs::HasKey("DAILY_CLAIM_REWARD"));
    EXPECT_FALSE(Prefs::HasKey("PlayDate"));
}

TEST_F(DailyClaimManagerTest, ClaimingAHundredOnAnEmptyStoreStores600AndTheTimeOfTheClaim) {
    Ready();
    const int clicks = Started("btnClickSrc");
    Click("Canvas/DailyBtn");
    EXPECT_FALSE(DailyShown());
    EXPECT_EQ(Started("btnClickSrc"), clicks + 1);
    driver.Advance(0.8f);
    EXPECT_NEAR(Popup(), 1, 1e-4f);

    Click("Canvas/ClaimPopup/ClaimBtn");
    EXPECT_EQ(Started("btnClickSrc"), clicks + 2);
    // An empty store counts as 500 coins, so the first claim gives 500 + 100.
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), 600);
    EXPECT_EQ(TextOf("Canvas/ClaimPopup/TextBg/InfoTxt"), "100 Coins \nAdded Successfully");
    EXPECT_TRUE(At("Canvas/ClaimPopup/TextBg").activeSelf());
    // Both offers disappear after a claim, so one popup cannot pay the 100 and then the 200 as
    // well.
    EXPECT_FALSE(At("Canvas/ClaimPopup/ClaimBtn").activeSelf());
    EXPECT_FALSE(At("Canvas/ClaimPopup/WatchBtn").activeSelf());
    EXPECT_FALSE(DailyShown());
    EXPECT_FALSE(CommonManager::isClaimed);
    EXPECT_EQ(Prefs::GetString("PlayDate", ""), "2026-12-23T23:00:00");

    Click("Canvas/ClaimPopup/CloseBtn");
    driver.Advance(0.8f);
    EXPECT_NEAR(Popup(), 0, 1e-4f);
    // Closing after a claim must leave the button hidden, in contrast to closing without one.
    EXPECT_FALSE(DailyShown());
}

TEST_F(DailyClaimManagerTest, TheWatchOfferGrantsTwoHundredWithoutAClick) {
    Prefs::SetInt("CoinCount", 1000);
    Ready();
    const int clicks = Started("btnClickSrc");
    Daily().Claim200Coins();
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), 1200);
    EXPECT_EQ(TextOf("Canvas/ClaimPopup/TextBg/InfoTxt"), "200 Coins \nAdded Successfully");
    EXPECT_EQ(Started("btnClickSrc"), clicks);
    EXPECT_FALSE(DailyShown());
    EXPECT_EQ(Prefs::GetString("PlayDate", ""), "2026-12-23T23:00:00");
}

TEST_F(DailyClaimManagerTest, AClaimIsDueAgainTwentyFourHoursLaterNotAtMidnight) {
    Ready();
    Daily().Claim100Coins();
    struct Step {
        const char* now;
        bool due;
    };
    // Midnight is just one hour after the claim, 22:59:59 is a second short of the full day, and
    // exactly 24 hours already counts as due.
    for (const Step& s : {Step{"2026-12-24T00:00:00", false}, Step{"2026-12-24T22:59:59", false},
                          Step{"2026-12-24T23:00:00", true}, Step{"2026-12-27T08:00:00", true}}) {
        clock.Set(Local(s.now));
        // Hidden by hand before each check, so a button left showing by the step before cannot
        // pass for a new result.
        At("Canvas/DailyBtn").SetActive(false);
        Daily().dayCheck();
        EXPECT_EQ(DailyShown(), s.due) << s.now;
    }
}

TEST_F(DailyClaimManagerTest, StoredDatesDecideWhetherTheClaimIsDue) {
    struct Case {
        const char* stored;
        const char* now;
        bool due;
    };
    // An empty text counts as never claimed. For the far dates, a 64-bit clock in nanoseconds
    // reaches about 292 years either side of 1970: 2263 is past its end, while 1700 and 2260 both
    // fit but lie 560 years apart, too far to subtract directly.
    const Case cases[] = {
        {"", "2026-12-23T23:00:00", true},
        // The device clock was put back: not due until a day after the stored time.
        {"2026-12-30T10:00:00", "2026-12-23T23:00:00", false},
        {"2026-12-30T10:00:00", "2026-12-31T09:59:59", false},
        {"2026-12-30T10:00:00", "2026-12-31T10:00:00", true},
        // What a culture-formatted store held, or damage: due, not a crash.
        {"12/23/2026 11:00:00 PM", "2026-12-23T23:00:00", true},
        {"23.12.2026 23:00:00", "2026-12-23T23:00:00", true},
        {"garbage", "2026-12-23T23:00:00", true},
        // Beyond what the clock holds: as unreadable as garbage, not an overflow.
        {"2263-01-01T00:00:00", "2026-12-23T23:00:00", true},
        {"9999-12-31T23:59:59", "2026-12-23T23:00:00", true},
        // Far apart but still held: the difference must not overflow either.
        {"1700-01-01T00:00:00", "2260-12-23T23:00:00", true},
        {"2260-12-30T10:00:00", "1700-01-01T00:00:00", false},
    };
    Ready();
    for (const Case& c : cases) {
        Prefs::SetString("PlayDate", c.stored);
        clock.Set(Local(c.now));
        At("Canvas/DailyBtn").SetActive(false);
        Daily().dayCheck();
        EXPECT_EQ(DailyShown(), c.due) << c.stored << " at " << c.now;
        EXPECT_EQ(Prefs::GetString("PlayDate", "-"), c.stored) << "a check alone never rewrites the date";
    }
}

TEST_F(DailyClaimManagerTest, AnUnreadableDateIsReportedAndReplacedByTheNextClaim) {
    Prefs::SetString("PlayDate", "12/23/2026 11:00:00 PM");
    Ready();
    EXPECT_TRUE(DailyShown());
    EXPECT_TRUE(log.Contains("\"PlayDate\" holds '12/23/2026 11:00:00 PM'"));
    // The claim overwrites the unreadable text with the fixed form, so the check 23 hours later
    // finds a real date and is not due.
    Daily().Claim100Coins();
    EXPECT_EQ(Prefs::GetString("PlayDate", ""), "2026-12-23T23:00:00");
    clock.Advance(23h);
    Daily().dayCheck();
    EXPECT_FALSE(DailyShown());
}

TEST_F(DailyClaimManagerTest, AClaimOnAFullBalanceStopsAtTheTopInsteadOfWrappingAround) {
    // Only 50 more coins fit into an int here, so adding 100 must stop at INT_MAX.
    Prefs::SetInt("CoinCount", INT_MAX - 50);
    Ready();
    Daily().Claim100Coins();
    EXPECT_EQ(Prefs::GetInt("CoinCount", 0), INT_MAX);
}

TEST_F(DailyClaimManagerTest, ClosingThePopupWithoutAClaimShowsTheDailyButtonAgain) {
    Ready();
    Click("Canvas/DailyBtn");
    driver.Advance(0.8f);
    EXPECT_FALSE(DailyShown());
    Click("Canvas/ClaimPopup/CloseBtn");
    // The button is back at once, before the popup has finished shrinking.
    EXPECT_TRUE(DailyShown());
    driver.Advance(0.8f);
    EXPECT_NEAR(Popup(), 0, 1e-4f);
    EXPECT_FALSE(Prefs::HasKey("PlayDate"));
    EXPECT_FALSE(Prefs::HasKey("CoinCount"));
}

}  // namespace
