#include "ecam/pages/DisplayCabPressure.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayCabPressure QX-P-0001-03-1532 DisplayCabPressure.cpp $Revision: 1.1 $",
    "%Z% DisplayCabPressure QX-P-0001-03-1532 DisplayCabPressureInit.cpp $Revision: 1.1 $",
    "%Z% DisplayCabPressure QX-P-0001-03-1532 DisplayCabPressureUpdate.cpp $Revision: 1.1 $",
    "%Z% DisplayCabPressure QX-P-0001-03-1532 DisplayCabPressure.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayCabPressure", kRevisions);
} // namespace

DisplayCabPressure::DisplayCabPressure() = default;

DisplayCabPressure::~DisplayCabPressure() = default;

void DisplayCabPressure::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
}
