// Lateral steering: the active leg, the hold and the turn-controlled direct-to.
#include "StartedDualFmcKit.h"

#include "base/numerics/AngleNormalisation.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <cmath>
#include <string>

namespace {
constexpr double kNm = 1852.0;

// Fixture for calling UpdateLateralSteering() directly, each call being one step of 0.25 s. Inputs
// go into the ACT record and results are read from the shared steering block. The intercept ramp,
// the turn state and the hold time carry over from call to call, so the number and order of calls
// matter in each test.
class DualFmcLatSteeringTest : public StartedDualFmcKit {
protected:
    FmgsLateralSteeringBlock& Out() { return shared->cockpit.FmgsLateralSteering; }
    // FROM at the aircraft, TO the given distance due north of it, then a third waypoint.
    CWayPoint* MakeLeg(double toNm)
    {
        CRouteManager& route = fmc->GetActRoute();
        CWayPoint* from = Append(route, "FROM", FIRST_WAYPOINT);
        CWayPoint* to = Append(route, "TOWPT", STANDARD_WAYPOINT);
        Append(route, "NEXT", STANDARD_WAYPOINT);
        // One minute of latitude is one nautical mile, so 10 NM is 10 / 60 = 0.1667 degrees. With
        // the longitude of FROM kept, the leg course is due north.
        to->SetLat(from->GetLat() + toNm / 60.0);
        to->SetLong(from->GetLong());
        // Has to come after TO is moved, so that the leg is worked out from its new position.
        route.RecalculateRoute();
        route.UpDateToFrom();
        // The position is written straight into the record. Running a whole frame would copy the
        // host block over it, which is why these tests call the steering alone.
        Record().HostInputs.AircraftLatitude = from->GetLat();
        Record().HostInputs.AircraftLongitude = from->GetLong();
        return to;
    }
};

TEST_F(DualFmcLatSteeringTest, LegModeSteersToTheToWayPointAndRampsTheInterceptAngleIn)
{
    CWayPoint* to = MakeLeg(10.0);
    // The aircraft 1 NM east of the leg: the direct bearing to TO differs from the leg course.
    Record().HostInputs.AircraftLongitude += 1.0 / 60.0 / std::cos(to->GetLat() * M_PI / 180.0);
    // Raising the reset holds the intercept angle at zero for the first call; the ramp starts once
    // it is lowered again.
    Record().SteeringReset = 1;
    fmc->UpdateLateralSteering();
    EXPECT_EQ(Out().FmgsNavValid, 1);
    EXPECT_EQ(Out().FmgsDeviationValid, 1);
    EXPECT_DOUBLE_EQ(Out().FmgsSteerLatitude, to->GetLat());
    EXPECT_DOUBLE_EQ(Out().FmgsSteerLongitude, to->GetLong());
    EXPECT_NEAR(Out().FmgsSteerCourse, Record().SteerCourseOut, 1e-4);
    EXPECT_EQ(fmc->GetOffsetAngle(), 0.0) << "the ramp restarts on the reset edge";
    Record().SteeringReset = 0;
    fmc->UpdateLateralSteering();
    const double early = fmc->GetOffsetAngle();
    // At 0.1 per second the full angle needs 10 s, or 40 steps; 60 steps leave a margin.
    for (int i = 0; i < 60; ++i) {
        fmc->UpdateLateralSteering();
    }
    const double full = fmc->GetOffsetAngle();
    EXPECT_NE(full, 0.0);
    // One step gives 0.1 x 0.25 = 0.025 of the full angle, accepted within one hundredth of it.
    EXPECT_NEAR(early, full * 0.025, std::fabs(full) * 0.01) << "0.1 x 0.25 s of the full angle";
    EXPECT_DOUBLE_EQ(Record().SteerOffsetOut, full);
}

TEST_F(DualFmcLatSteeringTest, NoFromWayPointClearsBothFlagsAndKeepsThePoint)
{
    // No route is built, so there is no FROM waypoint. The values set here differ from the cleared
    // ones, which separates a cleared flag from an untouched one and shows that the latitude is
    // kept.
    Out().FmgsNavValid = 1;
    Out().FmgsDeviationValid = 1;
    Out().FmgsSteerLatitude = 12.5;
    fmc->UpdateLateralSteering();
    EXPECT_EQ(Out().FmgsNavValid, 0);
    EXPECT_EQ(Out().FmgsDeviationValid, 0);
    EXPECT_EQ(Out().FmgsSteerLatitude, 12.5);
}

TEST_F(DualFmcLatSteeringTest, TurnControlTurnsFifteenDegreesBeyondTheHeadingUntilCaptured)
{
    CWayPoint* to = MakeLeg(10.0);
    // Direction 1 is the turn in which the heading increases, matching the +15 degrees expected
    // below.
    to->SetLegTurnDirection(1);
    // Heading 240: the TO waypoint (due north) lies 120 degrees off the nose, 10 NM away.
    double heading = 240.0;
    Record().CurrentHeading = heading;
    fmc->UpdateLateralSteering();
    // The turn state runs from 0 (BEGIN) through 1 (turning) to 2 (DIRECT).
    EXPECT_EQ(fmc->GetTurnState(), 1);
    EXPECT_FLOAT_EQ(Out().FmgsSteerCourse, 240.0F) << "BEGIN commands the present heading";
    EXPECT_EQ(Out().FmgsDeviationValid, 0);
    int frames = 0;
    // The aircraft is turned 10 degrees after each call, so 40 calls exceed a full circle and a
    // capture that never happens still ends the loop.
    while (fmc->GetTurnState() == 1 && frames < 40) {
        fmc->UpdateLateralSteering();
        // Checked again because the call may just have captured TO, and the command is then the
        // bearing to it and no longer 15 degrees ahead.
        if (fmc->GetTurnState() == 1) {
            // The sum wraps at 360: heading 350 commands 5.
            EXPECT_FLOAT_EQ(Out().FmgsSteerCourse, static_cast<float>(std::fmod(heading + 15.0, 360.0)));
        }
        heading = std::fmod(heading + 10.0, 360.0);
        Record().CurrentHeading = heading;
        ++frames;
    }
    ASSERT_EQ(fmc->GetTurnState(), 2);
    // Compared as an angle, so 359.9 counts as 0.1 degrees from north.
    EXPECT_LT(AbsoluteAngleDifference(Out().FmgsSteerCourse, 0.0), 0.5) << "captured: the bearing to TO";
    EXPECT_EQ(fmc->GetActRoute().GetWayPointCount(), 3) << "far away: the turn waypoint stays";
}

TEST_F(DualFmcLatSteeringTest, CloseInTheTurnControlStaysInBeginOrDeletesItsWayPoint)
{
    CWayPoint* to = MakeLeg(1.5);
    to->SetLegTurnDirection(0);
    Record().CurrentHeading = 240.0;
    fmc->UpdateLateralSteering();
    fmc->UpdateLateralSteering();
    // At 1.5 NM two calls leave the state at 0, where at 10 NM the first call already moved it to
    // 1.
    EXPECT_EQ(fmc->GetTurnState(), 0);
    EXPECT_FLOAT_EQ(Out().FmgsSteerCourse, 240.0F);
    // Turn already done: DIRECT, and below 2 NM the turn-control waypoint goes.
    to->SetSmallTurn(true);
    fmc->UpdateLateralSteering();
    EXPECT_EQ(fmc->GetTurnState(), 2);
    // The deletion comes one call after the change to DIRECT, taking the route from three
    // waypoints to two.
    fmc->UpdateLateralSteering();
    EXPECT_EQ(fmc->GetActRoute().GetWayPointCount(), 2);
    // A frame without a request resets the turn control.
    to = fmc->GetActRoute().GetToWayPoint();
    // TO is fetched again because a waypoint has just been deleted, and the old pointer may no
    // longer belong to the route.
    ASSERT_NE(to, nullptr);
    to->ClearLegTurn();
    fmc->UpdateLateralSteering();
    EXPECT_EQ(fmc->GetTurnState(), 0);
}

TEST_F(DualFmcLatSteeringTest, HoldSteersToTheLegEndLatitudeFirstAndDeletesTheRta)
{
    CWayPoint* to = MakeLeg(10.0);
    to->SetRta(36000, 2);
    RtaBlock& rta = Record().Rta;
    rta.RtaWaypointSet = 1;
    rta.RtaTimeEntered = 1;
    // The record's RTA is tied to the TO waypoint by its id, so the deletion has to clear both the
    // record and the waypoint.
    rta.RtaWaypointId = to->GetUniqueId();
    RouteHoldBlock& hold = Record().HoldData;
    hold.RouteStateFlag = 1;
    // State 0 is the inbound leg, which steers to the fix end. All four end coordinates differ, so
    // a swapped pair or the outbound end would show.
    hold.HoldState = 0;
    hold.InboundCourse = 90.0;
    hold.FixEndLatitude = 48.5;
    hold.FixEndLongitude = 11.25;
    hold.OutboundEndLatitude = 48.6;
    hold.OutboundEndLongitude = 11.0;
    fmc->UpdateLateralSteering();
    EXPECT_EQ(Out().FmgsSteerLatitude, 48.5);
    EXPECT_EQ(Out().FmgsSteerLongitude, 11.25);
    EXPECT_EQ(Out().FmgsNavValid, 1);
    EXPECT_EQ(Out().FmgsDeviationValid, 1) << "on the inbound leg";
    EXPECT_DOUBLE_EQ(Record().SteerCourseOut, Out().FmgsSteerCourse);
    EXPECT_EQ(Record().SteerOffsetOut, 0.0);
    EXPECT_DOUBLE_EQ(fmc->GetHoldTime(), 0.25);
    EXPECT_EQ(rta.RtaWaypointSet, 0) << "a hold deletes the RTA";
    EXPECT_EQ(rta.RtaTimeEntered, 0);
    EXPECT_EQ(rta.RtaWaypointId, -1);
    EXPECT_FALSE(to->IsRtaSet());
    // A state without a leg end point keeps the point.
    hold.HoldState = 5;
    // Changed so that a point copied in this state would read 1.0; the 48.5 of the previous call
    // has to remain.
    hold.FixEndLatitude = 1.0;
    fmc->UpdateLateralSteering();
    EXPECT_EQ(Out().FmgsSteerLatitude, 48.5);
}
TEST_F(DualFmcLatSteeringTest, AHoldCourseTurningInvalidLogsItsTwoLinesOnce)
{
    MakeLeg(10.0);
    RouteHoldBlock& hold = Record().HoldData;
    hold.RouteStateFlag = 1;
    hold.HoldState = 6;
    LogCapture log;
    // The tear-drop entry flies its own course, then ends by handing out the hold block's
    // commanded course: an invalid one there turns the hold course invalid.
    int frames = 0;
    // The first pass runs whatever the flag holds beforehand; after that the loop waits for the
    // course to turn invalid.
    while (Out().FmgsNavValid != 0 || frames == 0) {
        ASSERT_LT(frames, 400) << "the tear-drop entry never ended";
        // Written before every call, so whichever call ends the entry finds the invalid course.
        hold.CommandedCourse = -2.0;
        fmc->UpdateLateralSteering();
        if (frames == 0) {
            ASSERT_EQ(Out().FmgsNavValid, 1) << "the entry's course is valid";
        }
        ++frames;
    }
    EXPECT_FLOAT_EQ(Out().FmgsSteerCourse, -2.0F);
    // EXIT_NEXT keeps handing out the same invalid course: no more log lines.
    for (int i = 0; i < 5; ++i) {
        hold.HoldState = 5;
        fmc->UpdateLateralSteering();
        EXPECT_EQ(Out().FmgsNavValid, 0);
    }
    const std::string text = log.Text();
    // A count of one proves that the line is written on the change to invalid and not for each
    // invalid step.
    EXPECT_EQ(Count(text, "CDualFmc::ComputeHoldNavValues->Hold Course just went invalid -2.000000"), 1);
    EXPECT_EQ(Count(text, "CDualFmc::ComputeHoldNavValues->NAV Valid will now be false"), 1);
}
} // namespace
