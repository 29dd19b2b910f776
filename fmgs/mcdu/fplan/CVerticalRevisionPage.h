#pragma once
// The VERT REV AT page: the vertical revision of one flight-plan waypoint (its slot in the data
// record's VerticalRevisionSlot). By the waypoint's phase it shows and sets the climb or descent
// speed limit, the speed and altitude constraints, or the constant-Mach segment of the cruise, and
// leads to the wind, RTA, STEP ALTS and F-PLN pages. Page id 50 serves the active plan, 102 the
// secondary one, each its own object.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class CVerticalRevisionPage : public CMcduBasePage {
public:
    // The target pages, filled on entry.
    enum Target : int32_t { ClimbWind = 0, CruiseWind, DescentWind, FlightPlan, StepAlts, Rta, TargetCount };

    CVerticalRevisionPage();

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);
    bool ShowReturnPrompt() override;
    void ShowData() override;

    int32_t GetRevisedId() const { return revisedId; }
    bool IsLimitPending() const { return limitPending != 0; }

private:
    static constexpr double kLowestMach = 0.6;
    static constexpr double kHighestMach = 0.86;

    void EnterPage();
    void DoKeyAction(int32_t key);
    bool IsClrEntry() const;
    int32_t WindTarget() const;
    void EnterConstantMach();
    bool ReadMach(const char* text, double* mach);
    bool TakeStartWaypoint(const char* name);
    void EnterEndWaypoint();
    void TakeLimit(SpeedLimitRecord& limit);
    void ShowSpeedLimit(bool climb);
    void ShowSpeedConstraint();
    void ShowAltitudeConstraint();
    void ShowConstantMach();
    void RefuseWaypoint(const char* name);

    int32_t revisionTargets[TargetCount]{};
    int32_t revisedId{-1};
    waypoint point{};
    uint8_t limitPending{};
    double limitSpeed{};     // m/s
    double limitAltitude{};  // m
    uint8_t promptShown{};
    uint8_t keyReleased{1};
};
