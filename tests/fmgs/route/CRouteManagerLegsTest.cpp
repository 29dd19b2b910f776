/*
 * Runs the leg calculation of the route manager on small known routes and compares its results
 * with great-circle distances worked out in the tests. A test places waypoints, sets the aircraft
 * and its flight phase, changes single inputs in the record or on a waypoint, then calls RunPass
 * and reads the waypoints back. Inputs must be in place before the pass that should see them, and
 * values meant to survive are read between two passes. Slot 0 is the FROM waypoint and slot 1 the
 * TO waypoint, so the aircraft's position counts in the leg to slot 1.
 */
#include "RoutePlanKit.h"

#include "base/numerics/GreatCircle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// 180 divided by pi. InitialCourse gives radians while GetCourse gives degrees, so an expected
// course is multiplied by this before the two are compared.
constexpr double kDegreesPerRadian = 57.29577951308232;

class CRouteManagerLegsTest : public RoutePlanKit {
protected:
    // GeoPosition takes longitude first, whereas a Point is written latitude first. Swapping the
    // two here would still compile and give wrong distances.
    static GeoPosition At(const Point& p) { return GeoPosition{p.Longitude, p.Latitude, 0.0}; }

    // An empty string stands for "no message", so a test can compare text in both cases. A message
    // that has been taken is not returned again after a later pass.
    std::string TakeMessage()
    {
        char text[CRouteManager::kRouteMessageSize]{};
        return manager->TakeRouteMessage(text, sizeof(text)) ? text : "";
    }

    // A little to the east of Heathrow and short of Biggin, so the distance from the aircraft to
    // the TO waypoint differs from the distance between the two waypoints.
    const GeoPosition aircraft{-0.2, 51.42, 0.0};
};

TEST_F(CRouteManagerLegsTest, TheToLegIsMeasuredFromTheAircraft)
{
    PlaceRoute({kHeathrow, kBiggin, kDetling, kDover, kDeGaulle});
    SetAircraft(aircraft.Latitude, aircraft.Longitude, 100.0f, 4);
    RunPass();
    CWayPoint* from = manager->GetWayPoint(0);
    CWayPoint* to = manager->GetWayPoint(1);
    // The expected TO distance starts at the aircraft, not at Heathrow. The course checked below
    // still runs from Heathrow to Biggin, so distance and course of this leg have different
    // origins.
    const double toLeg = GreatCircleDistance(aircraft, At(kBiggin));
    EXPECT_DOUBLE_EQ(to->GetDistFromPrev(), toLeg);
    EXPECT_DOUBLE_EQ(from->GetDistToNext(), toLeg);
    EXPECT_NEAR(from->GetCourse(), InitialCourse(At(kHeathrow), At(kBiggin), 0) * kDegreesPerRadian, 1e-9);
    EXPECT_TRUE(from->IsFromWayPoint());
    EXPECT_TRUE(to->IsToWayPoint());
    EXPECT_DOUBLE_EQ(to->GetDistToGo(), toLeg);
    // Distance to go is a running sum: the aircraft's distance to Biggin plus the leg from Biggin
    // to Detling.
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(2)->GetDistToGo(), toLeg + GreatCircleDistance(At(kBiggin), At(kDetling)));
    EXPECT_EQ(manager->GetWayPoint(2)->GetSlot(), 2);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(2)->GetInboundCourse(), to->GetCourse());
    // The next pass keeps the sum of this one.
    const double total = manager->GetDistanceToGoSum();
    EXPECT_DOUBLE_EQ(total, manager->GetWayPoint(4)->GetDistToGo());
    // Updating slot 0 starts a new sum. The finished total moves into the last route distance and
    // the running sum returns to zero, which is why the total is read before this call.
    manager->UpdateWayPointLeg(0);
    EXPECT_DOUBLE_EQ(manager->GetLastRouteDistance(), total);
    EXPECT_DOUBLE_EQ(manager->GetLastRouteDistanceKm(), total / 1000.0);
    // The factor is the inverse of a mile of about 1851.604 m, not 1852 m. A comparison with the
    // usual nautical mile would fail EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(manager->GetLastRouteDistanceNm(), total * 0.0005400722438832728);
    EXPECT_EQ(manager->GetDistanceToGoSum(), 0.0);
}

