#pragma once
// The CMS waypoint data page (page id 52): one flight-plan waypoint at a time (the arrows step
// through the plan), its target and predicted altitudes, constraint, phase, fuel and turn values.
// The waypoint shown is marked on the navigation display through the display slot of side 0.
#include "fmgs/mcdu/menu/CmsItemWindow.h"
#include "fmgs/mcdu/menu/CmsPage.h"

#include <cstdint>

class CWayPoint;

class CmsWaypointPage : public CmsPage {
public:
    static constexpr int32_t kHighestScroll = 14;

    CmsWaypointPage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void ShowData() override;
    void ShowTitle();
    int32_t GetWaypointIndex() const { return waypointIndex; }
    static const char* ConstraintText(int32_t constraint);
    static const char* PhaseText(int32_t phase);

private:
    // "%s %s" of the point's latitude (the pair's second value) and longitude (its first).
    void ShowPoint(int32_t item, const char* label, double longitude, double latitude);

    char text[kTextSize]{};
    int32_t waypointIndex{};
    CmsItemWindow<20> window;
    waypoint point{};
    double predictedAltitude{};
    uint8_t valid{};
    CWayPoint* shown{};
};
