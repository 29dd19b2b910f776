#pragma once
// The LAT REV page at a flight-plan waypoint (page id 35; 82 on the secondary plan): HOLD, LL XING
// crossing points, NEXT WPT insertion behind the revised waypoint (a temporary waypoint on the
// active plan, through the waypoint entry helper and its DUPLICATE NAMES chooser for names and
// place/bearing/distance entries), ENABLE ALTN, NEW DEST and AIRWAYS. It also holds the airway
// segment lookup of the AIRWAYS entries that the airways work of this page uses.
#include "fmgs/mcdu/fplan/CAirwaySegmentData.h"
#include "fmgs/mcdu/fplan/CLatRevPageBase.h"
#include "fmgs/mcdu/fplan/CWayPointEntry.h"

#include <cstdint>

class CStandardLatRevPage : public CLatRevPageBase {
public:
    static constexpr int32_t kFieldTypes[kLskCount] = {0, 0, 0, 0, 7, 0, 0, 17, 0, 7, 8, 0};
    static constexpr char kLabels[kLskCount][kTextSize] = {
        "", "", "         LL XING/INCR/NO", "", "               NEXT WPT ", "<HOLD              [  ] ",
        "               NEW DEST ", "", "", "                AIRWAYS>", "", "<RETURN",
    };

    CStandardLatRevPage();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);

    const CWayPointEntry& GetWayPointEntry() const { return wayPointEntry; }
    CAirwaySegmentData& GetAirwaySegment() { return airwaySegment; }
    int32_t GetLastEntryType() const { return lastEntryType; }

private:
    void InitialiseEntry();
    void ShowPage(const char* scratchpadText);
    int32_t InsertNextWaypoint(int32_t currentId, int32_t nextSlot);
    WayPointEntryRecord EntryRecord(uint32_t kind) const;
    // The temporary-plan flag after a NEXT WPT insertion: raised on the active plan only.
    void MarkTemporaryPlan();

    CWayPointEntry wayPointEntry;
    uint8_t entryInitialised{};
    waypoint revised{};
    int32_t lastEntryType{kEntryEmpty};
    PbdEntry parsedEntry{};
    uint8_t llXingDone{};
    int32_t navigationFieldType{};
    int32_t navigationTarget{};
    uint8_t keyReleased{1};
    CAirwaySegmentData airwaySegment;
};
