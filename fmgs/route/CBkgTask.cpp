/*
 * Holds the state dispatch and shared fields of the background searches. A derived class copies
 * its state word into State and calls Run, which makes one handler call and returns, so a search
 * advances by repeated calls. The handlers here do next to nothing and are there to be overridden.
 */
#include "fmgs/route/CBkgTask.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

namespace {
const char* const kRevisions[] = {
    "%Z% RouteManager QX4204:01 BkgTask.cpp $Revision: 1.2 $",
    "%Z% RouteManager QX4204:02 BkgTask.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);
} // namespace

CBkgTask::CBkgTask(const char* sourceIdent, const char* headerIdent)
{
    SafeCopy(SourceIdent, sourceIdent != nullptr ? sourceIdent : "", kIdentSize);
    SafeCopy(HeaderIdent, headerIdent != nullptr ? headerIdent : "", kIdentSize);
    g_revisions.Register();
}

void CBkgTask::Activate(RoutePageInterface* record, CRouteManager* owner)
{
    if (record == nullptr || owner == nullptr) {
        ErrorReport.SetError("CBkgTask::Activate", "NULL Ptr for the record or the owner");
        Active = 0;
        return;
    }
    FmcRecord = record;
    Owner = owner;
    // State is not reset here, since the derived Tick loads it from the record before each Run.
    Active = 1;
    Step = 0;
    SlotCount = 0;
}

void CBkgTask::Run()
{
    switch (State) {
    case kRequested:
        OnStart();
        break;
    case kWorking:
        OnWorking();
        break;
    case kFound:
        OnComplete();
        break;
    case kFailed:
        OnFailed();
        break;
    case kIdle:
        OnIdle();
        break;
    default:
        break;
    }
}

void CBkgTask::OnIdle()
{
}

void CBkgTask::OnStart()
{
    Step = 0;
}

void CBkgTask::OnWorking()
{
    ++Step;
}

void CBkgTask::OnFailed()
{
}

void CBkgTask::OnComplete()
{
}

FixInfoBlock* CBkgTask::Block(int32_t page) const
{
    // Callers that have not checked the page and activation themselves must test for null.
    if (FmcRecord == nullptr || page < 0 || page > 1) {
        return nullptr;
    }
    return &FmcRecord->FixInfo[page];
}
