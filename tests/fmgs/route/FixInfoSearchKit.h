#pragma once
// The FIX INFO search tests: plans of waypoints given by position (after the leg measurement of the
// geometry kit), the reference fix and the requests written the way the FIX INFO page writes them,
// and a search task of each kind activated on the test's records and route manager.
#include "RoutePlanKit.h"

#include "fmgs/route/CBkgAbeam.h"
#include "fmgs/route/CBkgRadial.h"

#include <vector>

class FixInfoSearchKit : public RoutePlanKit {
protected:
    void SetUp() override
    {
        RoutePlanKit::SetUp();
        abeam.Activate(record.get(), manager.get());
        radial.Activate(record.get(), manager.get());
    }

    // W0, W1, ... at the {latitude, longitude} pairs.
    void BuildLine(const std::vector<GeoPoint>& points)
    {
        static const char* const kNames[] = {"W0", "W1", "W2", "W3", "W4", "W5", "W6", "W7"};
        for (size_t i = 0; i < points.size(); ++i) {
            Place(Point{kNames[i], STANDARD_WAYPOINT, points[i].Latitude, points[i].Longitude});
        }
        MeasureLegs();
    }

    void SetFix(int32_t page, double longitude, double latitude)
    {
        record->FixInfo[page].RefLong = longitude;
        record->FixInfo[page].RefLat = latitude;
    }

    FixInfoBlock& Block(int32_t page) { return record->FixInfo[page]; }

    // The radial request of the page; the number of ticks until the search leaves the working
    // state, at most limit.
    int32_t RunRadial(int32_t page, int32_t index, double bearing, int32_t limit = 1000)
    {
        Block(page).Radial[index].Bearing = bearing;
        Block(page).RadialState[index] = CBkgTask::kRequested;
        int32_t ticks = 0;
        do {
            radial.Tick(page, index);
            ++ticks;
        } while (Block(page).RadialState[index] == CBkgTask::kWorking && ticks < limit);
        return ticks;
    }

    int32_t RunAbeam(int32_t page, int32_t limit = 1000)
    {
        Block(page).AbeamState = CBkgTask::kRequested;
        int32_t ticks = 0;
        do {
            abeam.Tick(page);
            ++ticks;
        } while (Block(page).AbeamState == CBkgTask::kWorking && ticks < limit);
        return ticks;
    }

    CBkgAbeam abeam;
    CBkgRadial radial;
};
