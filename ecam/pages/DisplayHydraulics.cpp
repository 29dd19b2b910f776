#include "ecam/pages/DisplayHydraulics.h"

#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

#include <limits>

namespace {
// QX-P-0001-03-0000 stands in for the page's part number until one is assigned.
const char* const kRevisions[] = {
    "%Z% DisplayHydraulics QX-P-0001-03-0000 DisplayHydraulics.cpp $Revision: 1.1 $",
    "%Z% DisplayHydraulics QX-P-0001-03-0000 DisplayHydraulicsInit.cpp $Revision: 1.1 $",
    "%Z% DisplayHydraulics QX-P-0001-03-0000 DisplayHydraulicsUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayHydraulics", kRevisions);
} // namespace

DisplayHydraulics::DisplayHydraulics() = default;

DisplayHydraulics::~DisplayHydraulics() = default;

void DisplayHydraulics::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
    Columns[GreenLeft].RegisterRevision();
    Pressures[0].RegisterRevision();
    PsiText.RegisterRevision();
    Triangles[0].RegisterRevision();
}

float DisplayHydraulics::RoundedPressure(float bar)
{
    // A pressure that is no number, below zero or beyond any readout shows the failed readout.
    const float psi = HostValue::NonNegative(kPsiPerBar * bar);
    if (!HostValue::IsShowable(psi)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(10 * static_cast<int64_t>(plat::SaturateToInt(static_cast<double>(psi) / 10.0 + 0.5)));
}
