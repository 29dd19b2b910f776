// The route cycle: the pass of leg updates and its idle cycles, the present position and heading
// source, the origin and destination latches, the distance and time to TO, the entered-speed write,
// the performance update after a sequencing and the segment table over real cycles.
#include "RouteCycleKit.h"

#include "navdata/CAirportManager.h"

#include <cmath>

namespace {

class CRouteManagerCycleTest : public RouteCycleKit {
protected:
    // Cycles until the pass slot counter has restarted at -8.
    void RunToPassStart()
    {
        for (int32_t n = 0; n < 300 && manager->GetPassSlotCounter() != -CRouteManager::kIdlePassCycles; ++n) {
            manager->DoRouteUpdate();
        }
        ASSERT_EQ(manager->GetPassSlotCounter(), -CRouteManager::kIdlePassCycles);
    }
};

TEST_F(CRouteManagerCycleTest, APassOverThreeWaypointsTakesElevenCyclesAndIsComputedOnSevenOfThem)
{
    BuildRoute({North("A", STANDARD_WAYPOINT, 0.0), North("B", STANDARD_WAYPOINT, 20000.0),
                North("C", END_WAYPOINT, 40000.0)});
    RunToPassStart();
    const int32_t passes = manager->GetCompletedPasses();
    int32_t computed = 0;
    for (int32_t n = 0; n < 11; ++n) {
        computed += manager->DoRouteUpdate() ? 1 : 0;
    }
    EXPECT_EQ(computed, 7);
    EXPECT_EQ(manager->GetCompletedPasses(), passes + 1);
    EXPECT_EQ(manager->GetPassSlotCounter(), -CRouteManager::kIdlePassCycles);
    // The completed pass's distance reaches the record on every cycle.
    EXPECT_NEAR(record->RouteDistanceA, manager->GetCompletedPassDistance(), 1e-9);
    EXPECT_GT(record->RouteDistanceA, 0.0);
}

// The distance to the destination along the plan: unknown (below 0) until a pass measured it,
// then the destination's distance to go from the aircraft; unknown again without a destination.
TEST_F(CRouteManagerCycleTest, ThePassGivesTheDistanceToTheDestinationAlongThePlan)
{
    EXPECT_LT(record->DistanceToDestination, 0.0);
    BuildRoute({North("A", STANDARD_WAYPOINT, 0.0), North("B", STANDARD_WAYPOINT, 20000.0),
                North("C", END_WAYPOINT, 40000.0)});
    AircraftAt(0.0);
    EXPECT_LT(record->DistanceToDestination, 0.0);
    RunToPassStart();
    for (int32_t n = 0; n < 11; ++n) {
        manager->DoRouteUpdate();
    }
    EXPECT_NEAR(record->DistanceToDestination, 40000.0, 50.0);
    EXPECT_DOUBLE_EQ(record->DistanceToDestination, manager->GetDestinationWayPoint()->GetDistToGo());
}

TEST_F(CRouteManagerCycleTest, FuelPlanningReturnsTrueWithoutALegUpdate)
{
    BuildMeridian();
    const int32_t counter = manager->GetPassSlotCounter();
    record->FuelPlanningActive = 1;
    EXPECT_TRUE(manager->DoRouteUpdate());
    EXPECT_EQ(manager->GetPassSlotCounter(), counter);
    EXPECT_FALSE(manager->IsRouteComputed());
}

TEST_F(CRouteManagerCycleTest, TheEnteredSpeedReachesTheIlsInterceptSpeedAtThePassEndOnlyWhileEntered)
{
    BuildMeridian();
    RunToPassStart();
    EXPECT_EQ(perf->IlsInterceptSpeed, 0.0);
    record->SpeedEntered = 1;
    record->EnteredSpeed = 140;
    perf->ReferenceSpeed = 170.0;
    // Idle cycles write nothing; the pass end does.
    for (int32_t n = 0; n < 8; ++n) {
        manager->DoRouteUpdate();
    }
    EXPECT_EQ(perf->IlsInterceptSpeed, 0.0);
    RunToPassStart();
    EXPECT_DOUBLE_EQ(perf->IlsInterceptSpeed, 140 * 0.5144456333854638);
    EXPECT_EQ(perf->ReferenceSpeed, 170.0);
    EXPECT_EQ(perf->TakeOffSpeed, 0.0);
}

TEST_F(CRouteManagerCycleTest, ThePresentPositionFollowsTheAircraftAndTheDistanceToTo)
{
    BuildMeridian();
    AircraftAt(5000.0);
    record->AircraftCourse = 90.0;
    manager->DoRouteUpdate();
    manager->DoRouteUpdate();
    CWayPoint* const ppos = manager->GetPresentPositionWayPoint();
    EXPECT_DOUBLE_EQ(ppos->GetLat(), record->HostInputs.AircraftLatitude);
    EXPECT_DOUBLE_EQ(ppos->GetLong(), record->HostInputs.AircraftLongitude);
    EXPECT_NEAR(ppos->GetDistToNext(), 15000.0, 1.0);
    EXPECT_NEAR(ppos->GetCourse(), 90.0, 1e-9);
}

TEST_F(CRouteManagerCycleTest, TheHeadingSourceIsTheFirstIrsWithAValidTrack)
{
    record->HostInputs.Irs[0].TrueTrack = 10.0F;
    record->HostInputs.Irs[1].TrueTrack = -90.0F;
    record->HostInputs.Irs[1].SecondAngle = -10.0F;
    record->HostInputs.Irs[1].TrackValid = 1;
    record->HostInputs.Irs[2].TrueTrack = 45.0F;
    record->HostInputs.Irs[2].TrackValid = 1;
    manager->DoRouteUpdate();
    EXPECT_DOUBLE_EQ(record->IrsFirstAngle, -90.0);
    EXPECT_DOUBLE_EQ(record->IrsFirstAngle360, 270.0);
    EXPECT_DOUBLE_EQ(record->IrsSecondAngle360, 350.0);
    EXPECT_DOUBLE_EQ(record->CurrentHeading, 270.0);

    // With none valid the angles stay; only the 0..360 copy is made again from the stored angle.
    record->HostInputs.Irs[1].TrackValid = 0;
    record->HostInputs.Irs[2].TrackValid = 0;
    record->IrsFirstAngle = -45.0;
    manager->DoRouteUpdate();
    EXPECT_DOUBLE_EQ(record->IrsFirstAngle, -45.0);
    EXPECT_DOUBLE_EQ(record->IrsFirstAngle360, 315.0);
    EXPECT_DOUBLE_EQ(record->IrsSecondAngle360, 350.0);
    EXPECT_DOUBLE_EQ(record->CurrentHeading, 315.0);
}

TEST_F(CRouteManagerCycleTest, TheOriginIsRebuiltOncePerChangeOfAnAirportIdOfTheDatabase)
{
    // -1 is no airport: nothing is built.
    manager->DoRouteUpdate();
    EXPECT_EQ(manager->GetStartWayPointDataBaseId(), -1);

    // Index 0 is the first airport of the sample file.
    record->OriginAirportIndex = 0;
    manager->DoRouteUpdate();
    EXPECT_STREQ(manager->GetStartWayPointName(), "EGLL");
    EXPECT_EQ(manager->GetStartWayPointDataBaseId(), 0);
    EXPECT_NEAR(record->OriginElevation, 83 * 0.3048, 0.01);
    waypoint start{};
    ASSERT_TRUE(manager->ExportStartWayPoint(start));
    EXPECT_EQ(start.type, FIRST_WAYPOINT);
    EXPECT_NEAR(start.lat, 51.4706, 1e-9);

    // The same id again rebuilds nothing: an edit of the start waypoint stays.
    waypoint other = Record("XXXX", FIRST_WAYPOINT);
    other.database_id = 77;
    manager->SetStartWayPoint(other);
    manager->DoRouteUpdate();
    EXPECT_EQ(manager->GetStartWayPointDataBaseId(), 77);

    // An id the database does not hold leaves the start waypoint as it was.
    record->OriginAirportIndex = 19999;
    manager->DoRouteUpdate();
    EXPECT_EQ(manager->GetStartWayPointDataBaseId(), 77);

    // A new airport rebuilds, unless the latches were synchronised first.
    record->OriginAirportIndex = 1;
    manager->SynchroniseOrigDest();
    manager->DoRouteUpdate();
    EXPECT_EQ(manager->GetStartWayPointDataBaseId(), 77);
    record->OriginAirportIndex = 2;
    manager->DoRouteUpdate();
    EXPECT_STREQ(manager->GetStartWayPointName(), "EGSS");
}

TEST_F(CRouteManagerCycleTest, TheDestinationTakesTheEnteredElevationAndTheDatabaseElevation)
{
    record->EnteredDestinationElevation = 120.0;
    record->DestinationAirportIndex = 1;
    manager->DoRouteUpdate();
    waypoint end{};
    ASSERT_TRUE(manager->ExportEndWayPoint(end));
    EXPECT_STREQ(end.ident, "EGKK");
    EXPECT_EQ(end.type, END_WAYPOINT);
    EXPECT_EQ(end.database_id, 1);
    EXPECT_DOUBLE_EQ(end.tgt_alt, 120.0);
    EXPECT_NEAR(record->DestinationElevation, 202 * 0.3048, 0.01);
}

// The city pair's airports give the two transition altitudes the crew has not entered.
TEST_F(CRouteManagerCycleTest, TheAirportsGiveTheTransitionAltitudesNotEntered)
{
    CAirportManager airports;
    AirportRecord egll{};
    AirportRecord egkk{};
    ASSERT_TRUE(airports.GetAirportRecord(0, &egll));
    ASSERT_TRUE(airports.GetAirportRecord(1, &egkk));
    ASSERT_GT(egll.TransitionAltitude, 1.0);
    record->OriginAirportIndex = 0;
    record->DestinationAirportIndex = 1;
    manager->DoRouteUpdate();
    EXPECT_DOUBLE_EQ(record->TakeOffTransitionAltitude, egll.TransitionAltitude);
    EXPECT_DOUBLE_EQ(record->ApproachTransitionAltitude, egkk.TransitionAltitude);

    record->TakeOffTransAltEntered = 1;
    record->TakeOffTransitionAltitude = 1828.8;
    record->ApproachTransAltEntered = 1;
    record->ApproachTransitionAltitude = 1524.0;
    record->OriginAirportIndex = 1;
    record->DestinationAirportIndex = 0;
    manager->DoRouteUpdate();
    EXPECT_DOUBLE_EQ(record->TakeOffTransitionAltitude, 1828.8);
    EXPECT_DOUBLE_EQ(record->ApproachTransitionAltitude, 1524.0);
}

TEST_F(CRouteManagerCycleTest, DistanceAndTimeToToAndTheDiscAfterTo)
{
    // Without a TO the distance is the 100 km sentinel.
    record->HostInputs.GroundSpeed = 100.0F;
    manager->DoRouteUpdate();
    EXPECT_EQ(manager->GetDistanceToNextWaypoint(), CRouteManager::kNoToDistance);
    EXPECT_DOUBLE_EQ(record->TimeToTo, 1000.0);

    BuildRoute({North("A", STANDARD_WAYPOINT, 0.0), North("B", STANDARD_WAYPOINT, 20000.0)});
    Place(Point{"---", DISC_WAYPOINT, 88.0, 0.0});
    Place(North("C", END_WAYPOINT, 60000.0));
    AircraftAt(8000.0);
    manager->DoRouteUpdate();
    const double d = DistanceTo(manager->GetWayPoint(1));
    EXPECT_DOUBLE_EQ(manager->GetDistanceToNextWaypoint(), d);
    EXPECT_DOUBLE_EQ(record->TimeToTo, d / 100.0);
    EXPECT_EQ(record->NextIsDiscontinuity, 1);
    EXPECT_DOUBLE_EQ(record->RouteDistance, manager->GetRouteDistance());

    // At 1 m/s or less the time to TO keeps its value.
    record->HostInputs.GroundSpeed = 1.0F;
    AircraftAt(9000.0);
    manager->DoRouteUpdate();
    EXPECT_DOUBLE_EQ(record->TimeToTo, d / 100.0);
}

TEST_F(CRouteManagerCycleTest, TheSequencingPerfUpdateIsDueAfter200CyclesAnd10KmUnlessTheFromIsPseudo)
{
    struct Case {
        int32_t KindB;
        bool Due;
    };
    for (const Case c : {Case{STANDARD_WAYPOINT, true}, Case{TOD_WAYPOINT, false}}) {
        SCOPED_TRACE(c.KindB);
        NewPlan();
        BuildMeridian(c.KindB);
        Settle();
        BeforeB(500.0);
        manager->DoRouteUpdate();
        ASSERT_STREQ(manager->GetFromWayPointName(), "B");
        EXPECT_EQ(record->SequencePerfUpdate.Armed, 1);
        // The aircraft waits 20 km before C: the check counts from the sequencing cycle on.
        record->HostInputs.GroundSpeed = 1.0F;
        for (int32_t n = 1; n < 200; ++n) {
            manager->DoRouteUpdate();
        }
        EXPECT_EQ(record->SequencePerfUpdate.CycleCounter, 200);
        EXPECT_FALSE(manager->IsSequencePerfUpdate());
        manager->DoRouteUpdate();
        EXPECT_EQ(manager->IsSequencePerfUpdate(), c.Due);
        manager->ClearSequencePerfUpdate();
        EXPECT_EQ(record->SequencePerfUpdate.Armed, 0);
        EXPECT_FALSE(manager->IsSequencePerfUpdate());
    }
}

TEST_F(CRouteManagerCycleTest, TheSequencingPerfUpdateWaitsForTenKilometresToGo)
{
    BuildMeridian();
    Settle();
    BeforeB(500.0);
    manager->DoRouteUpdate();
    record->HostInputs.GroundSpeed = 1.0F;
    AircraftAt(32000.0);  // 8 km before C
    for (int32_t n = 0; n < 250; ++n) {
        manager->DoRouteUpdate();
    }
    EXPECT_FALSE(manager->IsSequencePerfUpdate());
}

// The segment table after route cycles: SID 1..2, en route 3, STAR 4, approach 5..6, END_OF_ROUTE,
// missed approach 8..9, alternate 10..11.
TEST_F(CRouteManagerCycleTest, TheSegmentTableOfAFullPlanAfterRouteCycles)
{
    const int32_t kinds[] = {RUNWAY_WAYPOINT, SID_WAYPOINT, SID_WAYPOINT, STANDARD_WAYPOINT, STAR_WAYPOINT,
                             ILS_INCPT_WAYPOINT, END_RWY_WAYPOINT, END_OF_ROUTE_WAYPOINT, MAPPWPT, MAPPHOLD,
                             ALTERNATE_WAYPOINT, END_OF_ALTN_RTE_WPT};
    int32_t n = 0;
    for (const int32_t kind : kinds) {
        Place(North(Formatted("P%d", n).c_str(), kind, 10000.0 * n));
        ++n;
    }
    manager->DoRouteUpdate();
    manager->DoRouteUpdate();
    const RouteSegment* const table = record->RouteSegments;
    // SID, STAR, alternate, missed approach, en route, approach.
    EXPECT_EQ(table[0].Empty, 0);
    EXPECT_EQ(table[0].FirstSlot, 0);
    EXPECT_EQ(table[0].LastSlot, 2);
    EXPECT_EQ(table[1].Empty, 0);
    EXPECT_EQ(table[1].FirstSlot, 4);
    EXPECT_EQ(table[1].LastSlot, 4);
    EXPECT_EQ(table[2].Empty, 0);
    EXPECT_EQ(table[2].FirstSlot, 10);
    EXPECT_EQ(table[2].LastSlot, 11);
    EXPECT_EQ(table[3].Empty, 0);
    EXPECT_EQ(table[3].FirstSlot, 8);
    EXPECT_EQ(table[3].LastSlot, 9);
    EXPECT_EQ(table[4].Empty, 0);
    EXPECT_EQ(table[4].FirstSlot, 2);
    EXPECT_EQ(table[4].LastSlot, 3);
    EXPECT_EQ(table[5].Empty, 0);
    EXPECT_EQ(table[5].FirstSlot, 5);
    EXPECT_EQ(table[5].LastSlot, 6);
}

TEST_F(CRouteManagerCycleTest, AStarLessPlanKeepsTheStarNoneFlagClear)
{
    BuildMeridian();
    manager->DoRouteUpdate();
    EXPECT_EQ(record->RouteSegments[1].Empty, 0);
    EXPECT_EQ(record->RouteSegments[1].FirstSlot, 999);
    EXPECT_EQ(record->RouteSegments[1].LastSlot, 0);
}

// The optimum step on a plan the route cycle has measured: the S/C goes 20 km before the end of
// the route distance, on the leg of the waypoint before that point.
TEST_F(CRouteManagerCycleTest, TheOptimumStepGoesTheDistanceBeforeTheEndOfAMeasuredRoute)
{
    BuildLondonParis();
    SetAircraft(kHeathrow.Latitude, kHeathrow.Longitude, 0.0F, 1);
    for (int32_t n = 0; n < 40 && (manager->GetCompletedPasses() < 1 || !manager->IsRouteComputed()); ++n) {
        manager->DoRouteUpdate();
    }
    ASSERT_TRUE(manager->IsRouteComputed());
    const double route = manager->GetRouteDistance();
    ASSERT_GT(route, 300000.0);
    const int32_t previousSlot = manager->FindWaypoint(20000.0);
    ASSERT_EQ(previousSlot, 3);  // DVR: LFPG is more than 20 km beyond it
    CWayPoint* const dover = manager->GetWayPoint(previousSlot);
    const double offset = route - 20000.0 - dover->GetDistFromStart();
    const GeoPosition at = PositionOf(dover);
    ASSERT_TRUE(manager->InsertOptimum(20000.0, 11600.0));
    CWayPoint* const step = manager->GetWayPoint(previousSlot + 1);
    EXPECT_STREQ(step->GetName(), "S/C");
    EXPECT_NEAR(GreatCircleDistance(at, PositionOf(step)), offset, 0.005 * offset);
    EXPECT_DOUBLE_EQ(step->GetTgtAlt(), 11600.0);
}

} // namespace
