#pragma once
// The owner of every glass display of the cockpit picture. On every paint it chooses what each of
// the six display units shows (from the power bits and switching bytes of the shared record),
// writes each unit's source into its display block, draws the own side's PFD and ND, and every
// other display area in the view. The heads are the display subsystems' (DisplayUnits.h);
// the manager holds one head per picture a unit can show, each placed on that unit's area.
//
// Unit sources: 0 PFD of side 0, 1 PFD of side 1, 2 ND of side 0, 3 ND of side 1, 4 SD, 5 E/WD.
#include "app/DisplayUnits.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/QX_ErrorReport.h"
#include "base/record/TrnShmSpace.h"
#include "platform/Dc.h"

#include <cstdint>

class BaseDisplay;

struct DisplayArea {
    int32_t id;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    plat::Rect rect; // (x, y) to (x + width, y + height)
};

class DisplayManager {
public:
    static constexpr int kUnitCount = 6;
    static constexpr int kAreaCount = 12;
    static constexpr int32_t kSourcePfd0 = 0;
    static constexpr int32_t kSourceNd0 = 2;
    static constexpr int32_t kSourceSd = 4;
    static constexpr int32_t kSourceEwd = 5;
    // Area ids beyond the six units.
    static constexpr int32_t kDataScreenArea = 8;
    static constexpr int32_t kStandbyAttitudeArea = 9;
    static constexpr int32_t kStandbyAirspeedArea = 10;
    static constexpr int32_t kStandbyAltimeterArea = 11;
    // An SD page key held for more updates than this brings the SD up on another unit.
    static constexpr int32_t kPageKeyHoldLimit = 10;
    static constexpr int32_t kDefaultAircraftType = 8;

    DisplayManager();
    DisplayManager(const DisplayManager&) = delete;
    DisplayManager& operator=(const DisplayManager&) = delete;

    // The heads to place and draw; call before Initialise. Heads left null are not drawn.
    void SetHeads(const DisplayHeads& heads);

    // Places every head on its area with the shared record and the drawing surface. Always true:
    // a head that rejects its fit keeps its own error text.
    bool Initialise(TrnShmSpace* terrain, GenericSimSharedMemory* record, BaseDisplay* surface);
    void LoadBackgroundBitmaps(int32_t side0Id, int32_t side1Id);
    void LoadAltitudeDigitBitmaps(int32_t id1, int32_t id2);
    // Once per paint: the view in picture co-ordinates and the memory device context.
    void Draw(const plat::Rect& view, plat::Dc* dc);
    // The fit of every head, the switching blocks and the data screen. Given before Initialise,
    // the heads initialise in that fit and the type outlasts Initialise's own A330 defaults.
    void SetAircraftType(int32_t type);
    void SetTerrainPatterns(const TerrainPatterns* patterns);
    // Attaches the flight-management computer to the data screen; nothing in the program calls it.
    void SetDataScreenParameter(const DataScreenFmc* fmc);
    // (x, y) of the area for ids 0..11, (0, 0) otherwise.
    plat::Point GetAreaOrigin(int32_t id) const;
    static void RegisterRevision();

    const char* GetErrorText() { return errorReport.GetErrorText(); }
    int32_t GetUnitSource(int unit) const { return unit >= 0 && unit < kUnitCount ? unitSource[unit] : -1; }
    const DisplayArea& GetArea(int id) const { return areas[id]; }
    int32_t GetVisibleCount() const { return visibleCount; }
    int32_t GetVisibleArea(int index) const { return index >= 0 && index < kAreaCount ? visibleAreas[index] : -1; }
    bool IsA320Layout() const { return a320Layout != 0; }

private:
    // Everything the unit-source choice reads of the display-switching panels.
    struct SwitchingBlocks {
        const ClockPanelOutputsBlock* selector;
        const EfisDmcOutputsBlock* transfer[2];
        const EcamControlPanelBlock* ecamControl;
    };

    void SetUpDisplayAreas();
    void UseSwitchingBlocks(bool a320);
    void ApplyAircraftType();
    bool EcamTransferredTo(int side) const;
    int32_t HoldCount() const;

    void SelectPfdUnitSource(int side);
    void SelectNdUnitSource(int side);
    void SelectEwdUnitSource();
    void SelectSdUnitSource();
    void WriteUnitSources();
    void BuildVisibleAreaList(const plat::Rect& view);
    void Update(plat::Dc* dc);
    // One area's unit, its drawing kept to the area.
    void DrawArea(plat::Dc* dc, int32_t areaId);
    void DrawAreaUnit(plat::Dc* dc, int32_t areaId);
    void UpdateSelfTests();
    void WatchDataScreenKeys(plat::Dc* dc);

    // The unit's state check: blank, self test or diagonal in place of the picture. True when the
    // picture itself is to be drawn.
    bool ShowsPicture(const DisplayBlockHeader& bits, uint8_t unitBit, BaseDisplayHead* primary);
    bool NdShowsPicture(const DisplayBlockHeader& bits, uint8_t unitBit, NavDisplayHead* primary, plat::Dc* dc);
    void DrawPfdUnit(int side, plat::Dc* dc);
    void DrawNdUnit(int side, plat::Dc* dc);
    void DrawSdUnit(plat::Dc* dc);
    void DrawEwdUnit(plat::Dc* dc);
    void DrawPfd(PfdHead* head, int side);
    void DrawNd(NavDisplayHead* head, int side, plat::Dc* dc);
    void DrawSd(SystemDisplayHead* head, plat::Dc* dc);
    void DrawEwd(EwdHead* head, plat::Dc* dc);

    SideDisplayContext SideContext(int32_t areaId, int side, BaseDisplay* surface) const;
    DisplayContext Context(int32_t areaId) const;
    const PfdExtraBlock* PfdExtra(int side) const;

    QX_ErrorReport errorReport;
    uint8_t unitSource[kUnitCount];
    SwitchingBlocks switching;
    uint8_t a320Layout;
    double scale;
    BaseDisplay* surface;
    DisplayHeads heads;
    uint8_t dataScreenKeyMemory;
    GenericSimSharedMemory* sharedRecord;
    TrnShmSpace* terrain;
    DisplayArea areas[kAreaCount];
    int32_t visibleAreas[kAreaCount];
    int32_t visibleCount;
    uint8_t ecamTransferToSide[2];
    int32_t aircraftType;
    bool aircraftTypeGiven;
};
