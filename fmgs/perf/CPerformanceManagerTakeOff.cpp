// The thrust-reduction and acceleration altitudes of the take-off and the go-around, from the
// pilot's entries on the PERF TAKE OFF and PERF GO AROUND pages, and the aircraft passing them. m.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/Limit.h"

namespace {
constexpr double kDefaultTakeOffAltitude = 457.2; // m (1500 ft)
constexpr double kMinAboveOrigin = 121.92;        // m (400 ft)
constexpr double kMaxTakeOffAltitude = 10000.0;   // m
constexpr double kMinReference = 100.0;           // m: a lower reference is not set
} // namespace

void CPerformanceManager::ResetTakeOffAltitudes()
{
    if (FmcRecord == nullptr || PerfRecord == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    r.TakeOffThrRedAltitude = kDefaultTakeOffAltitude;
    r.TakeOffAccAltitude = kDefaultTakeOffAltitude;
    r.ThrustReductionEcho = kDefaultTakeOffAltitude;
    r.AccelerationEcho = kDefaultTakeOffAltitude;
    r.GoAroundThrRedAltitude = kDefaultTakeOffAltitude;
    PerfRecord->ThrustReductionAltitude = kDefaultTakeOffAltitude;
    PerfRecord->AccelerationAltitude = kDefaultTakeOffAltitude;
}

void CPerformanceManager::ComputeThrustReductionAltitude()
{
    if (FmcRecord == nullptr || PerfRecord == nullptr || CityPairEntered(*FmcRecord) == 0) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    PerfRecord->ThrustReductionAltitude =
        Limit(r.OriginElevation + kMinAboveOrigin, r.TakeOffThrRedAltitude, kMaxTakeOffAltitude);
    r.ThrustReductionEcho = PerfRecord->ThrustReductionAltitude;
}

void CPerformanceManager::ComputeAccelerationAltitude()
{
    if (FmcRecord == nullptr || PerfRecord == nullptr || CityPairEntered(*FmcRecord) == 0) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    PerfRecord->AccelerationAltitude =
        Limit(r.OriginElevation + kMinAboveOrigin, r.TakeOffAccAltitude, kMaxTakeOffAltitude);
    r.AccelerationEcho = PerfRecord->AccelerationAltitude;
}

void CPerformanceManager::CheckTakeOffAltitudes(double altitude)
{
    if (FmcRecord == nullptr || PerfRecord == nullptr) {
        return;
    }
    // Outside the take-off, climb and go-around phases there is no reference.
    const uint32_t phase = FmcRecord->HostInputs.FlightPhase;
    double reference = 0.0;
    if (phase == FmgsPhase::TakeOff || phase == FmgsPhase::Climb) {
        reference = PerfRecord->ThrustReductionAltitude;
    } else if (phase == FmgsPhase::GoAround) {
        reference = FmcRecord->GoAroundThrRedAltitude;
    }
    PerfRecord->AboveThrustReduction = reference >= kMinReference && altitude > reference ? 1 : 0;
    const double acceleration = PerfRecord->AccelerationAltitude;
    PerfRecord->AboveAcceleration = acceleration >= kMinReference && altitude > acceleration ? 1 : 0;
}
