#pragma once
// The airway data of the LAT REV page at a waypoint: the airway and the two points the crew
// entered, and the part of the airway between them that the page then inserts into the flight
// plan under the airway's name. The page holds one by value and fills the three names before
// GetAirwaysData; the lookup reads the airways file once per call, so the page calls it once per
// airway entry, not every cycle.
#include "navdata/CAirwaysManager.h"

#include <cstdint>

struct GenericSimSharedMemory;
class CMcduBasePage;

class CAirwaySegmentData {
public:
    static constexpr int32_t kNameSize = 10;

    // The points after FirstPoint up to and including SecondPoint, in flying order, with their
    // number and the airway's name; false, with the reader's error text in the page's log and
    // PointCount 0, when the file has no airway through both points.
    bool GetAirwaysData(const GenericSimSharedMemory* shared, CMcduBasePage& page);

    char AirwayName[kNameSize]{};
    char FirstPoint[kNameSize]{};
    char SecondPoint[kNameSize]{};
    AirwayRecord Points{};
    int32_t PointCount{};
    char ResultAirwayName[kNameSize]{};  // at most 9 characters

private:
    CAirwaysManager reader;
};
