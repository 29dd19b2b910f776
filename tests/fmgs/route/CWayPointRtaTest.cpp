/*
 * Checks when a required time of arrival counts as met. The waypoint compares the required time
 * with its predicted one, and the allowed difference depends on the distance to go and on the kind
 * of requirement. Times are in seconds.
 */
#include "fmgs/route/CWayPoint.h"

#include <gtest/gtest.h>

namespace {

// Turns the nautical miles of the test table into the metres that SetDistToGo takes.
constexpr double kNmPerMetre = 0.0005400722438832728;

TEST(CWayPointRtaTest, WithoutAnRtaEverythingIsMet)
{
    CWayPoint point;
    point.SetEta(1000);
    EXPECT_TRUE(point.IsRtaMet());
    EXPECT_EQ(point.GetRtaTime(), -1);
    EXPECT_EQ(point.GetRta(), -1);
    EXPECT_EQ(point.GetRtaKind(), 5);
    EXPECT_EQ(point.GetRtaError(), 0);
}

TEST(CWayPointRtaTest, ToleranceGrowsWithTheDistanceToGo)
{
    struct Case {
        double nm;
        double tolerance;
    };
    // The tolerance steps up at 2000 and again at 3000 nm, so 2999 still has 150 s.
    for (const Case test : {Case{1500.0, 30.0}, Case{2000.0, 150.0}, Case{2999.0, 150.0}, Case{3000.0, 210.0}}) {
        CWayPoint point;
        point.SetDistToGo(test.nm / kNmPerMetre);
        point.SetEta(36000);
        const int32_t t = static_cast<int32_t>(test.tolerance);
        // The limit itself is too late. With 150 s, a required time of 36149 is met and 36150 is
        // not, and the same holds on the early side. The error is required minus predicted time.
        point.SetRta(36000 + t - 1, 2);
        EXPECT_TRUE(point.IsRtaMet()) << test.nm;
        EXPECT_EQ(point.GetRtaError(), t - 1);
        point.SetRta(36000 + t, 2);
        EXPECT_FALSE(point.IsRtaMet()) << test.nm;
        point.SetRta(36000 - t + 1, 2);
        EXPECT_TRUE(point.IsRtaMet()) << test.nm;
    }
}

TEST(CWayPointRtaTest, EarlyAndLateByKind)
{
    struct Case {
        int32_t kind;
        bool early;  // predicted 60 s before the required time
        bool late;
    };
    // At 60 s off, kind 3 accepts an early arrival, kind 4 a late one, and kinds 2 and 5 neither.
    const Case cases[] = {{2, false, false}, {3, true, false}, {4, false, true}, {5, false, false}};
    for (const Case& test : cases) {
        CWayPoint point;
        point.SetEta(36000);
        point.SetRta(36060, test.kind);
        EXPECT_EQ(point.IsRtaMet(), test.early) << test.kind;
        point.SetRta(35940, test.kind);
        EXPECT_EQ(point.IsRtaMet(), test.late) << test.kind;
        EXPECT_EQ(point.GetRtaKind(), test.kind);
    }
}

TEST(CWayPointRtaTest, ClearRtaAndClearFlag)
{
    CWayPoint point;
    point.SetRta(36000, 3);
    EXPECT_TRUE(point.IsRtaSet());
    EXPECT_EQ(point.Record().rta_set, 1);
    point.ClearRtaFlag();
    EXPECT_FALSE(point.IsRtaSet());
    // ClearRtaFlag leaves the record's own mark standing, while ClearRta below resets both.
    EXPECT_EQ(point.Record().rta_set, 1);
    point.SetRta(36000, 3);
    point.ClearRta();
    EXPECT_FALSE(point.IsRtaSet());
    EXPECT_EQ(point.Record().rta_set, 0);
    EXPECT_EQ(point.GetRtaKind(), 5);
}

} // namespace
