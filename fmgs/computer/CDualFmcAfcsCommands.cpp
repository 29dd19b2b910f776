// What the autopilot and flight directors get from the vertical plan: the TO waypoint's and the
// cruise flight level, whether the altitude target may be used, the descent vertical-speed command
// (two rules), the vertical-mode request, the green-dot speeds, the acceleration altitudes and the
// approach flags.
#include "fmgs/computer/CDualFmc.h"

#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstring>

namespace {
constexpr double kFeetPerMetre = 3.280839895;
constexpr uint32_t kRequestNone = 9;
constexpr uint32_t kRequestTooHigh = 8;       // descent too high with the thrust at idle
constexpr uint32_t kRequestHoldDescent = 3;
constexpr double kTooHighDeviation = 200.0;   // m above the path
constexpr int16_t kDescendThousandFeet = -10; // hundreds of ft/min
// The alternate rule, in m/s: a 1000 ft/min descent corrected by the integrated path error.
constexpr double kIntegratorGain = 0.05;      // m/s per s
constexpr double kIntegratorLow = -10.16;     // -2000 ft/min
constexpr double kIntegratorHigh = 5.08;      // +1000 ft/min
constexpr double kBaseDescent = -5.08;
constexpr double kDeviationGain = 0.3;        // m/s per m
constexpr double kSteepestDescent = -12.7;    // -2500 ft/min
constexpr double kClimbBack = 1.016;          // +200 ft/min below the target
constexpr double kCaptureMargin = 5.0;        // m
constexpr double kLevelBand = 2.0;            // m
constexpr int32_t kApproachWindowLow = 2;     // s
constexpr int32_t kApproachWindowHigh = 2100; // s, 35 minutes

// Feet to a flight level, (feet + 50) / 100 in integers, held in the u16 field.
uint16_t FlightLevel(int32_t feet)
{
    return plat::SaturateToInt<uint16_t>(static_cast<double>((static_cast<int64_t>(feet) + 50) / 100));
}

// m/s to hundreds of ft/min, truncated toward zero. The conversion constant's last digits put an
// exact ±200 or -1000 ft/min a hair short of its whole hundreds, so a millionth of a hundred is
// allowed before the truncation.
int16_t HundredsOfFeetPerMinute(double metresPerSecond)
{
    const double hundreds = metresPerSecond * kFeetPerMetre * 60.0 / 100.0;
    return plat::SaturateToInt<int16_t>(hundreds + std::copysign(1e-6, hundreds));
}
} // namespace

void CDualFmc::UpdateAltitudeTargets()
{
    CWayPoint* to = ActRoute.GetToWayPoint();
    if (to == nullptr) {
        return;
    }
    const RoutePageInterface& r = ActRecord;
    CockpitBlock& out = Shm->cockpit;
    const int32_t cruiseFeet = plat::SaturateToInt(r.CruiseAltitude * kFeetPerMetre);
    const int32_t targetFeet = to->GetTgtAltFeet();
    // With expedite the A320 family flies to the FCU altitude, sent as the flight level it is.
    out.FmgsToFlightLevel = A320Family != 0 && r.HostInputs.Expedite != 0 ? r.HostInputs.CruiseFlNumber
                                                                          : FlightLevel(targetFeet);
    out.FmgsCruiseFlightLevel = FlightLevel(cruiseFeet);
    bool valid = true;
    switch (Shm->aircraftState.FmgsFlightPhase) {
    case FmgsPhase::Preflight:
    case FmgsPhase::TakeOff:
    case FmgsPhase::Climb:
        valid = targetFeet >= 1000 && static_cast<int64_t>(cruiseFeet) + 50 >= targetFeet && cruiseFeet >= 5000;
        break;
    case FmgsPhase::Cruise:
    case FmgsPhase::Descent:
    case FmgsPhase::Approach:
        valid = targetFeet >= 1000;
        break;
    default:
        break;
    }
    out.FmgsAltitudeTargetValid = valid ? 1 : 0;
    UpdateVerticalModeRequest();
}

void CDualFmc::UpdateVerticalModeRequest()
{
    const RoutePageInterface& r = ActRecord;
    const FmgsHostInputs& in = r.HostInputs;
    CockpitBlock& out = Shm->cockpit;
    const bool tooHigh = in.Expedite == 0 && in.ProfileManaged != 0 && in.FlightPhase == FmgsPhase::Descent &&
                         in.ThrustAtIdle != 0 && out.FmgsVerticalDeviationValid != 0 &&
                         !(out.FmgsVerticalDeviation < kTooHighDeviation);
    char toIdent[sizeof out.FmgsToWaypointForNd.NdToIdent + 1]{};
    std::memcpy(toIdent, out.FmgsToWaypointForNd.NdToIdent, sizeof out.FmgsToWaypointForNd.NdToIdent);
    const bool hold = r.OverheadReport.Waypoint.type == DECCEL_WAYPOINT && r.NextIsDiscontinuity == 0 &&
                      IsEqualIgnoringSpaces(toIdent, "HOLD") && in.FlightPhase != FmgsPhase::Approach &&
                      in.SpeedManaged == 0 && !ActRoute.GetRouteStateFlag();
    out.FmgsVerticalModeRequest = hold ? kRequestHoldDescent : tooHigh ? kRequestTooHigh : kRequestNone;
    const uint8_t conditions[CMessages::kSpeedRequests] = {static_cast<uint8_t>(tooHigh ? 1 : 0),
                                                          static_cast<uint8_t>(hold ? 1 : 0), 0, 0, 0};
    Messages[0].SetConditionFlags(conditions);
}

