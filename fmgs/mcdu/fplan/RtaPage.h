#pragma once
// RTA (page 74): a required time of arrival at one flight-plan waypoint. The page keeps the RTA
// block of the data record, hands the RTA to the waypoint and to the performance manager (which
// adjusts the speeds to meet it), and shows the distance to the waypoint, its predicted time, the
// RTA error, the managed speed target of the flight phase and the speed mode; on the ground it
// also takes the estimated take-off time. The page manager calls CheckRtaCleared every cycle,
// whatever page is shown, so that an RTA cleared on the F-PLN page empties the block.
//
// Clock times are seconds of the UTC clock (CurrentTime and the waypoints' ETAs); an entered
// HH:MM:SS is placed on the UTC calendar day of its reference time.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class CWayPoint;

class RtaPage : public CMcduBasePage {
public:
    RtaPage();

    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

    // The RTA block emptied when the RTA was cleared on its waypoint elsewhere.
    void CheckRtaCleared();
    // The RTA handed to the performance manager again, when one is entered.
    void ResendRta();
    // The RTA fields of the block cleared; the estimated take-off time stays.
    void ResetRta();
    // The RTA removed from its waypoint (if still there), the block and the performance manager.
    void DeleteRta();

private:
    // The waypoint of RtaWaypointId, null when there is none or it has left the plan.
    CWayPoint* RtaWayPoint();
    void TellPerformanceCleared();
    void ShowSpeedTarget();
    void ShowTimeLine();
    void EnterWayPoint(const char* entry);
    void EnterRtaTime(const char* entry);
    void EnterTakeOffTime(const char* entry);

    uint8_t keyReleased{1};
};
