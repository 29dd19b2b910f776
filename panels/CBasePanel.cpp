#include "panels/CBasePanel.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"

namespace {
const char* const kRevisions[] = {
    "%Z% BasePanel QX-P-0001-03-2009 BasePanel.cpp $Revision: 1.3 $ ",
    "%Z% BasePanel QX-P-0001-03-2009 BasePanel.h $Revision: 1.1 $ ",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

GenericSimSharedMemory* g_sharedMemory = nullptr;
} // namespace

CBasePanel::CBasePanel()
{
    SetDefaults();
    g_sharedMemory = nullptr;
    SafeCopy(sourceIdent, "Not Set Up", kPanelIdentSize);
    SafeCopy(headerIdent, "Not Set Up", kPanelIdentSize);
}

CBasePanel::CBasePanel(const char* sourceIdentification, const char* headerIdentification)
{
    SetDefaults();
    SafeCopy(sourceIdent, sourceIdentification, kPanelIdentSize);
    SafeCopy(headerIdent, headerIdentification, kPanelIdentSize);
}

CBasePanel::~CBasePanel() = default;

void CBasePanel::SetDefaults()
{
    originX = 0;
    originY = 0;
    scale = 1.0;
    initialised = false;
    locked = false;
    ownLock = false;
    aircraftType = kDefaultAircraftType;
    panelRect = {0, 0, 0, 0};
    sourceIdent[0] = '\0';
    headerIdent[0] = '\0';
}

void CBasePanel::SetSharedRecord(GenericSimSharedMemory* record)
{
    g_sharedMemory = record;
}

GenericSimSharedMemory* CBasePanel::GetSharedRecord()
{
    return g_sharedMemory;
}

void CBasePanel::RegisterRevision()
{
    AddRevision(sourceIdent);
    AddRevision(headerIdent);
    g_revisions.Register();
}

void CBasePanel::OnControlEvent(int32_t, int32_t, int32_t) {}

void CBasePanel::RefreshFromSharedMemory() {}

void CBasePanel::ResetToDefault() {}

void CBasePanel::SetAircraftType(int32_t type)
{
    aircraftType = type;
}

bool CBasePanel::CheckAircraftFit()
{
    return false;
}

void CBasePanel::SetScale(double value)
{
    scale = Limit(0.1, value, 5.0);
}

void CBasePanel::SetRectangle(const PanelRect& rectangle)
{
    panelRect = rectangle;
}

bool CBasePanel::IsInRectangle(int32_t x, int32_t y) const
{
    return IsInsideOrOnEdge(panelRect, x, y);
}

GenericSimSharedMemory* CBasePanel::BeginInitialise(const char* startText, const char* missingRecordText, int32_t y,
                                                    int32_t x)
{
    SetErrorText(startText);
    originX = x;
    originY = y;
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        SetErrorText(missingRecordText);
    }
    return record;
}

bool CBasePanel::BeginUpdate(bool hasBlocks)
{
    if (!hasBlocks) {
        return false;
    }
    if (IsLocked()) {
        RefreshFromSharedMemory();
        return false;
    }
    return true;
}
