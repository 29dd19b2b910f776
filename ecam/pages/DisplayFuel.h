#pragma once
// The A330 FUEL page of the system display (page 18): over the aircraft outline the eight fuel
// pumps with their feed lines to the two engine feed valves, the crossfeed valve and line, the
// eight tank figures, fuel used and fuel on board, the auxiliary values, the outer-tank and
// centre-tank transfers, the trim-tank gallery with its valve and transfer arrows, jettison and
// the APU feed. Quantities are in kilograms; the unit texts are always "KG".
//
// All geometry is computed once by Initialise; Update only reads the page data and draws. The
// one state carried between frames is the valve states, of which the crossfeed valve's matters: a
// position code outside 3, 4 and 8 to 10 leaves it as it was.
//
// Like every system page it is constructed with the system display, which alone calls its
// RegisterRevision, initialises it once and updates it while its number is selected.
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/DisplayValve.h"
#include "ecam/items/FuelOutline.h"
#include "ecam/items/SystemBox.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/SystemPump.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayFuel {
public:
    static constexpr int kPumps = 8;
    // The page-data word of each pump, from offset 12.
    static constexpr int kPumpWord[kPumps] = {0, 1, 2, 6, 7, 8, 9, 10};
    enum Line : int {
        Pump0Riser,
        Pump1Riser,
        Pump2Riser,
        Pump3Riser,
        Pump4Riser,
        Pump5Riser,
        Pump6Drop,
        Pump7Drop,
        CentreTransferLine,
        LeftCollectorOuter,
        LeftCollectorInner,
        RightCollectorOuter,
        RightCollectorInner,
        LeftEngineFeed,
        RightEngineFeed,
        CrossfeedLeft,
        CrossfeedRight,
        CrossfeedToEngine1,
        CrossfeedToEngine2,
        TrimPipeLower,
        TrimPipeUpper,
        TrimGallery,
        LeftTransferRiser,
        RightTransferRiser,
        CentreTransferRiser,
        LeftJettisonLine,
        RightJettisonLine,
        kLines,
    };
    enum Arrow : int {
        LeftCentreArrow,
        RightCentreArrow,
        LeftOuterArrow,
        RightOuterArrow,
        LeftForwardArrow,
        RightForwardArrow,
        LeftAftArrow,
        RightAftArrow,
        CentreTrimArrow,
        ApuArrow,
        LeftJettisonArrow,
        RightJettisonArrow,
        kArrows,
    };
    enum Valve : int { Engine1Valve, Engine2Valve, CrossfeedValve, TrimPipeValve, kValves };
    enum FuelValue : int { Engine1Used, Engine2Used, TotalUsed, FuelOnBoard, kFuelValues };
    enum TextPoint : int {
        Engine1Label,
        Engine2Label,
        FuelUsedUnit,
        FuelUsedLabel,
        FobLabel,
        FobUnit,
        ApuLabel,
        Auxiliary1,
        Auxiliary2,
        Auxiliary3,
        TrimAuxiliary,
        LeftJettisonText,
        RightJettisonText,
        kTextPoints,
    };
    // The auxiliary texts go into buffers of this size: "%4.1f" of 123.4 keeps "123.".
    static constexpr int32_t kAuxiliarySize = 5;

    DisplayFuel();
    DisplayFuel(const DisplayFuel&) = delete;
    DisplayFuel& operator=(const DisplayFuel&) = delete;
    ~DisplayFuel();

    // The page's idents, then the title's.
    void RegisterRevision();
    void Initialise(const DisplayContext& context);
    // Nothing before Initialise.
    void Update();
    // The colour of a pump's feed line: 1 green; 7, 8 and 10 amber; EcamBlack (0) for no line.
    static plat::Colour FeedColour(uint32_t code);
    // The crossfeed valve state after a position code: 3 gives 1, 4 gives 0, 8 to 10 give 5, any
    // other keeps the current state.
    static int32_t CrossfeedState(uint32_t code, int32_t current);

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const SystemLine& GetLine(Line line) const { return Lines[line]; }
    const SystemTriangle& GetArrow(Arrow arrow) const { return Arrows[arrow]; }
    const SystemPump& GetPump(int k) const { return Pumps[k]; }
    const DisplayValve& GetValve(Valve valve) const { return Valves[valve].Symbol; }
    int32_t GetValveState(Valve valve) const { return Valves[valve].State; }
    plat::Point GetTankPoint(int k) const { return TankPoints[k]; }
    plat::Point GetTextPoint(TextPoint point) const { return TextPoints[point]; }
    const plat::Rect& GetClearingRect(int k) const { return ClearingRects[k]; }

private:
    struct ValveSlot {
        int32_t State = 0;
        DisplayValve Symbol;
    };
    // DisplayFuelInit.cpp
    void PlaceItems(const DisplayContext& context);
    void PlaceArrows(const DisplayContext& context);
    void PlaceFeedLines(const DisplayContext& context);
    void PlaceTrimLines(const DisplayContext& context);
    void PlaceTextPoints(const DisplayContext& context);
    // DisplayFuelUpdate.cpp
    void DrawValves(const SdFuelView& fuel);
    void DrawTanks(const SdFuelView& fuel);
    void DrawFeedLines(const SdFuelView& fuel);
    void DrawFuelValues(const SdFuelView& fuel);
    void DrawAuxiliary(const SdFuelView& fuel);
    void DrawOuterTransfer(Arrow arrow, uint32_t code, int32_t filled);
    void DrawTrimTransfer(const SdFuelView& fuel);
    void DrawCentreTransfer(uint32_t code);
    void DrawJettison(const SdFuelView::Jettison& jettison, Arrow arrow, Line line, TextPoint text);
    void DrawText(TextPoint point, const char* text, plat::Colour colour, uint16_t flags);
    void ClearArrows(int first);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    SdTitle Title;
    FuelOutline Outline;
    SystemPump Pumps[kPumps];
    SystemLine Lines[kLines];
    SystemTriangle Arrows[kArrows];
    DisplaySdValue FuelValues[kFuelValues];
    SystemBox TrimFrame;
    plat::Point TankPoints[SdFuelView::kTanks];
    plat::Point TextPoints[kTextPoints];
    // Left and right forward arrows, then left and right aft arrows.
    plat::Rect ClearingRects[4];
    ValveSlot Valves[kValves];
};
