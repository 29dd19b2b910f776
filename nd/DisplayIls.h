#pragma once
// The ROSE ILS page of the ND (mode 2): the full compass rose centred on the page with the ILS
// course pointer and localiser deviation, the dashed half-range ring, the glide-slope scale at the
// right edge, the ILS station block at the top right, the bearing pointers and radio data, the
// TCAS intruders, the wind block and the message line.
//
// The page runs no map update of its own: its map keeps map side 0, has no terrain record, and
// the common-record bytes it reads (+137, +138, the TCAS flag) are those the last map update of
// any ND copied.
#include "app/DisplayContext.h"
#include "base/record/NdBlocks.h"
#include "nd/CompassRose.h"
#include "nd/DisplayMap.h"
#include "nd/LateralDeviation.h"
#include "nd/RoseDrawRecord.h"
#include "nd/StandardHsi.h"
#include "pfd/PfdDev.h"
#include "pfd/StationData.h"

class DisplayIls {
public:
    static constexpr double kLocaliserLimit = 1.6;

    DisplayIls();
    ~DisplayIls();
    DisplayIls(const DisplayIls&) = delete;
    DisplayIls& operator=(const DisplayIls&) = delete;

    void RegisterRevision();
    void Initialise(const SideDisplayContext& context);
    // One paint from the side's ND block in the ROSE ILS layout.
    void Update(const NdDataBlock* block);

    StandardHsi& GetBase() { return Base; }
    CompassRose& GetRose() { return Rose; }
    DisplayMap& GetMap() { return Map; }
    LateralDeviation& GetDeviation() { return Deviation; }
    PfdDev& GetGlideSlope() { return GlideSlope; }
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
    PfdDev GlideSlope;
};
