#include "nd/DisplayVor.h"

#include "base/text/CRevisionGroup.h"

namespace {
// The page registers the strings of its class file only.
const char* const kRevisions[] = {
    "%Z% DisplayVor QX-P-0001-03-1002 DisplayVor.cpp $Revision: 1.1 $ ",
    "%Z% DisplayVor QX-P-0001-03-1002 DisplayVor.h $Revision: 1.1 $ ",
};
CRevisionGroup g_revisions("DisplayVor", kRevisions);
} // namespace

DisplayVor::DisplayVor() = default;

DisplayVor::~DisplayVor() = default;

void DisplayVor::RegisterRevision()
{
    g_revisions.Register();
    Deviation.RegisterRevision();
    Rose.RegisterRevision();
    Station.RegisterRevision();
}
