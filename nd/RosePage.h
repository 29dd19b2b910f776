#pragma once
// What the ROSE ILS and ROSE VOR pages share: the page base, the full rose centred on the page
// with the course pointer and deviation item across it, the station block at the top right, and a
// map that keeps map side 0, has no terrain record and runs no update of its own (its bearing
// pointers, geometry and TCAS intruders only). Both layouts hold the range and present position
// at +80, +84 and +88.
#include "app/DisplayContext.h"
#include "base/record/NdBlocks.h"
#include "nd/CompassRose.h"
#include "nd/DisplayMap.h"
#include "nd/LateralDeviation.h"
#include "nd/StandardHsi.h"
#include "pfd/StationData.h"

class RosePage {
public:
    RosePage(const RosePage&) = delete;
    RosePage& operator=(const RosePage&) = delete;

    StandardHsi& GetBase() { return Base; }
    CompassRose& GetRose() { return Rose; }
    DisplayMap& GetMap() { return Map; }
    LateralDeviation& GetDeviation() { return Deviation; }
    const MapUpdateRecord& GetMapRecord() const { return MapRecord; }
    int32_t GetCentreX() const { return CentreX; }
    int32_t GetCentreY() const { return CentreY; }
    int32_t GetRadius() const { return RoseRadius; }

protected:
    RosePage();
    ~RosePage();

    // The page base, the deviation item and rose over the whole page, the station block, the map.
    void InitialiseRose(const SideDisplayContext& context);
    // The rose with the track line while the track is valid, then the dashed half-range ring (red
    // while the heading is not valid).
    void DrawRose(const NdDataBlock& block);
    // The station block of the side: at most seven characters of the ident, the course truncated.
    void DrawStation(uint32_t source, const char (&ident)[7], float course, float frequency);
    // The bearing pointers of the two records, the map geometry and TCAS intruders around the rose
    // centre, the message line and the TCAS range notice.
    void DrawTraffic(const NdDataBlock& block, const NavaidDisplayRecord (&pointers)[2]);

    StandardHsi Base;
    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    int32_t RoseRadius = 0;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    MapUpdateRecord MapRecord;
    LateralDeviation Deviation;
    CompassRose Rose;
    StationData Station;
    DisplayMap Map;
};
