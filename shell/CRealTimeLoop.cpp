#include "shell/CRealTimeLoop.h"

#include "base/text/CRevisionGroup.h"
#include "shell/CA330_OvhdDlg.h"

namespace {

const char* const kRevisions[] = {
    "%Z% QX-P-0001-2 QX-P-0019:01 RealTimeLoop.cpp $Revision: 1.1 $ ",
};
CRevisionGroup g_revisions("CRealTimeLoop", kRevisions);

} // namespace

CA330_OvhdDlg* CRealTimeLoop::s_Dialog = nullptr;

CRealTimeLoop::CRealTimeLoop(CA330_OvhdDlg* dialog, plat::Clock& clock, plat::EventPump& pump, int32_t rate)
    : RTLoop(clock, pump, rate)
{
    RegisterRevision();
    s_Dialog = dialog;
}

CRealTimeLoop::~CRealTimeLoop()
{
    // The dialog goes with its loop; a later loop sets its own.
    s_Dialog = nullptr;
}

void CRealTimeLoop::RegisterRevision() { g_revisions.Register(); }

int32_t CRealTimeLoop::Iterate(int32_t, int32_t)
{
    if (s_Dialog != nullptr) {
        s_Dialog->RealTimeFrame();
    }
    return 0;
}
