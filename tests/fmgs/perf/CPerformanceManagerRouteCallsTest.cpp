#include "fmgs/perf/CPerformanceManager.h"

#include "PerformanceManagerFixture.h"
#include "base/text/TextFunctions.h"
#include "navdata/CAirportManager.h"

#include <gtest/gtest.h>

namespace {
using CPerformanceManagerRouteCallsTest = PerformanceManagerFixture;

// The route manager's three calls reach a real performance manager, and do nothing without one. The
// hold exit time comes at the end of a hold's inbound leg (with 150 kg of extra fuel it raises "TIME
// TO EXIT"), the step clearing from a sequenced step whose FCU altitude was not set: the failed step
// keeps its point, which no longer carries the step.
void ReachPerformanceCalls(CRouteManager& route, RoutePageInterface& data)
{
    CWayPoint* const to = route.GetWayPoint(1);
    to->SetType(HOLD_WAYPOINT);
    HoldDefinition definition{90.0, 60.0, 120.0, to->GetLat(), to->GetLong(), "BIG"};
    to->DefineHold(definition, true);
    to->SetHoldState(1);
    route.UpDateToFrom();
    data.CurrentHeading = 90.0;
    data.HoldData.RouteStateFlag = 1;
    ASSERT_TRUE(route.StartHold(to));
    data.HostInputs.AircraftLongitude = data.HoldData.FixEndLongitude;
    data.HostInputs.AircraftLatitude = data.HoldData.FixEndLatitude;
    route.GetHoldCourse(0.1);
    EXPECT_EQ(route.GetHoldState(), 9);
    ASSERT_TRUE(route.InsertGeograqphicStep(0, true, 2, 2000.0, 11000.0));
    data.HostInputs.CruiseFlNumber = 300;
    route.CheckSequencedStep(route.GetWayPoint(3));
    route.CancelHold();
}

TEST_F(CPerformanceManagerRouteCallsTest, RouteManagerCallsWithAndWithoutAPerformanceManager)
{
    BuildSamplePlan();
    StepAltRecord steps[4];
    std::memcpy(steps, record->StepAlts, sizeof(steps));
    const double fob = record->FuelOnBoard;
    record->ExtraFuelRecord.Fuel = 150.0;
    record->LandingWeight = 150000.0;
    record->GreenDotTas = 120.0;
    char text[32];
    uint32_t colour = 0;

    ReachPerformanceCalls(*manager, *record);
    ASSERT_TRUE(performance->GetMessage(text, sizeof(text), colour));
    EXPECT_STREQ(text, "TIME TO EXIT");
    EXPECT_GT(record->HoldExitTime, 0u);
    manager->ComputeAlternateFuel(250000.0);
    EXPECT_GT(record->AlternateFuelRecord.Fuel, 0.0);
    EXPECT_EQ(record->StepDeleted, 1);
    EXPECT_EQ(manager->GetWayPoint(3)->GetType(), STEP_CLIMB_WAYPOINT);
    EXPECT_EQ(manager->GetWayPoint(3)->GetStepId(), -1);

    CRouteManager alone;
    ASSERT_TRUE(alone.InitialiseRouteManagement(&pair));
    RoutePlanKit::Point points[] = {kHeathrow, kBiggin, kDetling, kDover, kDeGaulle};
    for (const RoutePlanKit::Point& p : points) {
        waypoint r = Record(p.Ident, p.Kind, p.Latitude, p.Longitude);
        CWayPoint* const point = alone.CreateNewWayPoint(r);
        alone.SetSlot(alone.GetWayPointCount(), point);
        alone.IncrementWayPointIndex();
    }
    record->StepDeleted = 0;
    record->AlternateFuelRecord.Fuel = 0.0;
    record->HoldExitTime = 0;
    ReachPerformanceCalls(alone, *record);
    alone.ComputeAlternateFuel(250000.0);
    EXPECT_EQ(record->StepDeleted, 1);
    EXPECT_EQ(alone.GetWayPoint(3)->GetStepId(), 0);
    EXPECT_EQ(record->HoldExitTime, 0u);
    EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, 0.0);
    EXPECT_FALSE(performance->GetMessage(text, sizeof(text), colour));

    // Only the step waypoint's id changed in the step table.
    steps[0].StepWaypointUid = record->StepAlts[0].StepWaypointUid;
    EXPECT_EQ(std::memcmp(steps, record->StepAlts, sizeof(steps)), 0);
    EXPECT_EQ(record->FuelOnBoard, fob);
    EXPECT_EQ(manager->GetWayPointCount(), 6);
}

// The END marker of an alternate section behind the plan hands the alternate route's length to the
// real performance manager, which fills the alternate fuel record; the route manager keeps the
// figure in tonnes. The length is published on the second pass, as in the route cycle.
TEST_F(CPerformanceManagerRouteCallsTest, TheAlternateRouteEndFillsTheAlternateFuel)
{
    BuildSamplePlan();
    manager->InsertEndOfRoute(manager->GetWayPointCount());
    AlternateEntry& alternate = record->AlternateTemp;
    SafeCopy(alternate.Ident, "LFPO", sizeof(alternate.Ident));
    alternate.Latitude = 48.7233;
    alternate.Longitude = 2.3794;
    alternate.AirportIndex = CAirportManager().SearchAirportIdent("LFPO");
    manager->AddAlternateOrigin();
    manager->AddAltnEndOf(manager->AddAlnernateWayPoint());
    record->LandingWeight = 150000.0;
    record->GreenDotTas = 120.0;
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            manager->UpdateAltWayPointLeg(slot);
        }
    }
    const double distance = manager->GetAlternateDistance();
    EXPECT_GT(distance, 10000.0);
    const double fuel = record->AlternateFuelRecord.Fuel;
    EXPECT_GT(fuel, 0.0);
    EXPECT_DOUBLE_EQ(record->AlternateFuel, fuel / 1000.0);
    record->AlternateFuelRecord.Fuel = 0.0;
    performance->ComputeAlternateFuel(distance);
    EXPECT_DOUBLE_EQ(record->AlternateFuelRecord.Fuel, fuel);
}
} // namespace
