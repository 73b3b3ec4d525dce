/*
 * Checks the game's clock: local times are written and read in one fixed text form, and the
 * current time comes from a replaceable source. The stored claim date depends on both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/shell/GameClock.h"
#include "game/shell/ShellScene.h"

using namespace std::chrono_literals;

namespace {

TEST(GameClock, LocalTimesReadBackAsTheyWereWritten) {
    for (const char* text : {"2026-12-23T09:00:00", "2026-01-01T00:00:00", "2026-12-31T23:59:59",
                             "2028-02-29T12:34:56", "1999-07-04T18:05:09"}) {
        const auto t = GameClock::ParseLocal(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(GameClock::FormatLocal(*t), text);
    }
}

TEST(GameClock, OnlyTheOneFixedFormNamingARealTimeIsRead) {
    // Some entries have the right shape but name no real time: 2026 is no leap year, April has 30
    // days, and hour 24 and second 60 are out of range. A sign or a space in place of a digit is
    // refused too.
    for (const char* text : {"", "2026-12-23 09:00:00", "2026-12-23T09:00", "2026-12-23T09:00:00Z",
                             "2026-12-23T09:00:00.5", "12/23/2026 9:00:00 AM", "23.12.2026 09:00:00",
                             "2026-13-01T00:00:00", "2026-02-29T00:00:00", "2026-04-31T00:00:00",
                             "2026-12-23T24:00:00", "2026-12-23T09:60:00", "2026-12-23T09:00:60",
                             "+026-12-23T09:00:00", "2026-12-2 T09:00:00", "2026/12/23T09:00:00"}) {
        EXPECT_FALSE(GameClock::ParseLocal(text)) << text;
    }
}

TEST(GameClock, ADayApartIsTwentyFourHoursAndSecondsCount) {
    EXPECT_EQ(shelltest::Local("2026-12-24T23:00:00") - shelltest::Local("2026-12-23T23:00:00"), 24h);
    EXPECT_EQ(shelltest::Local("2026-12-24T00:00:00") - shelltest::Local("2026-12-23T23:59:59"), 1s);
}

TEST(GameClock, NowComesFromTheSourceInUseAndFromTheSystemWithoutOne) {
    {
        // The block ends the fake clock's life, after which Now must return to the system time
        // checked below.
        shelltest::FakeClock clock(shelltest::Local("2026-12-23T09:00:00"));
        EXPECT_EQ(GameClock::FormatLocal(GameClock::Now()), "2026-12-23T09:00:00");
        clock.Advance(90s);
        EXPECT_EQ(GameClock::FormatLocal(GameClock::Now()), "2026-12-23T09:01:30");
    }
    const auto system = std::chrono::system_clock::now();
    const auto now = GameClock::Now();
    // Some time passes between the two readings, so they are compared within 5 seconds and not for
    // equality.
    EXPECT_LT(now - system, 5s);
    EXPECT_GT(now - system, -5s);
    // Written text drops the fraction of a second, nothing more.
    const auto back = GameClock::ParseLocal(GameClock::FormatLocal(now));
    ASSERT_TRUE(back);
    EXPECT_LE(*back, now);
    EXPECT_GT(*back, now - 1s);
}

}  // namespace
