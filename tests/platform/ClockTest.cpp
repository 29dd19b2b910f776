#include "platform/FakeClock.h"
#include "platform/MonotonicClock.h"

#include <gtest/gtest.h>

TEST(Clock, MonotonicClockNeverGoesBack)
{
    plat::MonotonicClock& clock = plat::MonotonicClock::Instance();
    const int64_t a = clock.NowNanoseconds();
    clock.Sleep(1000000);
    EXPECT_GE(clock.NowNanoseconds() - a, 1000000);
}

TEST(Clock, FakeClockMovesOnlyWhenTold)
{
    plat::FakeClock clock;
    EXPECT_EQ(clock.NowNanoseconds(), 0);
    clock.Sleep(50);
    clock.Sleep(-10);
    clock.Advance(7);
    EXPECT_EQ(clock.NowNanoseconds(), 57);
}