TEST_F(CRouteManagerLegsTest, ADiscontinuityAddsNoDistance)
{
    PlaceRoute({kHeathrow, kBiggin, kDetling, Point{"DISC", DISC_WAYPOINT, 51.2, 0.9}, kDover, kDeGaulle});
    SetAircraft(aircraft.Latitude, aircraft.Longitude, 100.0f, 4);
    RunPass();
    const CWayPoint* detling = manager->GetWayPoint(2);
    const CWayPoint* disc = manager->GetWayPoint(3);
    const CWayPoint* dover = manager->GetWayPoint(4);
    // A discontinuity repeats the sum of the waypoint before it and has no leg of its own, so its
    // coordinates do not enter the total.
    EXPECT_EQ(disc->GetDistToGo(), detling->GetDistToGo());
    EXPECT_EQ(disc->GetDistFromPrev(), 0.0);
    // The leg after it starts at the last waypoint before it.
    EXPECT_DOUBLE_EQ(dover->GetDistFromPrev(), GreatCircleDistance(At(kDetling), At(kDover)));
    EXPECT_DOUBLE_EQ(dover->GetDistToGo(), detling->GetDistToGo() + dover->GetDistFromPrev());
}

TEST_F(CRouteManagerLegsTest, LegTimesUseTheLimitedGroundSpeed)
{
    PlaceRoute({kHeathrow, kBiggin, kDetling, kDover});
    SetAircraft(aircraft.Latitude, aircraft.Longitude, 100.0f, 4);
    record->HostInputs.CurrentTime = 1000;
    // A leg is timed with the speed of the waypoint where it begins. The 10 set here is raised to
    // 50 for the leg into slot 2, and the 2000 on slot 2 is lowered to 1000 for the leg into slot
    // 3.
    manager->GetWayPoint(1)->SetTgtVtas(10.0);
    manager->GetWayPoint(2)->SetTgtVtas(2000.0);
    RunPass();
    const double leg2 = GreatCircleDistance(At(kBiggin), At(kDetling));
    const double leg3 = GreatCircleDistance(At(kDetling), At(kDover));
    // The cast drops the fraction: a leg of 1,030 m at 50 would take 20, not 20.6. The ETA below
    // adds the same truncated number, so no fractions build up between waypoints.
    EXPECT_EQ(manager->GetWayPoint(2)->Record().leg_time, static_cast<int32_t>(leg2 / 50.0));
    EXPECT_EQ(manager->GetWayPoint(3)->Record().leg_time, static_cast<int32_t>(leg3 / 1000.0));
    EXPECT_EQ(manager->GetWayPoint(3)->GetEta(), manager->GetWayPoint(2)->GetEta() + static_cast<int32_t>(leg3 / 1000.0));
}

TEST_F(CRouteManagerLegsTest, DistanceFromTheStartIsKeptOutsidePreflight)
{
    PlaceRoute({kHeathrow, kBiggin, kDetling, kDover});
    SetAircraft(aircraft.Latitude, aircraft.Longitude, 100.0f, 4);
    RunPass();
    const double kept = manager->GetWayPoint(3)->GetDistFromStart();
    EXPECT_GT(kept, 1.0);
    // Moving Detling changes the length of the route, so a start distance that was computed again
    // would no longer equal the kept one.
    manager->GetWayPoint(2)->SetLat(51.1);
    RunPass();
    EXPECT_EQ(manager->GetWayPoint(3)->GetDistFromStart(), kept);
    // In phase 1 the start distance is written again on each pass and equals the distance to go.
    // The pass in phase 4 filled it once and the next one left it alone.
    record->HostInputs.FlightPhase = 1;
    RunPass();
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(3)->GetDistFromStart(), manager->GetWayPoint(3)->GetDistToGo());
    EXPECT_NE(manager->GetWayPoint(3)->GetDistFromStart(), kept);
}

