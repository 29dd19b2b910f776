#include "fmgs/perf/GreenDot.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% PerformanceManager QX4301:30 GreenDot.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:31 GreenDot.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("GreenDot", kRevisions);

constexpr double kCelsiusToKelvin = 273.15;
constexpr double kGreenDotVlsMargin = 2.0;      // m/s
constexpr double kGreenDotMaxSpeed = 500.0;     // m/s
} // namespace

void GreenDot::RegisterRevision()
{
    g_revisions.Register();
}

GreenDot::GreenDot() = default;

GreenDot::~GreenDot() = default;

// A330-family fits 0.2763, A320-family fits 0.4714; the A340 and every other type none.
double GreenDot::WeightFactor(int aircraftType)
{
    if (aircraftType >= 7 && aircraftType <= 9) {
        return 0.2763;
    }
    if (aircraftType >= 10 && aircraftType <= 14) {
        return 0.4714;
    }
    return 0.0;
}

double GreenDot::Compute(const Input& input)
{
    Inputs = input;
    const double k = WeightFactor(input.AircraftType);
    const double rho = Atmosphere.Density(input.Temperature + kCelsiusToKelvin, Atmosphere.Pressure(input.Altitude));
    const bool usable = std::isfinite(rho) && rho > 0.0 && input.Weight >= 0.0;
    WeightTerm = usable ? k * std::sqrt(input.Weight / rho) : 0.0;
    AltitudeTerm = 0.45 * (Limit(0.0, input.Altitude - 6500.0, 8000.0) / 330.0);
    const double floor = Atmosphere.CasToTas(std::min(input.Vls + kGreenDotVlsMargin, kGreenDotMaxSpeed), input.Altitude);
    Tas = Limit(floor, WeightTerm + AltitudeTerm, kGreenDotMaxSpeed);
    Cas = Atmosphere.TasToCas(Tas, input.Altitude);
    Mach = Atmosphere.TasToMach(Tas, input.Altitude);
    ResultCas = Cas;
    return ResultCas;
}

void GreenDot::GetFloatSpeeds(float (&out)[3])
{
    FloatOutputs[0] = static_cast<float>(Cas);
    FloatOutputs[1] = static_cast<float>(Tas);
    FloatOutputs[2] = static_cast<float>(Mach);
    std::copy(std::begin(FloatOutputs), std::end(FloatOutputs), std::begin(out));
}

void GreenDot::GetDiagnostics(double (&out)[6])
{
    Diagnostics[0] = Atmosphere.TasToCas(WeightTerm, Inputs.Altitude);
    Diagnostics[1] = Atmosphere.TasToCas(AltitudeTerm, Inputs.Altitude);
    Diagnostics[2] = Inputs.Vls;
    Diagnostics[3] = Inputs.Weight;
    Diagnostics[4] = Inputs.Altitude;
    Diagnostics[5] = Cas;
    std::copy(std::begin(Diagnostics), std::end(Diagnostics), std::begin(out));
}
