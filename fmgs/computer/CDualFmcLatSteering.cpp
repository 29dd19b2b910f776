// Where the host's lateral guidance steers: along the active leg, around a hold from the route's
// hold state machine, or in a turn-controlled direct-to, where the computer itself turns the
// aircraft 15 degrees beyond its heading until the bearing to the TO waypoint is captured.
#include "fmgs/computer/CDualFmc.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/Limit.h"

#include <cmath>

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kNoLegCourse = 999.0;         // courses above it mean no active leg
constexpr double kRampRate = 0.1;              // per s: the intercept angle comes in over 10 s
constexpr double kTurnBearing = 100.0;         // degrees off the nose that ask for a turn
constexpr double kTurnControlRange = 3703.2082701; // m, 2 NM
constexpr double kTurnStep = 15.0;             // degrees beyond the present heading
constexpr double kCaptureAngle = 15.0;         // degrees
constexpr double kDeleteAngle = 30.0;          // degrees
constexpr int32_t kTurnBegin = 0;
constexpr int32_t kTurnTurning = 1;
constexpr int32_t kTurnDirect = 2;
constexpr int32_t kTurnRight = 1;
} // namespace

void CDualFmc::UpdateLateralSteering()
{
    RoutePageInterface& r = ActRecord;
    FmgsLateralSteeringBlock& out = Shm->cockpit.FmgsLateralSteering;
    if (ActRoute.GetRouteStateFlag()) {
        ComputeHoldNavValues();
        HoldStateLatch.SetValue(ActRoute.GetHoldStateWord());
        if (HoldStateLatch.HasChangedAndAccept()) {
            ActPerformance.CalculateEfob();
        }
        return;
    }
    HoldStateLatch.SetValue(0);
    HoldStateLatch.Accept();
    CWayPoint* to = ActRoute.GetToWayPoint();
    if (to != nullptr && to->IsLegTurnGiven()) {
        DirectToTurnControl(*to);
        return;
    }
    ResetTurnControl();
    const double course = ActRoute.GetActiveLegCourse();
    if (course > kNoLegCourse) {
        out.FmgsNavValid = 0;
        out.FmgsDeviationValid = 0;
        return;
    }
    out.FmgsSteerCourse = static_cast<float>(course);
    bool valid = true;
    double latitude = 0.0;
    double longitude = 0.0;
    if (ActRoute.GetToPosition(latitude, longitude)) {
        out.FmgsSteerLatitude = latitude;
        out.FmgsSteerLongitude = longitude;
    } else {
        valid = false;
    }
    const bool activeLeg = ActRoute.HasActiveLeg();
    valid = valid && activeLeg;
    out.FmgsNavValid = valid ? 1 : 0;
    out.FmgsDeviationValid = valid ? 1 : 0;

    SteeringLatch.SetState(r.SteeringReset != 0);
    SteerRampTime += kRampRate * FrameTime;
    if (SteeringLatch.IsRisingEdge()) {
        SteerRampTime = 0.0;
    }
    OffsetAngle = activeLeg ? ActRoute.GetInterceptAngle(course) * Limit(0.0, SteerRampTime, 1.0) : 0.0;
    r.SteerCourseOut = course;
    r.SteerOffsetOut = OffsetAngle;
}

// The hold state machine gives the course for this frame and the end point of the leg flown.
void CDualFmc::ComputeHoldNavValues()
{
    RoutePageInterface& r = ActRecord;
    FmgsLateralSteeringBlock& out = Shm->cockpit.FmgsLateralSteering;
    const double course = ActRoute.GetHoldCourse(FrameTime);
    if (out.FmgsNavValid != 0 && course <= -1.0) {
        Log.LogLine("CDualFmc::ComputeHoldNavValues->Hold Course just went invalid %f", course);
        Log.LogLine("CDualFmc::ComputeHoldNavValues->NAV Valid will now be false");
    }
    out.FmgsSteerCourse = static_cast<float>(course);
    out.FmgsNavValid = course > -1.0 ? 1 : 0;
    out.FmgsDeviationValid = ActRoute.GetHoldDeviationFlag() ? 1 : 0;
    // The route hands the point out longitude first; the host reads latitude first. A hold state
    // without a leg end point keeps the previous point.
    double longitude = 0.0;
    double latitude = 0.0;
    if (ActRoute.GetHoldSteerPoint(longitude, latitude)) {
        out.FmgsSteerLatitude = latitude;
        out.FmgsSteerLongitude = longitude;
    }
    r.SteerCourseOut = course;
    r.SteerOffsetOut = 0.0;
    HoldTime += FrameTime;
    Mcdu[0].DeleteRta();
    Mcdu[1].DeleteRta();
}

void CDualFmc::DirectToTurnControl(CWayPoint& to)
{
    FmgsLateralSteeringBlock& out = Shm->cockpit.FmgsLateralSteering;
    InTurnControl = 1;
    PresentHeading = ActRecord.CurrentHeading;
    const GeoPosition target{to.GetLong(), to.GetLat(), 0.0};
    BearingRange = ActRoute.GetDistanceFromAircraft(target);
    BearingDirectionRad = ActRoute.GetCourseFromAircraft(target);
    BearingDirection = BearingDirectionRad * kDegreesPerRadian;
    BearingRelative = AngleDifference(BearingDirection, PresentHeading);
    switch (TurnState) {
    case kTurnBegin:
        if (to.IsSmallTurn()) {
            TurnState = kTurnDirect;
        } else if (std::fabs(BearingRelative) > kTurnBearing && BearingRange > kTurnControlRange) {
            TurnState = kTurnTurning;
        }
        CommandedCourse = PresentHeading;
        break;
    case kTurnTurning: {
        const double turn = to.GetLegTurnDir() == kTurnRight ? kTurnStep : -kTurnStep;
        const double turnCourse = Normalise360(PresentHeading + turn);
        // The angle between the two courses, across north too (350 and 5 are 15 degrees apart).
        const double difference = AbsoluteAngleDifference(BearingDirection, turnCourse);
        if (difference < kCaptureAngle || BearingCaptured != 0) {
            BearingCaptured = 1;
            CommandedCourse = BearingDirection;
            TurnState = kTurnDirect;
        } else {
            BearingCaptured = 0;
            CommandedCourse = turnCourse;
        }
        if (BearingRange < kTurnControlRange && difference < kDeleteAngle) {
            ActRoute.DeleteTurnCtlWaypoint();
        }
        break;
    }
    default:
        CommandedCourse = BearingDirection;
        if (BearingRange < kTurnControlRange) {
            ActRoute.DeleteTurnCtlWaypoint();
        }
        break;
    }
    out.FmgsSteerCourse = static_cast<float>(CommandedCourse);
    out.FmgsDeviationValid = 0;
    OffsetAngle = 0.0;
}

void CDualFmc::ResetTurnControl()
{
    TurnState = kTurnBegin;
    InTurnControl = 0;
    BearingCaptured = 0;
    InitialHeading = ActRecord.CurrentHeading;
}
