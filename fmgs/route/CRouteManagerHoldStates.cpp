// The hold's state machine: once per frame GetHoldCourse runs the step of the current state, which
// gives the course to fly and may end the state, logs the change of state and applies the safety
// rule that ends an outbound leg lasting three leg times.
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"

#include <cmath>

namespace {
constexpr double kCRouteManagerHoldStatesRadiansToDegrees = 57.29577951308232;
constexpr double kAlignedTolerance = 15.0;      // degrees: the heading is on the course
constexpr double kExitFoldLimit = 30.0;         // degrees
// This caps the wind-dependent wait in FlyFirstTurn: 0.9 s for each m/s of crosswind reaches 28 s
// at about 31 m/s.
constexpr double kFirstTurnMaxTime = 28.0;      // s
constexpr double kFirstTurnDistanceTime = 40.0; // s at the hold speed past the fix
constexpr double kTearDropClosingTime = 10.0;   // s
// At or below this speed the entry steps use a fixed time, so they never divide by a zero or very
// small airspeed.
constexpr double kEntrySpeedLimit = 100.0;      // m/s
constexpr double kExitLegTime = 25.0;           // s
constexpr double kParallelIntercept = 45.0;     // degrees

// Indexed by the state number that GetHoldCourse switches on, so the order of the entries must
// follow those numbers. State 8 has an empty long name here but a text in the short table.
constexpr const char* kLongNames[CRouteManager::kHoldStateCount] = {
    "DOWN_FLIGHT_PLAN_LEG", "TURN_ONTO_UP_LEG", "UP_FLIGHT_PLAN_LEG", "TURN_ONTO_DN_LEG",
    "EMEDIATE_EXIT",        "EXIT_NEXT_CICUIT", "TEAR DROP",          "PARALELLE",
    "",                     "UP WIND LEG",      "DOWM WIND LEG",
};
constexpr const char* kShortNames[CRouteManager::kHoldStateCount] = {
    "DN_LEG", "TO_UP_LEG", "UP_LEG", "TO_DN_LEG", "EXIT_NOW", "EXIT_NEXT",
    "TEAR DROP", "PARALELLE", "NOT IN HOLD", "UP WIND", "DN WIND",
};

char YesNo(uint8_t flag)
{
    return flag != 0 ? 'T' : 'F';
}
} // namespace

const char* CRouteManager::GetHoldStateLongName(int32_t state)
{
    return state >= 0 && state < kHoldStateCount ? kLongNames[state] : "";
}

// Gives false and leaves the buffer untouched when there is no room for even a terminator. A state
// outside the table still succeeds, with an empty text.
bool CRouteManager::GetHoldStateName(char* text, int32_t size) const
{
    if (text == nullptr || size < 1) {
        return false;
    }
    const int32_t state = GetHoldState();
    SafeCopy(text, state >= 0 && state < kHoldStateCount ? kShortNames[state] : "", size);
    return true;
}

void CRouteManager::LogHoldLine(const char* text)
{
    Log.Log("----------------------------HOLD:: %s", text);
}