// The normal rule: 1000 ft/min down towards a lower target in cruise, or with the route's state
// flag raised.
void CDualFmc::VerticalSpeedCommand()
{
    const CWayPoint* to = ActRoute.GetToWayPoint();
    if (to == nullptr) {
        return;
    }
    const FmgsHostInputs& in = ActRecord.HostInputs;
    const double target = to->GetTgtAlt();
    const double altitude = in.AircraftAltitude;
    int16_t command = 0;
    if (in.FlightPhase == FmgsPhase::Cruise && target < altitude) {
        command = kDescendThousandFeet;
    } else if (ActRoute.GetRouteStateFlag() && target < altitude) {
        command = kDescendThousandFeet;
    } else if (in.FlightPhase != FmgsPhase::Descent) {
        VsIntegrator = 0.0;
    }
    Shm->cockpit.FmgsVerticalSpeedCommand = command;
}

// The alternate rule: in descent, 1000 ft/min corrected by the path deviation and its integral.
void CDualFmc::VerticalSpeedCommandAlternate()
{
    const RoutePageInterface& r = ActRecord;
    if (r.HostInputs.FlightPhase != FmgsPhase::Descent) {
        VsIntegrator = 0.0;
        return;
    }
    const CWayPoint* to = ActRoute.GetToWayPoint();
    if (to == nullptr) {
        return;
    }
    const bool valid = r.VerticalDeviationValid != 0;
    const double deviation = valid ? r.VerticalDeviation : 0.0;
    VsIntegrator += deviation > 0.0 ? -kIntegratorGain * FrameTime : kIntegratorGain * FrameTime;
    VsIntegrator = valid ? Limit(kIntegratorLow, VsIntegrator, kIntegratorHigh) : 0.0;
    double command = kBaseDescent + VsIntegrator - kDeviationGain * deviation;
    const double target = to->GetTgtAlt();
    const double altitude = r.HostInputs.AircraftAltitude;
    command = altitude + kCaptureMargin > target ? Limit(kSteepestDescent, command, 0.0) : kClimbBack;
    if (std::fabs(altitude - target) < kLevelBand) {
        command = 0.0;
    }
    Shm->cockpit.FmgsVerticalSpeedCommand = HundredsOfFeetPerMinute(command);
}

void CDualFmc::SendGreenDot()
{
    Shm->cockpit.FmgsGreenDotCas = static_cast<float>(ActRecord.GreenDotCas);
    Shm->cockpit.FmgsGreenDotTas = static_cast<float>(ActRecord.GreenDotTas);
    Shm->cockpit.FmgsGreenDotMach = static_cast<float>(ActRecord.GreenDotMach);
}

void CDualFmc::SendAccelAltitudes()
{
    CockpitBlock& out = Shm->cockpit;
    out.FmgsRoutePerfFlagA = ActRoutePerf.FlagA;
    out.FmgsRoutePerfFlagB = ActRoutePerf.FlagB;
    out.FmgsTakeOffAccAltitude = static_cast<float>(ActRecord.TakeOffAccAltitude);
    out.FmgsGoAroundAccAltitude = static_cast<float>(ActRecord.GoAroundAccAltitude);
}

void CDualFmc::SendRouteStateFlag()
{
    Shm->cockpit.FmgsRouteStateFlag = ActRoute.GetRouteStateFlag() ? 1 : 0;
}

// The ILS-intercept point: whether it is a named fix (not the final approach fix) and whether it is
// less than 35 minutes ahead in cruise, descent or approach.
void CDualFmc::SendApproachFlags()
{
    CockpitBlock& out = Shm->cockpit;
    const RoutePageInterface& r = ActRecord;
    waypoint from{};
    const bool fromIls = ActRoute.GetWayPointData(0, from) && from.type == ILS_INCPT_WAYPOINT;
    const CWayPoint* ils = ActRoute.GetIlsInterceptWayPoint();
    bool isFaf = true;
    int64_t eta = 0;
    if (ils != nullptr) {
        char ident[11]{};
        std::memcpy(ident, ils->Record().ident, sizeof ils->Record().ident);
        isFaf = std::strncmp(ident, "FAF", 3) == 0;
        eta = ils->GetEta();
    }
    out.FmgsIlsInterceptNotFaf = isFaf ? 0 : 1;
    out.FmgsApproachFlagsValid = 1;
    out.FmgsFromIsIlsIntercept = fromIls ? 1 : 0;
    const int64_t ahead = eta - static_cast<int64_t>(r.HostInputs.CurrentTime);
    const uint32_t phase = r.HostInputs.FlightPhase;
    const bool phaseAllows = phase == FmgsPhase::Descent || phase == FmgsPhase::Cruise || phase == FmgsPhase::Approach;
    out.FmgsApproachWithin35Min = ahead < kApproachWindowHigh && ahead >= kApproachWindowLow && phaseAllows ? 1 : 0;
}
