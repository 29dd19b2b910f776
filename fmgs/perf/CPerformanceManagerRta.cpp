// The required time of arrival: while an RTA is entered for a waypoint and not met, every cycle
// nudges the climb CAS, the cruise Mach and the descent Mach by the waypoint's time error, in the
// shares of the waypoint's phase. s, m/s, Mach.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/text/TextFunctions.h"
#include "fmgs/perf/RtaAdjustment.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"

namespace {
constexpr double kMinRtaMach = 0.1;
constexpr double kRtaMachStep = 0.01;  // per unit of gain
constexpr double kMmoMargin = 0.02;    // below the maximum operating Mach
// The shares of a cruise and of a descent RTA waypoint's time error.
constexpr double kClimbShareOfCruise = 0.2;
constexpr double kCruiseShareOfCruise = 0.8;
constexpr double kClimbShareOfDescent = 0.1;
constexpr double kCruiseShareOfDescent = 0.5;
constexpr double kDescentShareOfDescent = 0.4;

void ClearLatch(QX_Remember& latch)
{
    latch.SetState(false);
    latch.Accept();
}
} // namespace

// An RTA for a waypoint that is not in the flight plan is not stored.
void CPerformanceManager::SetRta(const RtaBlock& request)
{
    if (RouteManager != nullptr && RouteManager->AcquireWayPoint(request.RtaWaypointId) != nullptr) {
        RtaRequest = request;
        RecomputeForRta();
    } else {
        RtaRequest = RtaBlock{};
    }
}

void CPerformanceManager::ClearRta()
{
    ClearLatch(RtaLatch);
    RtaRequest = RtaBlock{};
    RecomputeForRta();
}

bool CPerformanceManager::RecomputeForRta()
{
    ClearLatch(RtaLatch);
    AdjustClimbSpeedForRta(0.0, 0.0);
    AdjustCruiseSpeedForRta(0.0, 0.0);
    return AdjustDescentMachForRta(0.0, 0.0);
}

void CPerformanceManager::CheckRta()
{
    if (RouteManager == nullptr || RtaRequest.RtaWaypointSet == 0 || RtaRequest.RtaTimeEntered == 0) {
        return;
    }
    CWayPoint* const point = RouteManager->AcquireWayPoint(RtaRequest.RtaWaypointId);
    if (point == nullptr || !point->IsRtaSet() || point->IsRtaMet() || point->IsToWayPoint()) {
        return;
    }
    RtaLatch.SetState(true);
    AdjustForRta(point);
}

void CPerformanceManager::AdjustForRta(CWayPoint* point)
{
    if (point == nullptr || FmcRecord == nullptr) {
        return;
    }
    const double error = static_cast<double>(point->GetEta()) - static_cast<double>(point->GetRtaTime());
    const uint32_t flightPhase = FmcRecord->HostInputs.FlightPhase;
    bool limited = false;
    switch (point->GetPhase()) {
    case POF_TAKEOFF:
    case POF_RUNWAY:
    case POF_CLIMB:
    case POF_CLIMB_LEVEL:
        limited = AdjustClimbSpeedForRta(error, 1.0);
        break;
    case POF_CRUISE: {
        const bool climb = AdjustClimbSpeedForRta(error, kClimbShareOfCruise);
        const bool cruise = AdjustCruiseSpeedForRta(error, kCruiseShareOfCruise);
        limited = cruise && (climb || flightPhase != FmgsPhase::Climb);
        break;
    }
    case POF_DESCENT:
    case POF_DESCENT_LEVEL: {
        const bool climb = AdjustClimbSpeedForRta(error, kClimbShareOfDescent);
        const bool cruise = AdjustCruiseSpeedForRta(error, kCruiseShareOfDescent);
        const bool descent = AdjustDescentMachForRta(error, kDescentShareOfDescent);
        limited = descent && (climb || flightPhase != FmgsPhase::Climb) && (cruise || flightPhase != FmgsPhase::Cruise);
        break;
    }
    default:
        break;
    }
    TimeErrorLatch.SetState(limited);
    if (TimeErrorLatch.IsRisingEdge()) {
        char text[kMessageLength + 1];
        SafeSprintf(text, sizeof(text), "TIME ERR AT WPT %s", point->GetName());
        SetMessage(text);
    }
    if (RtaLatch.IsRisingEdge()) {
        SetMessage("SETTING RTA");
    }
    RtaLatch.SetState(true);
}

bool CPerformanceManager::AdjustDescentMachForRta(double timeError, double gain)
{
    DescentBlock& d = DescentResults;
    if (IsInRtaDeadBand(timeError) || d.DescentMach < kMinRtaMach) {
        d.RtaMachAdjustment = 0.0;
        return false;
    }
    const bool limited = StepRtaAdjustment(timeError, kRtaMachStep * gain, d.DescentMach,
                                           MaxOperatingMach - kMmoMargin, GreenDotMach, d.RtaMachAdjustment);
    ComputeDescentSpeeds();
    if (RouteManager == nullptr) {
        return limited;
    }
    const int32_t count = CountPredictionWaypoints();
    bool pastRta = false;
    for (int32_t slot = RouteManager->GetTopOfDescentSlot() + 1; slot < count; ++slot) {
        CWayPoint* const point = RouteManager->GetWayPoint(slot);
        if (point == nullptr || point->GetPhase() != POF_DESCENT) {
            continue;
        }
        point->SetTgtVtas(pastRta ? d.EconomyCrossoverTas : d.DescentCrossoverTas);
        pastRta = pastRta || point->IsRtaSet();
    }
    return limited;
}
