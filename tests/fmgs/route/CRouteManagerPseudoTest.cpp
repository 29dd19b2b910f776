#include "RouteEditingKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class CRouteManagerPseudoTest : public RouteEditingKit {
protected:
    static CRouteManager::PseudoPointEntry Pseudo(int32_t slot, double lat, double lon)
    {
        return CRouteManager::PseudoPointEntry{slot, lat, lon, 10000.0, 0.0, 230.0};
    }

    static CRouteManager::NamedPointEntry Named(const char* ident, double speed)
    {
        CRouteManager::NamedPointEntry entry{};
        SafeCopy(entry.Ident, ident, sizeof(entry.Ident));
        entry.Latitude = 49.2;
        entry.Longitude = 2.3;
        entry.TargetSpeed = speed;
        return entry;
    }
};

using KindList = std::vector<int32_t>;

TEST_F(CRouteManagerPseudoTest, APseudoPointTakesItsTargetsAndClearsTheRouteChange)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    manager->SetRouteChange("test", true);
    const int32_t id = manager->InsertPesudoWaypint("S/C", STEP_CLIMB_WAYPOINT, Pseudo(2, 51.3, 0.9));
    CWayPoint* point = manager->AcquireWayPoint(id);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(manager->GetSlotUniqueId(2), id);
    EXPECT_EQ(point->GetPhase(), POF_CLIMB);
    EXPECT_EQ(point->GetDataBaseId(), 999999);
    EXPECT_EQ(point->GetTgtAlt(), 10000.0);
    EXPECT_EQ(point->GetPredAlt(), 10000.0);
    EXPECT_EQ(point->GetFlightLevelAlt(), 10000.0);
    EXPECT_EQ(point->GetTgtVtasRaw(), 230.0);
    EXPECT_FALSE(manager->IsRouteChangeFlagged());
}

TEST_F(CRouteManagerPseudoTest, APseudoPointOnTheEquatorOrTheMeridianIsRefused)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    struct Case {
        double lat;
        double lon;
        bool inserted;
    };
    for (const Case c : {Case{0.0, 10.0, false}, Case{51.5, 0.0, false}, Case{51.5, 0.0000190, false},
                         Case{51.5, 0.0000195, true}, Case{std::nan(""), 1.0, false}}) {
        const int32_t before = manager->GetWayPointCount();
        const int32_t id = manager->InsertPesudoWaypint("P", STEP_CLIMB_WAYPOINT, Pseudo(1, c.lat, c.lon));
        EXPECT_EQ(id >= 0, c.inserted) << c.lat << " " << c.lon;
        EXPECT_EQ(manager->GetWayPointCount(), before + (c.inserted ? 1 : 0));
    }
}

TEST_F(CRouteManagerPseudoTest, TopOfClimbNeedsTwentyMetresToTheCruiseAltitude)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    record->CruiseAltitudeEcho = 10000.0;
    record->HostInputs.AircraftAltitude = 9990.0f;
    manager->InsertTopOfClimb(Pseudo(2, 51.3, 0.9));
    EXPECT_EQ(manager->GetTopOfClimbSlot(), 0);
    record->HostInputs.AircraftAltitude = 9980.0f;
    manager->InsertTopOfClimb(Pseudo(2, 51.3, 0.9));
    EXPECT_EQ(manager->GetTopOfClimbSlot(), 2);
    EXPECT_EQ(NameAt(2), "T/C");
    // A new one replaces the old one.
    manager->InsertTopOfClimb(Pseudo(1, 51.2, 0.8));
    EXPECT_EQ(Kinds(), (KindList{FIRST_WAYPOINT, TOC_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT}));
}

