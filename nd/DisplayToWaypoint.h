#pragma once
// The TO-waypoint block in the top right corner of the map: the ident, the bearing (with a "T"
// for a true bearing), the distance in nautical miles and the time, on a black field.
#include "app/BaseDisplayItem.h"
#include "app/ValueRecord.h"
#include "nd/ToWaypointRecord.h"

class DisplayToWaypoint : public BaseDisplayItem {
public:
    DisplayToWaypoint();
    ~DisplayToWaypoint() override;

    // The anchors from the item's rectangle; after placement.
    void SetUpPositions() override;
    void Update(const ToWaypointRecord& record);

    const ToWaypointRecord& GetLast() const { return Last; }

private:
    plat::Point IdentAt{};
    plat::Point BearingAt{};
    plat::Point DistanceAt{};
    plat::Point UnitsAt{};
    plat::Point TimeAt{};
    plat::Point TrueAt{};
    ValueRecord Distance;
    ToWaypointRecord Last;
};
