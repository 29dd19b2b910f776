#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/Limit.h"
#include "base/numerics/Table.h"
#include "fmgs/perf/PerformanceUnits.h"

namespace {
constexpr double kA320MinWeight = 35000.0;   // kg
constexpr double kA330MinWeight = 80000.0;   // kg
constexpr double kMaxWeight = 1000000.0;     // kg
constexpr int kA320Type = 13;
constexpr int kA330Type = 9;
constexpr double kVlsMargin = 2.0;           // m/s
constexpr double kMaxSpeed = 500.0;          // m/s
} // namespace

void CPerformanceManager::UpdateGreenDotSpeeds()
{
    ComputeGreenDot();
    if (FmcRecord == nullptr) {
        return;
    }
    FmcRecord->GreenDotTas = GreenDotTas;
    FmcRecord->GreenDotMach = GreenDotMach;
    FmcRecord->GreenDotCas = GreenDotCas;
}

void CPerformanceManager::ComputeGreenDot()
{
    if (FmcRecord == nullptr) {
        return;
    }
    const bool a320 = IsA320Family != 0;
    ::GreenDot::Input input{};
    input.Weight = Limit(a320 ? kA320MinWeight : kA330MinWeight, FmcRecord->GrossWeight, kMaxWeight);
    input.AircraftType = a320 ? kA320Type : kA330Type;
    input.Altitude = static_cast<double>(FmcRecord->HostInputs.AircraftAltitude);
    input.Temperature = static_cast<double>(FmcRecord->HostInputs.StaticAirTemperature);
    input.Vls = AircraftVls;
    GreenDot.Compute(input);
    GreenDotTas = GreenDot.GetTas();
    GreenDotCas = GreenDot.GetCas();
    GreenDotMach = GreenDot.GetMach();
}

void CPerformanceManager::SetVls(double vls)
{
    AircraftVls = vls;
}

double CPerformanceManager::GetFSpeedForConfig(double weight, bool config3)
{
    const double knots = IsA320Family != 0 ? A320Tables.GetFSpeedForConfig(config3, weight)
                                           : A330Tables.FSpeedTable->Lookup1D(weight);
    return knots * perfunits::kKnotsToMs;
}

double CPerformanceManager::GetSSpeed(double weight)
{
    return SSpeedTableOfType()->Lookup1D(weight) * perfunits::kKnotsToMs;
}

double CPerformanceManager::GetFSpeed(double weight)
{
    return FSpeedTableOfType()->Lookup1D(weight) * perfunits::kKnotsToMs;
}

double CPerformanceManager::LimitToVlsMargin(double speed) const
{
    return Limit(AircraftVls + kVlsMargin, speed, kMaxSpeed);
}
