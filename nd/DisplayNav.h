#pragma once
// The ROSE NAV page of the ND (mode 4): the full compass rose centred on the page over the moving
// map with its route, navaids and terrain picture, the aircraft symbol at the centre, the wind
// block, the message line and the TCAS range notice. It is the ARC page with a full rose, and the
// one page the ND unit updates every frame whatever page is shown (UpdatePosition), so that the
// route state the map keeps from the present position follows the aircraft.
//
// The page tests no inhibit flag.
#include "app/DisplayContext.h"
#include "base/record/NdBlocks.h"
#include "nd/CompassRose.h"
#include "nd/DisplayMap.h"
#include "nd/RoseDrawRecord.h"
#include "nd/StandardHsi.h"

struct TerrainPatterns;

class DisplayNav {
public:
    DisplayNav();
    ~DisplayNav();
    DisplayNav(const DisplayNav&) = delete;
    DisplayNav& operator=(const DisplayNav&) = delete;

    void RegisterRevision();
    void Initialise(const SideDisplayContext& context);
    void SetSide(int32_t side) { Map.SetSide(side); }
    void SetTerrainPatterns(const TerrainPatterns* patterns) { Map.SetTerrainPatterns(patterns); }
    void SetTerrainPattern(const TerrainPatterns* patterns, bool all) { Map.SetTerrainPattern(patterns, all); }
    // Every frame, whatever page is shown: the map's FROM position from the present position of
    // the side's ND block, read in the layout of the block's mode: the f32 pair at +84/+88 in
    // modes 1 (ROSE VOR) and 2 (ROSE ILS), the f64 pair at +144/+152 in every other mode.
    void UpdatePosition(const NdDataBlock* block, uint32_t mode);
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
    MapUpdateRecord MapRecord;
    int32_t RoseRadius = 0;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    CompassRose Rose;
    DisplayMap Map;
};
