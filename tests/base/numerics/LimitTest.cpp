/*
 * Checks Limit with double, float, mixed and int arguments, including bounds given in reverse
 * order.
 */
#include "base/numerics/Limit.h"

#include <gtest/gtest.h>

TEST(Limit, UpperBoundIsTestedFirst)
{
    struct Case { double lo, x, hi, out; };
    // With the bounds reversed to 10 and 0, 5 exceeds the upper bound and gives 0, while -1 passes
    // that test and is raised to 10.
    for (const Case& c : {Case{0, 5, 10, 5}, Case{0, 10, 10, 10}, Case{0, -1, 10, 0}, Case{10, 5, 0, 0},
                          Case{10, -1, 0, 10}}) {
        EXPECT_EQ(Limit(c.lo, c.x, c.hi), c.out);
        EXPECT_EQ(Limit(static_cast<float>(c.lo), static_cast<float>(c.x), static_cast<float>(c.hi)),
                  static_cast<float>(c.out));
        EXPECT_EQ(Limit(c.lo, static_cast<float>(c.x), c.hi), c.out);
        EXPECT_EQ(Limit(static_cast<float>(c.lo), c.x, c.hi), c.out);
        EXPECT_EQ(Limit(static_cast<int>(c.lo), static_cast<int>(c.x), static_cast<int>(c.hi)), static_cast<int>(c.out));
    }
    EXPECT_EQ(Limit(0, 7, 5), 5);
}
