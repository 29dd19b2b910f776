#include "fmgs/route/CStoredApp.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% RouteManager QX4210:01 StoredApp.cpp $Revision: 1.2 $",
    "%Z% RouteManager QX4210:02 StoredApp.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);
} // namespace

void CStoredApp::RegisterRevision()
{
    g_revisions.Register();
}

CStoredApp::CStoredApp() = default;

CStoredApp::~CStoredApp() = default;

void CStoredApp::Reset()
{
    for (int32_t& id : Ids) {
        id = -1;
    }
    Stored = 0;
    Restored = 0;
    Count = 0;
    IlsIntercept.ClearValid();
    Runway.ClearValid();
}

CWayPoint* CStoredApp::StoredFor(int32_t code)
{
    if (code == kRunwayCode) {
        return &Runway;
    }
    if (code == kIlsInterceptCode) {
        return &IlsIntercept;
    }
    return nullptr;
}

void CStoredApp::Store(const CWayPoint* point, int32_t code)
{
    CWayPoint* copy = StoredFor(code);
    if (point == nullptr || copy == nullptr) {
        return;
    }
    copy->CopyFrom(point);
    ++Count;
    if (Count == 2) {
        Stored = 1;
        Restored = 0;
    }
}

void CStoredApp::Restore(CWayPoint* point, int32_t code)
{
    CWayPoint* copy = StoredFor(code);
    if (point == nullptr || copy == nullptr) {
        return;
    }
    if (copy->IsValid()) {
        point->CopyFrom(copy);
    }
    --Count;
    if (Count == 0) {
        Stored = 0;
        Restored = 1;
    }
}

void CStoredApp::SetIds(int32_t ilsInterceptId, int32_t runwayId, int32_t discontinuityId)
{
    Ids[0] = ilsInterceptId;
    Ids[1] = runwayId;
    Ids[2] = discontinuityId;
}

void CStoredApp::GetIds(int32_t out[kIdCount]) const
{
    for (int32_t i = 0; i < kIdCount; ++i) {
        out[i] = Ids[i];
    }
}
