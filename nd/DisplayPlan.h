#pragma once
// The PLAN page of the ND (mode 5): a north-up map centred on the present position or on the
// route point the flight-management side chooses, inside the white range circle with its four
// triangles and the letters N, S, W and E, the aircraft symbol at the projected present position
// and turned to the heading, the wind block (relative to north), the message line and the terrain
// and TCAS mode notices.
//
// The map centre reaches the map through the map record alone: the page writes nothing into the
// shared record, whose present position only the host writes.
#include "app/DisplayContext.h"
#include "base/record/NdBlocks.h"
#include "ecam/items/SystemTriangle.h"
#include "nd/AcSymbol.h"
#include "nd/CompassRose.h"
#include "nd/DisplayMap.h"
#include "nd/StandardHsi.h"

class DisplayPlan {
public:
    // The triangles in the order N, S, W, E.
    enum Triangle { North, South, West, East, kTriangles };

    DisplayPlan();
    ~DisplayPlan();
    DisplayPlan(const DisplayPlan&) = delete;
    DisplayPlan& operator=(const DisplayPlan&) = delete;

    void RegisterRevision();
    void Initialise(const SideDisplayContext& context);
    void SetSide(int32_t side) { Map.SetSide(side); }
    // One paint from the side's ND block in the map layout, centred on the route point of the id
    // (the side's id at 74210 + 2 x side) when the route holds it.
    void Update(const NdDataBlock* block, int32_t centreId);

    StandardHsi& GetBase() { return Base; }
    DisplayMap& GetMap() { return Map; }
    AcSymbol& GetAircraft() { return Aircraft; }
    SystemTriangle& GetTriangle(Triangle which) { return Triangles[which]; }
    const MapUpdateRecord& GetMapRecord() const { return MapRecord; }
    double GetCentreLatitude() const { return CentreLatitude; }
    double GetCentreLongitude() const { return CentreLongitude; }
    int32_t GetCentreX() const { return CentreX; }
    int32_t GetCentreY() const { return CentreY; }
    int32_t GetRadius() const { return RoseRadius; }

private:
    void FindCentre(const NdDataBlock& block);
    void DrawFrame();
    void Letter(Triangle which, const char* text, int32_t right, int32_t down);
    void DrawMap(const NdDataBlock& block);
    void DrawAircraft();
    void DrawTerrainNotice();

    StandardHsi Base;
    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    int32_t CentreId = 0;
    double CentreLatitude = 0.0;
    double CentreLongitude = 0.0;
    MapUpdateRecord MapRecord;
    SystemTriangle Triangles[kTriangles];
    int32_t RoseRadius = 0;
    int32_t CentreX = 0;
    int32_t CentreY = 0;
    CompassRose Rose;
    DisplayMap Map;
    AcSymbol Aircraft;
    double SavedLatitude = 0.0;
    double SavedLongitude = 0.0;
    uint16_t SavedRange = 0;
    double SavedHeading = 0.0;
    // The page in pixels: the aircraft symbol is drawn only inside it.
    plat::Rect Page;
};
