#include "ecam/a320/Hyd.h"

#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/pages/DisplayHydraulics.h"

namespace {
// The A320-family pages carry the family's placeholder part number (docs/ecam-displays.md).
const char* const kRevisions[] = {
    "%Z% Hyd QX-P-0001-09 Hyd.h $Revision: 1.1 $",
    "%Z% Hyd QX-P-0001-09 Hyd.cpp $Revision: 1.1 $",
    "%Z% Hyd QX-P-0001-09 HydInit.cpp $Revision: 1.1 $",
    "%Z% Hyd QX-P-0001-09 HydUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("Hyd", kRevisions);
} // namespace

Hyd::Hyd() = default;

Hyd::~Hyd() = default;

void Hyd::RegisterRevision()
{
    g_revisions.Register();
}

float Hyd::ShownPressure(float bar)
{
    // The A330 page's rounding: q = 14.503996 p in single precision, then 10 trunc(q / 10 + 0.5).
    // A result below 20 is 0, a negative one too; one that is no number or beyond any readout
    // stays no number.
    if (bar < 0.0f && HostValue::IsShowable(bar)) {
        return 0.0f;
    }
    const float rounded = DisplayHydraulics::RoundedPressure(bar);
    return rounded < kLowestShown ? 0.0f : rounded;
}

int32_t Hyd::PtuStateOf(const SdA320HydView& hyd)
{
    if (hyd.PtuToYellow != 0) {
        return PtuToYellow;
    }
    if (hyd.PtuToGreen != 0) {
        return PtuToGreen;
    }
    return hyd.PtuAvailable != 0 ? PtuIdle : PtuFailed;
}
