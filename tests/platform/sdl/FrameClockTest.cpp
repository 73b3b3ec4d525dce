/*
 * Checks that each tick gives the seconds since the one before, held between zero and a longest
 * step.
 */
#include <gtest/gtest.h>

#include "platform/sdl/FrameClock.h"

using platform::sdl::FrameClock;

namespace {

TEST(FrameClockTest, StepsAreRealTimeButAStallCountsAsOneLongFrame) {
    FrameClock clock(100.0);
    EXPECT_FLOAT_EQ(clock.Tick(100.016), 0.016f);
    EXPECT_FLOAT_EQ(clock.Tick(100.032), 0.016f);
    EXPECT_FLOAT_EQ(clock.Tick(105.0), FrameClock::kLongestStep);
    // The rest of the stall is dropped, not carried over: this step counts from 105.0.
    EXPECT_FLOAT_EQ(clock.Tick(105.01), 0.01f);
    EXPECT_FLOAT_EQ(clock.Tick(104.0), 0.0f) << "a clock that steps back never runs the game backwards";
}

}  // namespace
