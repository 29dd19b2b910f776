/*
 * Evaluates perfect-gas relations from two constants, gamma and the gas constant. Both
 * constructors with parameters end in ComputeRatios, because SpeedOfSound and ImpactPressure read
 * the cached ratios instead of deriving them again. Speed and the Density form without arguments
 * read the protected parcel fields, which no method here assigns, so a derived class has to fill
 * them first.
 */
#include "base/numerics/CGas.h"

#include "base/text/CRevisionGroup.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% Gas QX2033:01 CGas.cpp $Revision: 1.3 $",
    "%Z% Gas QX2033:02 density.cpp $Revision: 1.2 $",
    "%Z% Gas QX2033:03 Pressure.cpp $Revision: 1.2 $",
    "%Z% Gas QX2033:04 GasSpeed.cpp $Revision: 1.2 $",
    "%Z% Gas QX2033:05 CGas.h $Revision: 1.3 $",
    "%Z% Gas QX2033:06 CGasStructures.h $Revision: 1.1 $",
    "%Z% Gas QX2033:07 GasConstants.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("Gas Class ", kRevisions);

constexpr double kAirGamma = 1.4;
constexpr double kAirGasConstant = 287.05; // J/(kg K)
// Keeps a zero pressure from dividing by zero in the pitot relation.
constexpr double kPressureGuard = 1e-10;
} // namespace

void CGas::RegisterRevision()
{
    g_revisions.Register();
}

CGas::CGas(int kind)
{
    RegisterRevision();
    if (kind == kAir) {
        gamma = kAirGamma;
        gasConstant = kAirGasConstant;
    }
    ComputeRatios();
}

CGas::CGas(double g, double r) : gamma(g), gasConstant(r)
{
    ComputeRatios();
}

// The cached values go stale if gamma or gasConstant changes without another call. For air they
// are 401.87, 0.4 / 2.8 = 0.142857 and 1.4 / 0.4 = 3.5.
void CGas::ComputeRatios()
{
    gammaR = gamma * gasConstant;
    halfGammaMinusOneOverGamma = (gamma - 1.0) / (2.0 * gamma);
    gammaOverGammaMinusOne = gamma / (gamma - 1.0);
}

double CGas::SpeedOfSound(double t) const
{
    return t <= 0.0 ? kInvalidGasValue : sqrt(t * gammaR);
}

double CGas::Density(double t, double p) const
{
    return p * t <= 0.0 ? kInvalidGasValue : p / (gasConstant * t);
}

double CGas::Density() const
{
    return Density(staticTemperature, staticPressure);
}

double CGas::PressureFromDensity(double t, double rho) const
{
    return rho * t <= 0.0 ? kInvalidGasValue : rho * gasConstant * t;
}

double CGas::ImpactPressure(double v, double p, double rho) const
{
    // With air, v = 100, p = 100000 and rho = 1.2 the base is 1.01714, its power 3.5 is 1.0613,
    // and the result is about 6130 Pa.
    return p * (pow(1.0 + halfGammaMinusOneOverGamma * v * v * rho / (p + kPressureGuard), gammaOverGammaMinusOne) - 1.0);
}

double CGas::Speed() const
{
    return mach * speedOfSound;
}
