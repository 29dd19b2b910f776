#pragma once
// What the display manager asks of the display heads it places and draws. The heads themselves
// (primary flight display, navigation display, E/WD, system display, data screen, standby
// instruments, map base) belong to their own subsystems: each derives from its interface here and
// is handed to the manager in a DisplayHeads set. A head the set leaves null is simply not drawn.
#include "app/BaseDisplayHead.h"
#include "app/DisplayContext.h"
#include "base/record/DisplayBlocks.h"
#include "platform/Dc.h"

#include <cstdint>

// Terrain dot patterns of the EGPWS picture; defined by the navigation display.
struct TerrainPatterns;

class PfdHead : public BaseDisplayHead {
public:
    virtual void Initialise(const SideDisplayContext* context) = 0;
    virtual void Draw(const PfdDataBlock* block, const PfdExtraBlock* extra) = 0;
    virtual void LoadAltitudeDigitBitmaps(int32_t id1, int32_t id2) = 0;
    virtual void SelectA320Layout() = 0;
};

class NavDisplayHead : public BaseDisplayHead {
public:
    virtual void Initialise(const SideDisplayContext* context) = 0;
    virtual void LoadBackgroundBitmap(int32_t resourceId) = 0;
    // Once per paint, before anything is drawn.
    virtual void Update(const NdDataBlock* block) = 0;
    virtual void Draw(const NdDataBlock* block, plat::Dc* dc) = 0;
    // The ND's own blank, self-test and no-data pictures.
    virtual void DrawBlank(plat::Dc* dc) = 0;
    virtual void DrawSelfTest(plat::Dc* dc) = 0;
    virtual void DrawFrame(plat::Dc* dc) = 0;
    virtual void SetTerrainPatterns(const TerrainPatterns* patterns) = 0;
};

class EwdHead : public BaseDisplayHead {
public:
    virtual void Initialise(const DisplayContext* context) = 0;
    virtual void Draw(const EwdDataBlock* block, const EcamMessageBlock* left, const EcamMessageBlock* right,
                      plat::Dc* dc) = 0;
    // Types 10 to 13 select the A320-family items (in place of the base's plain setter).
    virtual void SetAircraftType(int32_t type) = 0;
};

class SystemDisplayHead : public BaseDisplayHead {
public:
    virtual void Initialise(const DisplayContext* context) = 0;
    virtual void Draw(const SdControlBlock* block, plat::Dc* dc) = 0;
};

class DataScreenHead : public BaseDisplayHead {
public:
    virtual void Initialise(const DisplayContext* context, int32_t aircraftType) = 0;
    virtual void Draw() = 0;
    // In place of the base's plain setter; answers nothing, a rejected type shows at Initialise.
    virtual void SetAircraftType(int32_t type) = 0;
    virtual void SetParameter(int32_t value) = 0;
};

class StandbyHead : public BaseDisplayHead {
public:
    virtual void Initialise(const SideDisplayContext* context) = 0;
    virtual void Draw(const StandbyDataBlock* block) = 0;
};

// The map base item that keeps the extra map objects shared by all maps.
class MapExtraObjects {
public:
    virtual ~MapExtraObjects() = default;
    // The extra-object bytes of the ND common block (index at +16, 48-byte record at +20).
    virtual void ReceiveExtraObject(const uint8_t* object) = 0;
};

// Every head the manager holds, by the unit it is placed on (units: 0 captain PFD, 1 first officer
// PFD, 2 captain ND, 3 first officer ND, 4 E/WD, 5 SD).
struct DisplayHeads {
    PfdHead* pfd[4] = {};                   // units 0..3
    NavDisplayHead* navDisplay[4] = {};     // units 0..3
    EwdHead* ewd[4] = {};                   // units 2..5
    SystemDisplayHead* systemDisplay[4] = {}; // units 2..5
    DataScreenHead* dataScreen = nullptr;
    StandbyHead* standbyAttitude = nullptr;
    StandbyHead* standbyAirspeed = nullptr;
    StandbyHead* standbyAltimeter = nullptr;
    MapExtraObjects* mapExtras = nullptr;
};
