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
    pbdMode = 0;
    return Enter(slot, entry);
}

bool CWayPointEntry::EnterPlaceBearingDistance(int32_t slot, const WayPointEntryRecord& entry, const PbdEntry& parsed)
{
    std::memset(pbdRecord.Place, 0, sizeof(pbdRecord.Place));
    std::memcpy(pbdRecord.Place, parsed.Place, strnlen(parsed.Place, sizeof(pbdRecord.Place) - 1));
    pbdRecord.Bearing = parsed.Bearing;
    pbdRecord.Distance = parsed.Distance;
    pbdMode = 1;
    return Enter(slot, entry);
}

bool CWayPointEntry::Enter(int32_t slot, const WayPointEntryRecord& entry)
{
    entryKind = entry.EntryKind;
    chooser.Initialise(entry.SharedRecord, entry.Side, entry.DataRecord, entry.WayPointManager);
    insertSlot = static_cast<uint32_t>(std::max(slot, 0));
    insertTemporary = entry.Temporary;
    inserted = 0;
    notInDataBase = 0;
    choosing = 0;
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
    CopyIdent(ident, sizeof(ident), pbdMode != 0 ? pbdRecord.Place : text);
    // The "one match" test reads the second entry: every entry starts as "no id".
    std::fill(std::begin(candidates), std::end(candidates), -1);
    navAidManager->SearchByName(ident, candidates, CChooseNavAidPage::kCandidates);
    if (insertTemporary != 0) {
        entryKind = pbdMode != 0 ? kPlaceBearingDistance : kName;
    }
    if (candidates[0] == -1) {
        bool place = false;
        if (insertTemporary != 0) {
            pbdRecord.Flag = 1;
            place = InsertPbdFromEntry(static_cast<int32_t>(entryKind), slot, ident, pbdRecord);
            inserted = place && entryKind == kPlaceBearingDistance ? 1 : 0;
        }
        if (!place) {
            SendNotInDataBase(ident);
            notInDataBase = 1;
        }
        return inserted != 0;
    }
    if (candidates[1] == -1) {
        return InsertId(candidates[0]);
    }
    choosing = 1;
    return false;
}

bool CWayPointEntry::InsertId(int32_t id)
{
    // The chooser's cancel (-2) and "no id" insert nothing: the database knows no id below 0.
    if (id < 0 || routeManager == nullptr) {
        return false;
    }
    const int32_t slot = static_cast<int32_t>(insertSlot);
    const bool temporary = insertTemporary != 0;
    if (pbdMode != 0) {
        pbdRecord.Flag = temporary ? 1 : 0;
        InsertPbdWaypoint(slot, id, pbdRecord, temporary);
    } else if (temporary) {
        routeManager->InsertWayPoint(slot, id, TEMPORAY_WAYPOINT);
    } else {
        routeManager->InsertWayPoint(slot, id);
    }
    inserted = 1;
    return true;
}

bool CWayPointEntry::Update(int32_t key, int32_t /*slot*/)
{
    if (choosing == 0) {
        if (record != nullptr) {
            chooser.SetReferencePosition(record->HostInputs.AircraftLatitude, record->HostInputs.AircraftLongitude);
        }
        return false;
    }
    chosenId = chooser.Update(key, navAidManager, candidates);
    if (chosenId == CChooseNavAidPage::kNoChoice) {
        return true;
    }
    InsertId(chosenId);
    choosing = 0;
    chosenId = -1;
    return true;
}
