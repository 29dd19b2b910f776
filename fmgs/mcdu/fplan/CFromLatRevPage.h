#pragma once
// The LAT REV page of the FROM waypoint (page id 44; 103 on the secondary plan): LAT REV FROM the
// waypoint itself in preflight, LAT REV FROM PPOS in flight. Besides FIX INFO and HOLD it owns the
// lateral offset of the active plan, kept in the data record: an OFFSET entry waits as a pending
// offset until INSERT applies it to the route or ERASE drops it (an offset it replaced comes
// back); CLR on OFFSET, or the page manager after a direct-to, removes an active one.
//
// Offsets are in metres, positive to the left of the route, negative to the right.
#include "fmgs/mcdu/fplan/CLatRevPageBase.h"

#include <cstdint>

class CFromLatRevPage : public CLatRevPageBase {
public:
    static constexpr int32_t kFieldTypes[kLskCount] = {0, 7, 0, 0, 7, 0, 0, 0, 0, 0, 8, 0};
    static constexpr char kLabels[kLskCount][kTextSize] = {
        "", "               FIX INFO>", "OFFSET   LL XING/INCR/NO", " [  ]    [     ] /[]/[] ", "", "<HOLD",
        "", "", "", "", "", "",
    };
    static constexpr int32_t kActiveHoldId = 67;
    static constexpr int32_t kSecHoldId = 89;
    static constexpr int32_t kFixInfoId = 45;
    // An offset below this size (m) is no offset.
    static constexpr double kSmallestOffset = 1.0;

    CFromLatRevPage();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);
    // Drops the offset: the three offset flags cleared, the route's offset removed and the
    // performance manager told that the route changed.
    void ResetRevisionRequest();
    // The offset (m) may be flown: at least 1 m, and on the ground or shorter than the distance
    // to the TO waypoint.
    bool IsDoAble(double offset);

private:
    void RefreshTargets(int32_t currentId);
    void ShowPage();
    // Small row 0 from column 4, green: latitude and longitude of the revised waypoint, no degree sign.
    void ShowRevisedPosition();
    void ShowOffsetField();
    void EnterOffset();
    // An entry that was not taken ends a pending offset; one it replaced comes back.
    void DropPendingOffset();
    // The replaced offset active again, as it was before the pending one.
    void RestoreReplacedOffset();
    int32_t EraseOrReturn(int32_t currentId);
    int32_t Insert(int32_t currentId);

    waypoint revised{};
    uint8_t keyReleased{1};
};