TEST_F(CRouteManagerPseudoTest, ADiscontinuityKeepsTopOfClimbAndDescentAsTheyAre)
{
    BuildPlan({FIRST_WAYPOINT, TOC_WAYPOINT, DISC_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    record->CruiseAltitudeEcho = 10000.0;
    manager->InsertTopOfClimb(Pseudo(3, 51.3, 0.9));
    manager->InsertTopOfDescent(Pseudo(3, 51.3, 0.9));
    EXPECT_EQ(Kinds(), (KindList{FIRST_WAYPOINT, TOC_WAYPOINT, DISC_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT}));
}

TEST_F(CRouteManagerPseudoTest, DeletionsTakeTheEarlierClimbAndTheLaterDescentPoint)
{
    BuildPlan({TOC_WAYPOINT, TOC_WAYPOINT, STANDARD_WAYPOINT, TOC_WAYPOINT, TOD_WAYPOINT, STANDARD_WAYPOINT,
               TOD_WAYPOINT, END_WAYPOINT});
    manager->SetRouteChange("test", true);
    manager->DeleteTopOfClimb();
    EXPECT_FALSE(manager->IsRouteChangeFlagged());
    manager->SetRouteChange("test", true);
    manager->DeleteTopOfDescent();
    EXPECT_FALSE(manager->IsRouteChangeFlagged());
    EXPECT_EQ(Names(), (std::vector<std::string>{"W0", "W2", "W3", "W4", "W5", "W7"}));
}

TEST_F(CRouteManagerPseudoTest, TopOfDescentIsAStandardInsertionWithoutRecalculation)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    manager->SetRouteChange("test", true);
    manager->InsertTopOfDescent(Pseudo(2, 49.5, 2.0));
    CWayPoint* tod = manager->GetWayPoint(2);
    EXPECT_STREQ(tod->GetName(), "(T/D)");
    EXPECT_EQ(tod->GetType(), TOD_WAYPOINT);
    EXPECT_EQ(tod->GetPhase(), POF_CRUISE);
    EXPECT_EQ(tod->GetPredAlt(), 10000.0);
    EXPECT_EQ(tod->GetDistFromPrev(), 0.0);
    EXPECT_FALSE(manager->IsRouteChangeFlagged());
}

TEST_F(CRouteManagerPseudoTest, TheIlsInterceptStandsBehindADiscontinuityInFrontOfTheDestination)
{
    struct Case {
        bool fixed;
        double height;
        KindList plan;
        KindList expected;
    };
    const double pathHeight = std::tan(3.0 * 0.017453292519943295) * 14000.0;
    const Case cases[] = {
        {false, pathHeight, {FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT},
         {FIRST_WAYPOINT, STANDARD_WAYPOINT, DISC_WAYPOINT, ILS_INCPT_WAYPOINT, END_WAYPOINT}},
        {true, 650.0, {FIRST_WAYPOINT, DISC_WAYPOINT, END_WAYPOINT},
         {FIRST_WAYPOINT, DISC_WAYPOINT, DISC_WAYPOINT, ILS_INCPT_WAYPOINT, END_WAYPOINT}},
    };
    EXPECT_NEAR(pathHeight, 733.7, 0.05);
    for (const Case& c : cases) {
        NewPlan();
        for (const int32_t kind : c.plan) {
            Append("W", kind);
        }
        record->DestinationElevation = 100.0;
        perf->IlsInterceptSpeed = 72.0;
        manager->InsertIlsWayPoint(Named("CI27", 0.0), c.fixed);
        EXPECT_EQ(Kinds(), c.expected);
        CWayPoint* ils = manager->GetWayPoint(3);
        EXPECT_STREQ(ils->GetName(), "CI27");
        EXPECT_NEAR(ils->GetTgtAlt(), 100.0 + c.height, 1e-9);
        EXPECT_EQ(ils->GetAltConstraint(), AT_ALT);
        EXPECT_EQ(ils->GetTgtVtasRaw(), 72.0);
        EXPECT_EQ(ils->GetDataBaseId(), 130000);
        EXPECT_EQ(ils->GetSlot(), 2);
        EXPECT_TRUE(manager->IsRouteChangeFlagged());
    }
    // Without a destination nothing goes in front of the FROM waypoint.
    NewPlan();
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    manager->InsertIlsWayPoint(Named("CI27", 0.0), false);
    EXPECT_EQ(manager->GetWayPointCount(), 2);
}

TEST_F(CRouteManagerPseudoTest, TheDecelerationPointStands650MetresAboveTheDestination)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, ILS_INCPT_WAYPOINT, END_WAYPOINT});
    record->DestinationElevation = 120.0;
    const int32_t id = manager->InsertILSDecelWaypint(Named("X", 80.0), 2);
    CWayPoint* decel = manager->AcquireWayPoint(id);
    ASSERT_NE(decel, nullptr);
    EXPECT_EQ(manager->GetSlotUniqueId(2), id);
    EXPECT_STREQ(decel->GetName(), "(DECEL)");
    EXPECT_EQ(decel->GetType(), ILS_DECEL_WAYPOINT);
    EXPECT_EQ(decel->GetTgtAlt(), 770.0);
    // A target, not a constraint: the descent passes the point where its path does.
    EXPECT_EQ(decel->GetAltConstraint(), NO_CSTR);
    EXPECT_EQ(decel->GetTgtVtasRaw(), 80.0);
    EXPECT_FALSE(manager->IsRouteChangeFlagged());
}

TEST_F(CRouteManagerPseudoTest, TheV2PointLiesAlongTheRunwayCourse)
{
    BuildRoute({kHeathrow, kBiggin, kDeGaulle});
    CRouteManager::RunwayEntry entry{1, "V2", 77, 300.0, 90.0, 10.0};
    manager->InsertV2Waypoint(entry, 5000.0);
    CWayPoint* v2 = manager->GetWayPoint(1);
    ASSERT_EQ(v2->GetType(), V2_WAYPOINT);
    EXPECT_NEAR(manager->GetWayPoint(0)->GetCourse(), 90.0, 1e-9);
    GeoPoint expected{};
    ASSERT_TRUE(PositionFromCourseAndDistance(PositionOf(manager->GetWayPoint(0)), 90.0, 5000.0, expected));
    EXPECT_DOUBLE_EQ(v2->GetLat(), expected.Latitude);
    EXPECT_DOUBLE_EQ(v2->GetLong(), expected.Longitude);
    EXPECT_EQ(v2->GetTgtVtasRaw(), 0.0);
    EXPECT_TRUE(v2->IsMarked());
    EXPECT_EQ(v2->GetDataBaseId(), 77);
    EXPECT_EQ(v2->GetPredAlt(), 300.0);

    entry.Speed = 80.0;
    manager->InsertV2Waypoint(entry, 5000.0);
    EXPECT_GT(manager->GetWayPoint(1)->GetTgtVtasRaw(), 80.0);
    // A course outside 0..360 forms no position: nothing more happens.
    entry.Course = 400.0;
    manager->InsertV2Waypoint(entry, 5000.0);
    EXPECT_EQ(manager->GetWayPointCount(), 5);
}

} // namespace
