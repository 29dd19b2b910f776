// The descent speed schedule: the descent Mach from the table, the cost index, the cabin rate and
// the RTA adjustment, or the Mach selected on the PERF DES page, with its TAS and CAS at the
// 25,000 ft crossover. m, m/s.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/Limit.h"
#include "base/numerics/Table.h"
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/route/CWayPoint.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kDescentCrossoverAltitude = 7620.0; // m, 25,000 ft
constexpr double kCPerformanceManagerDescentSpeedsCostIndexMachReduction = 0.025;    // at cost index 0
constexpr double kCabinRateMach = 0.025;             // per 350 ft/min
constexpr double kCabinRateReference = 350.0;        // ft/min
constexpr double kMinCabinRate = 100.0;              // ft/min
constexpr double kMaxCabinRate = 999.0;
constexpr double kNoWaypointTas = 50.0;   // m/s
constexpr double kSpeedLimitMargin = 1.0; // m
} // namespace

void CPerformanceManager::ComputeDescentSpeeds()
{
    if (FmcRecord == nullptr) {
        return;
    }
    const RoutePageInterface& r = *FmcRecord;
    DescentBlock& d = DescentResults;
    Table* const table = IsA320Family != 0 ? A320Tables.DescentMachTable : A330Tables.DescentMachTable;
    d.TableDescentMach = table->Lookup2D(GrossWeight, r.CruiseAltitude * perfunits::kMetresToFeet);
    const double ci = Limit(0.0, CostIndex(r) / 1000.0, 1.0);
    d.EconomyDescentMach = d.TableDescentMach - (1.0 - ci) * kCPerformanceManagerDescentSpeedsCostIndexMachReduction;
    const double cabinRate = Limit(kMinCabinRate, static_cast<double>(r.DescentCabinRate), kMaxCabinRate);
    d.CabinRateMachIncrement = kCabinRateMach * cabinRate / kCabinRateReference;
    d.DescentMach = DescentSpeedSelected != 0 ? d.SelectedDescentMach
                                              : d.EconomyDescentMach + d.RtaMachAdjustment + d.CabinRateMachIncrement;
    // Never above the type's MMO and VMO.
    if (MaxOperatingMach > 0.0) {
        d.DescentMach = std::min(d.DescentMach, MaxOperatingMach);
    }
    d.DescentCrossoverTas = Atmosphere.MachToTas(d.DescentMach, kDescentCrossoverAltitude);
    d.DescentCas = Atmosphere.TasToCas(d.DescentCrossoverTas, kDescentCrossoverAltitude);
    if (MaxOperatingSpeed > 0.0 && d.DescentCas > MaxOperatingSpeed) {
        d.DescentCas = MaxOperatingSpeed;
        d.DescentCrossoverTas = Atmosphere.CasToTas(d.DescentCas, kDescentCrossoverAltitude);
    }
    d.EconomyCrossoverTas = Atmosphere.MachToTas(d.EconomyDescentMach, kDescentCrossoverAltitude);
    PublishDescentSpeeds();
}

bool CPerformanceManager::PublishDescentSpeeds()
{
    if (FmcRecord == nullptr || FmcRecord->NoPredictions != 0) {
        return false;
    }
    RoutePageInterface& r = *FmcRecord;
    const DescentBlock& d = DescentResults;
    r.ManagedDescentMach = d.DescentMach;
    r.ManagedDescentSpeed = d.DescentCas;
    r.DescentCrossoverTas = d.DescentCrossoverTas;
    r.DescentTasAtCruise = Atmosphere.MachToTas(d.DescentMach, DescentCruiseAltitude);
    r.DescentCasAtCruise = Atmosphere.TasToCas(r.DescentTasAtCruise, DescentCruiseAltitude);
    return true;
}

// Each rule replaces the one before: the schedule, the waypoint's speed constraint, the speed limit.
double CPerformanceManager::GetDescentLegTas(double altitude, const CWayPoint* point)
{
    if (point == nullptr || FmcRecord == nullptr) {
        return kNoWaypointTas;
    }
    const DescentBlock& d = DescentResults;
    double tas = altitude < kDescentCrossoverAltitude ? Atmosphere.CasToTas(d.DescentCas, altitude)
                                                      : Atmosphere.MachToTas(d.DescentMach, altitude);
    if (MaxOperatingSpeed > 0.0) {
        tas = std::min(tas, Atmosphere.CasToTas(MaxOperatingSpeed, altitude));
    }
    if (point->HasSpdConstraint()) {
        tas = Atmosphere.CasToTas(point->GetSpdConstraint(), altitude);
    }
    // From DECEL on the aircraft slows down: its leg is flown at DECEL's speed at most.
    if (point->GetType() == ILS_DECEL_WAYPOINT) {
        tas = std::min(tas, Atmosphere.CasToTas(kIlsDecelCas, altitude));
    }
    // The speed limit holds below its altitude unless a constraint asks for less.
    if (altitude < FmcRecord->DescentSpeedLimitAltitude) {
        tas = std::min(tas, Atmosphere.CasToTas(FmcRecord->DescentSpeedLimitSpeed, altitude));
    }
    return tas;
}

double CPerformanceManager::GetDescentTargetTas(double altitude)
{
    const DescentBlock& d = DescentResults;
    if (FmcRecord != nullptr && altitude - kSpeedLimitMargin < FmcRecord->DescentSpeedLimitAltitude) {
        return Atmosphere.CasToTas(FmcRecord->DescentSpeedLimitSpeed, altitude);
    }
    return altitude < kDescentCrossoverAltitude ? Atmosphere.CasToTas(d.DescentCas, altitude)
                                                : Atmosphere.MachToTas(d.DescentMach, altitude);
}

void CPerformanceManager::SetDescentSpeed(double mach)
{
    if (!std::isfinite(mach)) {
        ErrorReport.SetError("CPerformanceManager::SetDescentSpeed", "Descent Mach is not a number");
        return;
    }
    DescentResults.SelectedDescentMach = mach;
    DescentSpeedSelected = 1;
    ComputeDescentSpeeds();
    SetRouteChanged();
}

// The schedule keeps the selected Mach until the next prediction run recomputes it.
void CPerformanceManager::ClearDescentSpeed()
{
    DescentSpeedSelected = 0;
}

bool CPerformanceManager::IsDescentSpeedSelected() const
{
    return DescentSpeedSelected != 0;
}
