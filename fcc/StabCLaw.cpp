#include "fcc/StabCLaw.h"

#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 StabCLaw.cpp $Revision: 1.1 $",
    "%Z% QX-P-0023-01 QX-P-0023-01-7005 StabCLaw.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("StabCLaw ", kRevisions);

constexpr double kBuildUpLimit = 15.0;
} // namespace

StabCLaw::StabCLaw()
{
    RegisterRevision();
    Initialise();
}

void StabCLaw::RegisterRevision()
{
    g_revisions.Register();
}

void StabCLaw::Initialise()
{
    Reset();
    sequence.UpperLimit = 1.0;
    sequence.LowerLimit = -1.0;
    sequence.UpperOutput = -0.1;
    sequence.LowerOutput = 0.1;
}

void StabCLaw::Reset()
{
    sequence.State = 1;
    timer = 0.0;
    sequence.BuildUp = 0.0;
    sequence.Direction = 0.0;
    sequence.Output = 0.0;
    sequence.Stop = 1;
}

bool StabCLaw::IsTimerAbove90() const
{
    return true;
}

double StabCLaw::Update(bool rateSelector, double x, double dt, double y)
{
    sequence.EntryThreshold = rateSelector ? 1.0 : 1.2;
    sequence.ExitThreshold = rateSelector ? 0.8 : 1.0;
    const double inhibitLevel = rateSelector ? 10.0 : 15.0;
    StepTrimSequence(sequence, timer, x, dt, std::fabs(y) > inhibitLevel);
    sequence.BuildUp = Limit(-kBuildUpLimit, sequence.BuildUp, kBuildUpLimit);
    return sequence.Output;
}