TEST_F(CRouteManagerLegsTest, ATakeOffTimeLaterThanTheClockStartsTheEtas)
{
    PlaceRoute({kHeathrow, kBiggin, kDetling});
    SetAircraft(aircraft.Latitude, aircraft.Longitude, 100.0f, 1);
    record->HostInputs.CurrentTime = 36000;
    // Take-off lies 600 seconds after the clock, so the ETAs count from 36600 and each later one
    // adds its own leg time.
    record->TakeOffTime = 36600;
    RunPass();
    EXPECT_EQ(manager->GetPassStartClock(), 36000u);
    EXPECT_EQ(manager->GetWayPoint(0)->GetEta(), 36600);
    EXPECT_EQ(manager->GetWayPoint(1)->GetEta(), 36600 + manager->GetWayPoint(1)->Record().leg_time);
    EXPECT_EQ(manager->GetWayPoint(2)->GetEta(), manager->GetWayPoint(1)->GetEta() + manager->GetWayPoint(2)->Record().leg_time);
    EXPECT_TRUE(manager->IsTakeOffTimePending());
    EXPECT_EQ(TakeMessage(), "");
    // The clock is now 100 seconds past the take-off time. The clock becomes the FROM time and the
    // message is issued; the pass after that must not issue it again.
    record->HostInputs.CurrentTime = 36700;
    RunPass();
    EXPECT_EQ(TakeMessage(), "CLK IS TAKEOFF TIME");
    EXPECT_EQ(manager->GetWayPoint(0)->GetEta(), 36700);
    RunPass();
    EXPECT_EQ(TakeMessage(), "");
    // Outside preflight the clock is the FROM time whatever the take-off time.
    record->TakeOffTime = 40000;
    record->HostInputs.FlightPhase = 3;
    EXPECT_EQ(manager->GetFromWayPointTime(), 36700u);
}

TEST_F(CRouteManagerLegsTest, TheToWaypointIsSeededFromTheAircraft)
{
    PlaceRoute({kHeathrow, kBiggin, kDetling, kDover});
    SetAircraft(aircraft.Latitude, aircraft.Longitude, 100.0f, 3);
    record->HostInputs.AircraftAltitude = 1200.0f;
    record->AircraftTas = 130.0f;
    // 3000.1 m is about 9842.85 ft. The TO waypoint takes this target from the waypoint after it,
    // rounded to 9843 ft and converted back to about 3000.146 m.
    manager->GetWayPoint(2)->SetTgtAlt(3000.1, POF_CLIMB);
    RunPass();
    CWayPoint* to = manager->GetWayPoint(1);
    EXPECT_DOUBLE_EQ(to->GetTgtAlt(), 9843 * 0.3048000000012192);
    // Predicted altitude and speed come from the aircraft, unlike the target altitude above.
    EXPECT_EQ(to->GetPredAlt(), 1200.0);
    EXPECT_EQ(to->GetTgtVtasRaw(), 130.0);
    EXPECT_TRUE(to->IsAltEntered());
    // Later waypoints are only marked.
    CWayPoint* later = manager->GetWayPoint(3);
    EXPECT_TRUE(later->IsAltEntered());
    EXPECT_EQ(later->GetTgtAlt(), 0.0);
    EXPECT_EQ(later->GetTgtVtasRaw(), 0.0);
    // A completed calculation clears the marks, so the next pass seeds again.
    perf->PredictionState = -1;
    RunPass();
    EXPECT_FALSE(later->IsAltEntered());
}

TEST_F(CRouteManagerLegsTest, WithoutASecondWaypointTheAircraftAltitudeIsTheTarget)
{
    PlaceRoute({kHeathrow, kBiggin});
    SetAircraft(aircraft.Latitude, aircraft.Longitude, 100.0f, 4);
    // There is no slot 2 to take a target altitude from, so the aircraft's own altitude is used,
    // without rounding to whole feet.
    record->HostInputs.AircraftAltitude = 9000.0f;
    RunPass();
    EXPECT_EQ(manager->GetWayPoint(1)->GetTgtAlt(), 9000.0);
}

TEST_F(CRouteManagerLegsTest, NothingIsSeededBeforeTheFlightOrAfterIt)
{
    for (const uint32_t phase : {0u, 1u, 8u}) {
        SCOPED_TRACE(phase);
        NewPlan();
        PlaceRoute({kHeathrow, kBiggin, kDetling});
        SetAircraft(aircraft.Latitude, aircraft.Longitude, 100.0f, phase);
        record->HostInputs.AircraftAltitude = 1200.0f;
        RunPass();
        // The phase changes after the pass and no other pass follows, so the checks read what the
        // pass in the tested phase left behind.
        record->HostInputs.FlightPhase = 4;
        EXPECT_EQ(manager->GetWayPoint(1)->GetTgtAlt(), 0.0);
        EXPECT_FALSE(manager->GetWayPoint(1)->IsAltEntered());
    }
}

