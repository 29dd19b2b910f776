/*
 * Adds a filtered yaw damper term to the caller's rudder input and limits the sum, keeping the
 * filter's history between steps until Reset clears it.
 */
#include "fcc/YawCLaw.h"

#include "base/numerics/AngleConstants.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% YawCLaw QX-P-0001-02-7013 YawCLaw.cpp $Revision: 1.1 $",
    "%Z% YawCLaw QX-P-0001-02-7013 YawCLaw.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("YawCLaw ", kRevisions);

constexpr double kRudderLimit = 25.0;
} // namespace

YawCLaw::YawCLaw() : damperFilter(FilterType::Washout, 1.0, 1.0)
{
    RegisterRevision();
}

void YawCLaw::RegisterRevision()
{
    g_revisions.Register();
}

void YawCLaw::Reset()
{
    damperFilter.Initialise(0.0);
}

double YawCLaw::Compute(double input, double step, const FccLawInputs& in)
{
    dt = step;
    damperTerm = damperGain * damperFilter.Filter(in.YawDamperInput * kRadiansToDegrees, dt);
    // The limit applies to the sum, not to each part: a damper term of 8 with an input of 20 gives
    // 25, not 28.
    return Limit(-kRudderLimit, damperTerm + input, kRudderLimit);
}
