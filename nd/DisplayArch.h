#pragma once
// The ARC page of the ND (mode 3): a 90-degree heading arc centred low on the page with the
// moving map and its terrain picture ahead of the aircraft, the aircraft symbol at the arc centre,
// the wind block, the message line and the TCAS range notice.
#include "app/DisplayContext.h"
#include "base/record/NdBlocks.h"
#include "nd/CompassRose.h"
#include "nd/DisplayMap.h"
#include "nd/RoseDrawRecord.h"
#include "nd/StandardHsi.h"

struct TerrainPatterns;

class DisplayArch {
public:
    DisplayArch();
    ~DisplayArch();
    DisplayArch(const DisplayArch&) = delete;
    DisplayArch& operator=(const DisplayArch&) = delete;

    void RegisterRevision();
    void Initialise(const SideDisplayContext& context);
    void SetSide(int32_t side) { Map.SetSide(side); }
    void SetTerrainPatterns(const TerrainPatterns* patterns) { Map.SetTerrainPatterns(patterns); }
    void SetTerrainPattern(const TerrainPatterns* patterns, bool all) { Map.SetTerrainPattern(patterns, all); }
    // One paint from the side's ND block.
    void Update(const NdDataBlock* block);

    StandardHsi& GetBase() { return Base; }
    CompassRose& GetRose() { return Rose; }
    DisplayMap& GetMap() { return Map; }
    const MapUpdateRecord& GetMapRecord() const { return MapRecord; }
    int32_t GetCentreX() const { return CentreX; }
    int32_t GetCentreY() const { return CentreY; }
    int32_t GetRadius() const { return RoseRadius; }

private:
    void DrawMap(const NdDataBlock& block);
    void DrawRose(const NdDataBlock& block);

    StandardHsi Base;
    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    RoseDrawRecord RoseRecord;
    int32_t RoseRadius = 0;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    CompassRose Rose;
    DisplayMap Map;
    MapUpdateRecord MapRecord;
};
