#pragma once
// The AIRWAYS page (page id 43; 104 on the secondary plan), opened from the LAT REV page at a
// waypoint: up to five airway legs behind the revised waypoint, each an airway (VIA, left keys)
// and the fix where it is left (TO, right keys). Consecutive airways meet at the crossing the
// airways-intercept file names or, failing that, at a computed intercept point "PDXn". A TO entry
// inserts the fixes of every leg entered so far, in flying order, as temporary waypoints behind
// the revised waypoint; on the secondary plan they are inserted into the plan at once. When the
// last fix is one the plan already holds further on, the legs join the plan there (the waypoints
// between are replaced; ERASE puts them back).
//
// The rows the screen shows live in the data record's AirwayRows; the page keeps each row's
// airway, its start and exit fix and the computed intercept. Every airway lookup scans the airways
// file (and the intercept file) again, so it runs on a key press only, never every cycle.
#include "base/record/ControlBlock.h"
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "navdata/CAirwaysInterceptManager.h"
#include "navdata/CAirwaysManager.h"

#include <cstdint>

class AirwaysPage : public CMcduBasePage {
public:
    static constexpr int32_t kRows = 5;
    static constexpr int32_t kNameSize = 10;  // the row's names: 9 characters and a terminator
    static constexpr int32_t kActiveId = 43;
    static constexpr int32_t kSecId = 104;
    static constexpr int32_t kPreviousPageId = 1;
    // Entry kind of the computed intercept names "PDXn".
    static constexpr int32_t kInterceptEntryKind = 5;
    static constexpr char kLabels[kLskCount][kTextSize] = {
        "VIA", "", "", "", "", "", "", "", "", "", "", "<RETURN",
    };

    // What the page keeps of one row beside the data record's texts.
    struct RowRecord {
        uint8_t InterceptComputed;  // the row starts at a computed intercept
        uint8_t ToEntered;          // the pilot entered the row's TO
        char ComputedFixName[kNameSize];
        double InterceptLatitude;   // degrees
        double InterceptLongitude;  // degrees
        char AirwayName[kNameSize];
        char StartFix[kNameSize];
        char ExitFix[kNameSize];
    };

    AirwaysPage();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);
    // The key tables hold no entry: the page handles every key itself.
    void InitLsk() override;

    const RowRecord& GetRow(int32_t row) const { return rows[row]; }
    bool AreAirwaysInserted() const { return airwaysInserted != 0; }
    int32_t GetLastToRow() const { return lastToRow; }

private:
    void ResetRows();
    void ShowRows();
    int32_t HandleKeys(int32_t key, int32_t result);
    void EnterVia(int32_t row);
    // Row 1 to 4: the crossing with the row above from the intercept file, or a computed one.
    void EnterViaAfter(int32_t row);
    void TakeComputedIntercept(int32_t row);
    // The airway of the row through its start fix, with its point list; false, logged, when the
    // airways file has none.
    bool ReadRowAirway(int32_t row);
    void EnterTo(int32_t row);
    void InsertSegment(int32_t row);
    void InsertComputedFix(int32_t row);
    // One temporary waypoint behind the revised waypoint, logged.
    void InsertPoint(int32_t slot, const char* label, const char* name, double latitude, double longitude);
    void InsertTemporaryPlan();
    // The data record's file names, read within their fields.
    const char* AirwaysFile();
    const char* InterceptFile();
    // The index of the named point in the row's point list, 0 when it is not there.
    int32_t PointIndex(int32_t row, const char* name) const;

    int32_t ownPageId{kActiveId};
    int32_t exitPageId{kPreviousPageId};
    uint8_t keyReleased{1};
    uint8_t rowsInitialised{};
    CAirwaysManager reader;
    CAirwaysInterceptManager interceptFinder;
    AirwayRecord legPoints[kRows]{};
    AirwayRecord legSegments[kRows]{};
    int32_t segmentPointCount{};
    int32_t lastToRow{};
    uint8_t airwaysInserted{};
    RowRecord rows[kRows]{};
    waypoint revised{};
    // The region of the airway read last by its start fix, for the intercept file.
    int32_t lastRegion{CAirwaysManager::kNoRegion};
    char path[ControlBlock::kPathSize + 1]{};
};