// Needs the frame time in seconds. Without a record, or with the route state flag at zero, it
// returns -1.0 before any state or timer is touched, so a caller must not take a negative result
// for a course. Otherwise one step runs per call, and a change of state takes effect in the next
// call. The normal circuit is 0, 9, 1, 2, 3 and back to 0; a tear drop (6) joins it at 3 and a
// parallel entry (7) at 0.
double CRouteManager::GetHoldCourse(double timeStep)
{
    if (FmcRecord == nullptr || FmcRecord->HoldData.RouteStateFlag == 0) {
        return -1.0;
    }
    RouteHoldBlock& data = FmcRecord->HoldData;
    const int32_t state = data.HoldState;
    int32_t next = state;
    switch (state) {
    case 0:
        HoldInboundLeg = 1;
        if (FlyInboundLeg()) {
            ComputeHoldExitTime();
            HoldEntryFlag = 0;
            next = 9;
        }
        // Runs after the leg check, so an armed exit is also tested in the frame in which the
        // inbound leg ends.
        CheckHoldExit(timeStep);
        break;
    case 9:
        HoldInboundLeg = 0;
        next = FlyFirstTurn(timeStep) ? 1 : next;
        break;
    case 1: {
        HoldInboundLeg = 0;
        next = FlyOntoOutbound() ? 2 : next;
        CWayPoint* const to = HoldToWayPoint();
        // With an exit armed the coming outbound leg is cut to 25 s. This has to happen in state
        // 1, because the first frame of state 2 calls UpdateHoldPatern, which reads the waypoint's
        // hold time into HoldLegTime.
        if (data.HoldExitArmed != 0 && to != nullptr) {
            to->SetHoldTime(kExitLegTime);
        }
        break;
    }
    case 2:
        HoldInboundLeg = 0;
        next = FlyOutboundLeg(timeStep) ? 3 : next;
        break;
    case 3:
        HoldInboundLeg = 0;
        next = FlyOntoInbound() ? 0 : next;
        break;
    case 4:
        data.HoldExitNow = 1;
        break;
    case 6:
        next = FlyTearDrop(timeStep) ? 3 : next;
        break;
    case 7:
        next = FlyParallel(timeStep) ? 0 : next;
        break;
    case 10:
        next = 3;
        break;
    default:  // 5, 8 and any state outside the table
        break;
    }
    // The line is logged in the first frame that runs the new state, not in the frame that chose
    // it.
    if (state != LastHoldState) {
        char text[kTextBufferSize];
        SafeSprintf(text, kTextBufferSize, "Hold State Changed to :%s", GetHoldStateLongName(state));
        LogHoldLine(text);
    }
    // Keeps the state just run, not the next one. Each step compares it with its own number to
    // find its first frame, so storing the next state here would skip the set-up, such as the
    // reset of the timers and the fresh hold data.
    LastHoldState = state;
    data.HoldState = next;
    if (next != state) {
        HoldStateTimer = 0.0;
    }
    HoldStateTimer += timeStep;
    // HoldMaxStateTime is three leg times, so a 60 s leg is cut off after 180 s. The test reads
    // the state already stored, so a leg that ended by itself in this frame is not forced a second
    // time.
    if (HoldStateTimer > HoldMaxStateTime && data.HoldState == 2) {
        data.HoldState = 3;
        Log.Log("CRouteManager::GetHoldCourse->++++ Envoked saftety hold state exit +++ at %f sec Change to %d from %d",
                HoldStateTimer, 3, 2);
        HoldStateTimer = 0.0;
    }
    return HoldCourseOutput;
}

// Steers to the inbound course and returns true once CheckHoldLeg accepts the fix end of the
// pattern. The first frame renews the hold data before the course is read, so the steering uses
// the current pattern.
bool CRouteManager::FlyInboundLeg()
{
    RouteHoldBlock& data = FmcRecord->HoldData;
    if (LastHoldState != 0) {
        Log.Log("---------------------------- HOLD::DownFltPlanLeg toward Hold fix Time in Last Hold state %f Track",
                HoldStateTimer);
        UpdateHoldPatern();
        HoldStateTimer = 0.0;
        HoldTurnLegTimer = 0.0;
        FlyingAwayTimer = 0.0;
    }
    HoldCourseOutput = TurnTowardCourse(data.InboundCourse);
    if (!CheckHoldLeg(data.FixEndLongitude, data.FixEndLatitude, 0.0)) {
        return false;
    }
    Log.Log("CRouteManager::GetHoldCourse->Turning onto down leg Exit Req = %c", YesNo(data.HoldExitArmed));
    return true;
}

// Does nothing until the exit is armed. Then either of two tests raises HoldExitNow: the heading
// lies on the inbound course, or the fix end is reached. The flag is only raised here; the state
// stays as it is.
void CRouteManager::CheckHoldExit(double timeStep)
{
    RouteHoldBlock& data = FmcRecord->HoldData;
    if (data.HoldExitArmed == 0) {
        return;
    }
    const double heading = HoldHeading();
    const double deviation = FoldAngleDifference(heading, data.InboundCourse);
    if (AnglesWithin(heading, data.InboundCourse, kAlignedTolerance) && std::fabs(deviation) < kExitFoldLimit) {
        data.HoldExitNow = 1;
        Log.Log("CRouteManager::GetHoldCourse->Exit Now Set ,Trk %f, CrsDev %f", HoldTrack(), deviation);
    }
    if (CheckHoldLeg(data.FixEndLongitude, data.FixEndLatitude, timeStep)) {
        data.HoldExitNow = 1;
        Log.Log("CRouteManager::GetHoldCourse->Exit Set due to Closeness");
    }
}

