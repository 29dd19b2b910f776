#pragma once
// The waypoint entry of the LAT REV page at a waypoint: a scratchpad entry (an ident of the fix
// and navaid database, or a place/bearing/distance) becomes a new flight-plan waypoint at a given
// slot. An ident that names several database waypoints runs the DUPLICATE NAMES chooser on the
// following cycles and the waypoint the pilot picks is inserted. Not a page of the page dispatch:
// the owning page initialises the page base with its own init record and holds it by value.
#include "fmgs/mcdu/framework/CChooseNavAidPage.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

// What the owner hands over with every entry; its managers and data record are the ones used.
struct WayPointEntryRecord {
    uint32_t EntryKind;                  // 1 place/bearing/distance, 2 name
    uint8_t Temporary;                   // insert as temporary waypoints
    uint8_t ClrPressed;                  // this side's CLR flag
    const McduScratchPadEntry* ScratchPad;
    RoutePageInterface* DataRecord;
    CRouteManager* RouteManager;
    CWayPointManager* WayPointManager;
    GenericSimSharedMemory* SharedRecord;
    int32_t Side;
};

class CWayPointEntry : public CMcduBasePage {
public:
    static constexpr uint32_t kPlaceBearingDistance = 1;
    static constexpr uint32_t kName = 2;

    CWayPointEntry() = default;

    // A name entry; true when a waypoint was inserted.
    bool EnterIdent(int32_t slot, const WayPointEntryRecord& entry);
    bool InsertByName(int32_t slot, const WayPointEntryRecord& entry) { return EnterIdent(slot, entry); }
    // A place/bearing/distance entry parsed by GetPbd; the place is the ident searched.
    bool EnterPlaceBearingDistance(int32_t slot, const WayPointEntryRecord& entry, const PbdEntry& parsed);
    bool InsertPbd(int32_t slot, const WayPointEntryRecord& entry, const PbdEntry& parsed)
    {
        return EnterPlaceBearingDistance(slot, entry, parsed);
    }
    // Every cycle before the owner draws: true while the chooser owns the screen (it drew it).
    bool Update(int32_t key, int32_t slot);
    bool IsChoiceDone() const { return choosing == 0; }
    bool IsChooserClosed() const { return IsChoiceDone(); }
    bool WasInserted() const { return inserted != 0; }
    bool WasNotInDataBase() const { return notInDataBase != 0; }

private:
    bool Enter(int32_t slot, const WayPointEntryRecord& entry);
    // The single match or the choice, in the form of the entry.
    bool InsertId(int32_t id);

    PbdEntry pbdRecord{};   // Flag: the PBD waypoint is temporary
    uint8_t pbdMode{};
    uint32_t entryKind{};
    char ident[10]{};
    uint32_t insertSlot{};
    int32_t candidates[CChooseNavAidPage::kCandidates]{};
    int32_t chosenId{-1};
    uint8_t choosing{};
    CChooseNavAidPage chooser;
    uint8_t inserted{};
    uint8_t notInDataBase{};
    uint8_t insertTemporary{};
};
