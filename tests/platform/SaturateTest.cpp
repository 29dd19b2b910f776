#include "platform/Saturate.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Saturate, TruncatesAndClamps)
{
    struct Case { double in; int32_t out; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{3.9, 3}, Case{-3.9, -3}, Case{0.0, 0}, Case{nan, 0}, Case{1e300, INT32_MAX},
                          Case{-1e300, INT32_MIN}, Case{inf, INT32_MAX}, Case{-inf, INT32_MIN},
                          Case{2147483647.5, INT32_MAX}, Case{-2147483648.0, INT32_MIN}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(plat::SaturateToInt(c.in), c.out);
    }
    EXPECT_EQ(plat::SaturateToInt<int16_t>(40000.0), 32767);
    EXPECT_EQ(plat::SaturateToInt<uint8_t>(-5.0), 0);
    EXPECT_EQ(plat::SaturateRound(2.5), 3);
    EXPECT_EQ(plat::SaturateRound(-2.5), -3);
}