TEST_F(CRouteManagerLegsTest, ADirectedTurnBeforeTheSlotEndsItsUpdate)
{
    for (const int32_t code : {0, 1, 2}) {
        SCOPED_TRACE(code);
        NewPlan();
        PlaceRoute({kHeathrow, kBiggin, kDetling, kDover, kDeGaulle});
        SetAircraft(aircraft.Latitude, aircraft.Longitude, 100.0f, 4);
        manager->GetWayPoint(2)->SetLegTurnDirection(code);
        // 1234 is a marker. With code 0 or 1 on slot 2 the update of slot 3 ends before it reaches
        // this field and the marker stays; with code 2 the field is replaced. The inbound course
        // is set in all three cases.
        manager->GetWayPoint(3)->SetLegStraightStart(1234.0);
        RunPass();
        const CWayPoint* dover = manager->GetWayPoint(3);
        EXPECT_DOUBLE_EQ(dover->GetInboundCourse(), manager->GetWayPoint(2)->GetCourse());
        EXPECT_EQ(dover->GetLegStraightStart() == 1234.0, code != 2);
    }
}

TEST_F(CRouteManagerLegsTest, ADirectedTurnOnTheSlotIsComputedThere)
{
    PlaceRoute({kHeathrow, kBiggin, kDetling, kDover});
    SetAircraft(aircraft.Latitude, aircraft.Longitude, 100.0f, 4);
    manager->GetWayPoint(2)->SetLegTurnDirection(1);
    manager->GetWayPoint(2)->SetTgtVtas(100.0);
    RunPass();
    const CWayPoint* detling = manager->GetWayPoint(2);
    // Speed squared over 0.5 * 1.15 * 9.8065, plus 250: at 100 that is about 1773.4 + 250, or
    // 2023.4. Code 1 also yields turn_right 1.
    EXPECT_NEAR(detling->GetTurnRadius(), 10000.0 / (0.5 * 1.15 * 9.8065) + 250.0, 1e-6);
    EXPECT_EQ(detling->Record().turn_right, 1);
}

TEST_F(CRouteManagerLegsTest, SlotsOutsideThePlanAreIgnored)
{
    PlaceRoute({kHeathrow, kBiggin});
    // The plan has slots 0 and 1 only. The three calls try a slot far above, one below zero and
    // one just past the end; no pass runs, so a stray write would show as a distance other than
    // zero.
    manager->UpdateWayPointLeg(250);
    manager->UpdateWayPointLeg(-1);
    manager->UpdateWayPointLeg(7);
    EXPECT_EQ(manager->GetWayPoint(1)->GetDistFromPrev(), 0.0);
}

TEST_F(CRouteManagerLegsTest, ANonFiniteAircraftPositionGivesNoWildTimes)
{
    PlaceRoute({kHeathrow, kBiggin, kDetling});
    // NaN spreads through the distance into the leg time, and converting NaN to an integer is
    // undefined in C++. The time must therefore be caught before the conversion and come out as 0.
    SetAircraft(std::nan(""), std::nan(""), 100.0f, 4);
    RunPass();
    EXPECT_EQ(manager->GetWayPoint(1)->Record().leg_time, 0);
}

TEST_F(CRouteManagerLegsTest, SpeedsToTrueAirspeed)
{
    CAtmosphere air;
    // One argument carries either kind of speed and its size decides: 0.78 is read as Mach, 128 as
    // calibrated airspeed, and 0.1 gives 0.
    EXPECT_EQ(manager->SpeedToTas(0.1, 1000.0), 0.0);
    EXPECT_DOUBLE_EQ(manager->SpeedToTas(0.78, 10000.0), air.MachToTas(0.78, 10000.0));
    EXPECT_DOUBLE_EQ(manager->SpeedToTas(128.0, 3000.0), air.CasToTas(128.0, 3000.0));
}

TEST_F(CRouteManagerLegsTest, AFullPlanInOnePass)
{
    // The plan fills slots 0 to 247. The aircraft sits at Heathrow, so the TO leg is not shortened
    // and the sum of the legs can be compared with the direct distance, within 0.3 percent.
    BuildGreatCircle(248);
    SetAircraft(kHeathrow.Latitude, kHeathrow.Longitude, 100.0f, 4);
    RunPass();
    const double total = GreatCircleDistance(At(kHeathrow), At(kFrankfurt));
    EXPECT_NEAR(manager->GetDistanceToGoSum(), total, 0.003 * total);
    EXPECT_GT(manager->GetWayPoint(247)->GetEta(), manager->GetWayPoint(1)->GetEta());
}

} // namespace
