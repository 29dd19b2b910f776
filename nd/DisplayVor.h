#pragma once
// The ROSE VOR page of the ND (mode 1): the ROSE ILS page's arrangement for a VOR, the full rose
// with the VOR course pointer, deviation bar and TO/FROM arrow, the dashed half-range ring, the
// VOR station block, the bearing pointers and radio data, the TCAS intruders, the wind block and
// the message line; no glide-slope scale.
//
// As on the ROSE ILS page the map keeps map side 0, has no terrain record and runs no update of
// its own. The page tests no inhibit flag.
#include "app/DisplayContext.h"
#include "base/record/NdBlocks.h"
#include "nd/CompassRose.h"
#include "nd/DisplayMap.h"
#include "nd/LateralDeviation.h"
#include "nd/StandardHsi.h"
#include "pfd/StationData.h"

class DisplayVor {
public:
    static constexpr double kDeviationLimit = 10.0;

    DisplayVor();
    ~DisplayVor();
    DisplayVor(const DisplayVor&) = delete;
    DisplayVor& operator=(const DisplayVor&) = delete;

    void RegisterRevision();
    void Initialise(const SideDisplayContext& context);
    // One paint from the side's ND block in the ROSE VOR layout.
    void Update(const NdDataBlock* block);

    StandardHsi& GetBase() { return Base; }
    CompassRose& GetRose() { return Rose; }
    DisplayMap& GetMap() { return Map; }
    LateralDeviation& GetDeviation() { return Deviation; }
    const MapUpdateRecord& GetMapRecord() const { return MapRecord; }
    int32_t GetCentreX() const { return CentreX; }
    int32_t GetCentreY() const { return CentreY; }
    int32_t GetRadius() const { return RoseRadius; }

private:
    StandardHsi Base;
    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedMemory = nullptr;
    int32_t RoseRadius = 0;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    MapUpdateRecord MapRecord;
    LateralDeviation Deviation;
    CompassRose Rose;
    StationData Station;
    DisplayMap Map;
};