// Flies the first half of the turn at the fix, to a course square to the outbound one. It ends
// when three things hold together: the aligned time exceeds the wind wait, the distance from the
// fix is growing, and that distance exceeds 40 s of flight at the hold speed, for example 4800 m
// at 120 m/s.
bool CRouteManager::FlyFirstTurn(double timeStep)
{
    RouteHoldBlock& data = FmcRecord->HoldData;
    if (LastHoldState != 9) {
        Log.Log("----------------------------HOLD::TurningOntoUpLeg1,Circuit %d", data.HoldCircuit);
        ++data.HoldCircuit;
        UpdateHoldPatern();
        HoldTurnTimer = 0.0;
        HoldTurnLegTimer = 0.0;
        PreviousFixDistance = 0.0;
    }
    const bool left = data.TurnDirection == 1;
    // A right-hand hold with inbound course 090 has outbound course 270, so the target is 180,
    // half way round the right turn. A left-hand one turns through north instead.
    const double target = WrapCourse(data.OutboundCourse + (left ? 90.0 : -90.0));
    HoldCourseOutput = TurnTowardCourse(target);
    const double d = GreatCircleDistance(AircraftPosition(), HoldFix);
    // The previous distance starts at zero, so the first frame counts as moving away; the time and
    // distance tests still hold the state.
    const bool away = PreviousFixDistance < d;
    PreviousFixDistance = d;
    if (!AnglesWithin(HoldHeading(), target, kAlignedTolerance)) {
        return false;
    }
    // Reached only with the heading within 15 degrees of the target, so time spent turning does
    // not count. The timer is not cleared if the heading leaves that band.
    HoldTurnTimer += timeStep;
    // A 20 m/s crosswind asks for 18 s; with no wind, any positive time is enough.
    const double turnTime = Limit(0.0, 0.9 * std::fabs(HoldWindW1), kFirstTurnMaxTime);
    if (HoldTurnTimer > turnTime && away && d > kFirstTurnDistanceTime * GetHoldSpeed()) {
        Log.Log("CRouteManager::TurningOntoUpLeg1->heading toward Up Leg");
        return true;
    }
    return false;
}

// Second half of the turn, which ends as soon as the heading is within 15 degrees of the outbound
// course. The outbound step completes the rest.
bool CRouteManager::FlyOntoOutbound()
{
    RouteHoldBlock& data = FmcRecord->HoldData;
    if (LastHoldState != 1) {
        Log.Log("----------------------------HOLD::TurningOntoUpLeg, top bend over the Hold Fix Hold No. %d",
                data.HoldCircuit);
        HoldTurnLegTimer = 0.0;
    }
    HoldCourseOutput = TurnTowardCourse(data.OutboundCourse);
    if (!AnglesWithin(HoldHeading(), data.OutboundCourse, kAlignedTolerance)) {
        return false;
    }
    Log.Log("CRouteManager::TurningOntoUpLeg->heading toward Hold Fix Exit Req = %c", YesNo(data.HoldExitArmed));
    return true;
}

bool CRouteManager::FlyOutboundLeg(double timeStep)
{
    RouteHoldBlock& data = FmcRecord->HoldData;
    if (LastHoldState != 2) {
        Log.Log("----------------------------HOLD::UpFltPlanLeg flying away from hold fix reciprocal of Inbound crs");
        UpdateHoldPatern();
        HoldTurnLegTimer = 0.0;
        OutboundTimer = 0.0;
        // The first outbound leg after a tear drop needs more than 10 s beyond its end point;
        // other legs need just one frame with a positive time step. The flag is cleared at once so
        // that the extension is used a single time.
        OutboundClosingTime = TearDropExtension != 0 ? kTearDropClosingTime : 0.0;
        TearDropExtension = 0;
    }
    HoldCourseOutput = TurnTowardCourse(data.OutboundCourse);
    if (CheckHoldLeg(data.OutboundEndLongitude, data.OutboundEndLatitude, timeStep)) {
        // Time is added only in frames where CheckHoldLeg reports the outbound end.
        OutboundTimer += timeStep;
    }
    if (OutboundTimer <= OutboundClosingTime) {
        return false;
    }
    Log.Log("CRouteManager::GetHoldCourse->exiting hold down leg, %f sec Exit Req = %c", OutboundTimer,
            YesNo(data.HoldExitArmed));
    return true;
}

