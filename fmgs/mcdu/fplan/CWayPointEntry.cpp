// The waypoint entry helper: the search, the single match, the place fallback of a temporary
// entry and the insertion of the chooser's pick.
#include "fmgs/mcdu/fplan/CWayPointEntry.h"

#include "base/text/TextFunctions.h"
#include "fmgs/route/CRouteManager.h"
#include "navdata/CWayPointManager.h"

#include <algorithm>
#include <cstring>

bool CWayPointEntry::EnterIdent(int32_t slot, const WayPointEntryRecord& entry)
{
    PbdMode = 0;
    return Enter(slot, entry);
}

bool CWayPointEntry::EnterPlaceBearingDistance(int32_t slot, const WayPointEntryRecord& entry, const PbdEntry& parsed)
{
    std::memset(PbdRecord.Place, 0, sizeof(PbdRecord.Place));
    std::memcpy(PbdRecord.Place, parsed.Place, strnlen(parsed.Place, sizeof(PbdRecord.Place) - 1));
    PbdRecord.Bearing = parsed.Bearing;
    PbdRecord.Distance = parsed.Distance;
    PbdMode = 1;
    return Enter(slot, entry);
}

bool CWayPointEntry::Enter(int32_t slot, const WayPointEntryRecord& entry)
{
    EntryKind = entry.EntryKind;
    Chooser.Initialise(entry.Shared, entry.Side, entry.DataRecord, entry.WayPointManager);
    InsertSlot = static_cast<uint32_t>(std::max(slot, 0));
    InsertTemporary = entry.Temporary;
    Inserted = 0;
    NotInDataBase = 0;
    Choosing = 0;
    if (entry.RouteManager == nullptr || entry.WayPointManager == nullptr || entry.DataRecord == nullptr) {
        return false;
    }
    routeManager = entry.RouteManager;
    navAidManager = entry.WayPointManager;
    record = entry.DataRecord;
    if (entry.ScratchPad == nullptr || entry.ScratchPad->Present == 0 || entry.ClrPressed != 0 || slot < 1) {
        return false;
    }
    char text[sizeof(entry.ScratchPad->Text) + 1]{};
    std::memcpy(text, entry.ScratchPad->Text, strnlen(entry.ScratchPad->Text, sizeof(entry.ScratchPad->Text)));
    CopyIdent(Ident, sizeof(Ident), PbdMode != 0 ? PbdRecord.Place : text);
    // The "one match" test reads the second entry: every entry starts as "no id".
    std::fill(std::begin(Candidates), std::end(Candidates), -1);
    navAidManager->SearchByName(Ident, Candidates, CChooseNavAidPage::kCandidates);
    if (InsertTemporary != 0) {
        EntryKind = PbdMode != 0 ? kPlaceBearingDistance : kName;
    }
    if (Candidates[0] == -1) {
        bool place = false;
        if (InsertTemporary != 0) {
            PbdRecord.Flag = 1;
            place = InsertPbdFromEntry(static_cast<int32_t>(EntryKind), slot, Ident, PbdRecord);
            Inserted = place && EntryKind == kPlaceBearingDistance ? 1 : 0;
        }
        if (!place) {
            SendNotInDataBase(Ident);
            NotInDataBase = 1;
        }
        return Inserted != 0;
    }
    if (Candidates[1] == -1) {
        return InsertId(Candidates[0]);
    }
    Choosing = 1;
    return false;
}

bool CWayPointEntry::InsertId(int32_t id)
{
    // The chooser's cancel (-2) and "no id" insert nothing: the database knows no id below 0.
    if (id < 0 || routeManager == nullptr) {
        return false;
    }
    const int32_t slot = static_cast<int32_t>(InsertSlot);
    const bool temporary = InsertTemporary != 0;
    if (PbdMode != 0) {
        PbdRecord.Flag = temporary ? 1 : 0;
        InsertPbdWaypoint(slot, id, PbdRecord, temporary);
    } else if (temporary) {
        routeManager->InsertWayPoint(slot, id, TEMPORAY_WAYPOINT);
    } else {
        routeManager->InsertWayPoint(slot, id);
    }
    Inserted = 1;
    return true;
}

bool CWayPointEntry::Update(int32_t key, int32_t /*slot*/)
{
    if (Choosing == 0) {
        if (record != nullptr) {
            Chooser.SetReferencePosition(record->HostInputs.AircraftLatitude, record->HostInputs.AircraftLongitude);
        }
        return false;
    }
    ChosenId = Chooser.Update(key, navAidManager, Candidates);
    if (ChosenId == CChooseNavAidPage::kNoChoice) {
        return true;
    }
    InsertId(ChosenId);
    Choosing = 0;
    ChosenId = -1;
    return true;
}
