#pragma once
// The HOLD page (page id 67; 89 on the secondary plan): the holding pattern at the waypoint under
// lateral revision. Entered on a waypoint that is not a hold, it first inserts a computed hold
// there (temporary on the active plan), or at the FROM waypoint a hold at a point 15 km ahead of
// the aircraft; entered on a hold, it edits that hold. Inbound course (magnetic on the screen,
// true in the hold), turn side and leg time are entered on L1 to L3, R2 restores the computed or
// database values, L6 erases and R6 inserts the temporary hold.
#include "fmgs/mcdu/framework/CMcduBasePage.h"
#include "fmgs/records/FmgsRecords.h"

#include <cstdint>

class CWayPoint;

class CHoldPage : public CMcduBasePage {
public:
    // Whole lines: the table clears what the cycle before drew (REVERT TO, a changed value).
    static constexpr char kLabels[kLskCount][kTextSize] = {
        "INB CRS                 ", "                        ", "TURN                    ",
        "                        ", "TIME/DIST               ", "                        ",
        "                        ", "       LAST  EXIT       ", "       UTC   FUEL       ",
        "                        ", "                        ", "                        ",
    };
    static constexpr double kPposHoldDistance = 15000.0;  // m ahead of the aircraft

    CHoldPage();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);

    bool IsValid() const { return valid != 0; }
    bool IsTemporaryHold() const { return temporaryHold != 0; }
    const CWayPoint* GetHoldWayPoint() const { return holdWayPoint; }

private:
    int32_t OwnId() const { return secondaryPlan != 0 ? 89 : 67; }
    // On entry: the revised waypoint read, a PPOS point made at the FROM waypoint, the hold
    // inserted by the revised waypoint's kind, the hold exit data recomputed.
    bool SetUpHold();
    bool CreatePposHoldPoint();
    void FindHoldWayPoint();
    void ShowTitle();
    void ShowValues();
    void ShowLastExit();
    void ApplyKey(int32_t key);
    void ModifyInboundCourse();
    void ModifyDirection();
    void ModifyTime();

    uint8_t temporaryHold{};
    waypoint revisedPoint{};
    uint8_t valid{};
    int32_t inboundCourse{};
    char turnText[3]{};        // two characters and a terminator
    double holdTime{};         // s
    double legLength{};        // m
    double trueInboundCourse{};
    double magneticInboundCourse{};
    CWayPoint* holdWayPoint{};
    uint8_t keyReleased{};     // raised by the first cycle without a key, for good
};