// Turns to a course square to the inbound one and holds it until the fix bears nearly along the
// inbound course. The state ends while still about 90 degrees off; FlyInboundLeg then makes the
// final turn.
bool CRouteManager::FlyOntoInbound()
{
    RouteHoldBlock& data = FmcRecord->HoldData;
    if (LastHoldState != 3) {
        Log.Log("----------------------------HOLD::TurningOntoDnLeg bottom bend now turning toward Hold Fix");
        UpdateHoldPatern();
        HoldTurnTimer = 0.0;
        HoldTurnLegTimer = 0.0;
    }
    const bool left = data.TurnDirection == 1;
    // For a right-hand hold with inbound course 090 this gives 000, half way round from the
    // outbound 270.
    const double target = WrapCourse(data.InboundCourse + (left ? 90.0 : -90.0));
    HoldCourseOutput = TurnTowardCourseBy(target, 0.1);
    const double heading = HoldHeading();
    if (!AnglesWithin(heading, target, kAlignedTolerance)) {
        return false;
    }
    const CWayPoint* const to = GetToWayPoint();
    const GeoPosition fix = to != nullptr ? GeoPosition{to->GetLongitude(false), to->GetLatitude(false), 0.0} : HoldFix;
    const double bearing = WrapCourse(GreatCircleCourse(AircraftPosition(), fix) * kCRouteManagerHoldStatesRadiansToDegrees);
    HoldBearingDeviation = FoldAngleDifference(data.InboundCourse, bearing);
    // The allowed bearing error is 20 degrees without wind and shifts by 1 degree for every 5 m/s
    // of HoldWindW2, within 5 to 40. At +50 m/s the turn is released at 30 degrees, at -50 m/s at
    // 10.
    if (std::fabs(HoldBearingDeviation) >= Limit(5.0, HoldWindW2 / 5.0 + 20.0, 40.0)) {
        return false;
    }
    Log.Log("CRouteManager::TurningOntoDnLeg->Exiting this  state :: Hdg %f Crs %f Exit Armed = %c", heading,
            HoldCourseOutput, YesNo(data.HoldExitArmed));
    return true;
}

// Holds TearDropCourse for a time that covers TearDropLength at the hold speed: 12000 m at 120 m/s
// takes 100 s, within limits of 40 and 300 s. In the last frame the commanded course is left as it
// was.
bool CRouteManager::FlyTearDrop(double timeStep)
{
    RouteHoldBlock& data = FmcRecord->HoldData;
    HoldInboundLeg = 0;
    TearDropExtension = 1;
    const double speed = GetHoldSpeed();
    const double limit = speed <= kEntrySpeedLimit ? 40.0 : Limit(40.0, TearDropLength / speed, 300.0);
    HoldEntryTimer += timeStep;
    // Written as a negated "less than", so a NaN timer or limit also ends the entry.
    const bool done = !(HoldEntryTimer < limit);
    if (!done) {
        data.CommandedCourse = TearDropCourse;
    }
    HoldCourseOutput = data.CommandedCourse;
    return done;
}

// Works in three phases on HoldEntryTimer: a fixed course away from the inbound track up to t, a
// turn toward the outbound course up to 4t, then a turn back until the track is within 45 degrees
// of the inbound course.
bool CRouteManager::FlyParallel(double timeStep)
{
    RouteHoldBlock& data = FmcRecord->HoldData;
    HoldInboundLeg = 0;
    const double tas = FmcRecord->HostInputs.HostTrueAirspeed;
    const double t = tas <= kEntrySpeedLimit ? 30.0 : Limit(30.0, 3000.0 / tas, 45.0);
    HoldEntryTimer += timeStep;
    bool done = false;
    if (HoldEntryTimer < t) {
        const bool left = data.TurnDirection == 1;
        // With inbound course 090 a right-hand hold flies 315 and a left-hand one 225, which is
        // the side away from the pattern in both cases.
        data.CommandedCourse = WrapCourse(data.InboundCourse + (left ? 135.0 : -135.0));
    } else if (HoldEntryTimer < 4.0 * t) {
        TurnTowardCourseBy(data.OutboundCourse, -0.15);
    } else if (AnglesWithin(HoldTrack(), data.InboundCourse, kParallelIntercept)) {
        data.CommandedCourse = data.InboundCourse;
        done = true;
    } else {
        TurnTowardCourseBy(data.InboundCourse, -0.25);
    }
    // The output is taken from CommandedCourse in all phases; the return values of the turn calls
    // above are not used.
    HoldCourseOutput = data.CommandedCourse;
    return done;
}
