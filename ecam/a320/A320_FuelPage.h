#pragma once
// The A320 body of the A320-family FUEL page: the wing outline with its five tanks and the two
// outer-tank transfer valves, six pumps, the engine feed, crossfeed and APU feed valves with their
// lines, tank quantities and temperatures, fuel used and FOB. The A321 body derives from it and
// replaces the virtual steps it draws differently.
//
// The layout runs once (Initialise, slot 0); Update only reads the page data it is handed and
// draws. Positions are page units (origin + trunc(units x scale)) or item placements in percent of
// the 800-unit page.
#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "app/TextBox.h"
#include "base/record/SdPageData.h"
#include "ecam/a320/A320FuelXfr.h"
#include "ecam/a320/A320WingOutline.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/DisplayValve.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/SystemPump.h"

#include <cstdint>

struct GenericSimSharedMemory;

class A320_FuelPage {
public:
    static constexpr int kTanks = A320FuelPageData::kTanks;
    static constexpr int kPumps = A320FuelPageData::kPumps;
    enum Pump : int { PumpL1, PumpL2, PumpC1, PumpC2, PumpR1, PumpR2 };
    enum Valve : int { CrossfeedValve, Engine1Valve, Engine2Valve, ApuValve, kValves };
    // The temperature items: left outer, left inner, right inner, right outer (tanks 0, 1, 3, 4).
    static constexpr int kTemperatures = 4;
    enum Manifold : int { LeftManifold, RightManifold, CentreManifold, kManifolds };
    // The lines of both bodies' feed, pump, crossfeed and supply work; the A321 body places the
    // ones it draws with its own geometry.
    enum Line : int {
        Engine1Feed,
        CentreFeedLeft,
        LeftCrossfeedRun,
        ApuFeedLine,
        Engine2Feed,
        CentreFeedRight,
        RightCrossfeedRun,
        PumpL1Line,
        PumpL2Line,
        PumpC1Line,
        PumpC2Line,
        PumpR1Line,
        PumpR2Line,
        CrossfeedLeft,
        CrossfeedRight,
        ApuSupply,
        Engine1Supply,
        Engine2Supply,
        kLines
    };
    enum TextPoint : int {
        FuelUsed1Label,
        FuelUsed2Label,
        Engine1Number,
        Engine2Number,
        FobLabel,
        LeftLabel,
        RightLabel,
        CentreLabel,
        UnitsLabel,
        ApuLabel,
        kTextPoints
    };
    // A box stored as its four edges: top, right, bottom, left.
    static constexpr int kBoxEdges = 4;
    using BoxEdges = LineRecord[kBoxEdges];

    A320_FuelPage();
    virtual ~A320_FuelPage();
    A320_FuelPage(const A320_FuelPage&) = delete;
    A320_FuelPage& operator=(const A320_FuelPage&) = delete;

    // Slots 0 to 26, in the page's slot order.
    virtual void Initialise(const DisplayContext& context);
    virtual void RegisterInitRevision();
    virtual void RegisterUpdateRevision();
    virtual void PlaceTitle(const DisplayContext& context);
    virtual void PlaceOutline(const DisplayContext& context);
    virtual void SetQuantityPositions(const DisplayContext& context);
    virtual void PlacePumps(const DisplayContext& context);
    virtual void PlaceValves(const DisplayContext& context);
    virtual void InitialiseFeedLines(const DisplayContext& context);
    virtual void InitialiseManifoldLines(const DisplayContext& context);
    virtual void InitialiseSupplyLines(const DisplayContext& context);
    virtual void SetTextPositions(const DisplayContext& context);
    virtual void PlaceFob(const DisplayContext& context);
    virtual void SetFobBox(const DisplayContext& context);
    virtual void PlaceTemperatures(const DisplayContext& context);
    virtual void PlaceFuelUsed(const DisplayContext& context);
    virtual void PlaceTransferValves(const DisplayContext& context);
    // Side 0 left, 1 right: states 1 and 2 open green, 4 closed green, any other closed amber.
    virtual void DrawTransferValve(int side, int32_t state);
    virtual void DrawQuantities(const A320FuelPageData& fuel);
    virtual void DrawPumps(const A320FuelPageData& fuel);
    virtual void DrawValves(const A320FuelPageData& fuel);
    virtual void DrawLines(const A320FuelPageData& fuel);
    virtual void DrawFob(const A320FuelPageData& fuel);
    virtual void DrawFuelUsed(const A320FuelPageData& fuel);
    virtual void DrawLabels(const A320FuelPageData& fuel);
    virtual void DrawTemperatures(const A320FuelPageData& fuel);
    // Item k of the four; states 0 and 3 green, 2 and 4 to 6 amber, state 3 pulsing with the
    // flash phase, any other state no value.
    virtual void DrawTemperature(int k, float value, int32_t state);

    // The A320 picture; nothing before Initialise or for a null block.
    void Update(const A320FuelPageData* fuel);

    // The status a temperature state gives its value: 0 and 3 give 0, 2 and 4 to 6 give 4; any
    // other state -1 (no value).
    static int32_t TemperatureStatus(int32_t state);

    const SystemPump& GetPump(int k) const { return Pumps[Index(k, kPumps)]; }
    const DisplayValve& GetValve(Valve v) const { return Valves[v]; }
    const SystemLine& GetLine(Line line) const { return Lines[line]; }
    const SystemLine& GetManifold(Manifold m) const { return Manifolds[m]; }
    const DisplaySdValue& GetFob() const { return Fob; }
    const DisplaySdValue& GetFuelUsed(int engine) const { return FuelUsed[Index(engine, 2)]; }
    const DisplaySdValue& GetTemperature(int k) const { return Temperatures[Index(k, kTemperatures)]; }
    const TextBox& GetDegreeMark(int side) const { return DegreeMarks[Index(side, 2)]; }
    const A320FuelXfr& GetTransferValve(int side) const { return TransferValves[Index(side, 2)]; }
    const A320WingOutline& GetA320Outline() const { return Outline; }
    plat::Point GetTankPoint(int k) const { return TankPoints[Index(k, kTanks)]; }
    plat::Point GetTextPoint(TextPoint p) const { return TextPoints[p]; }
    const LineRecord& GetOuterBoxEdge(int k) const { return OuterBox[Index(k, kBoxEdges)]; }
    const LineRecord& GetInnerBoxEdge(int k) const { return InnerBox[Index(k, kBoxEdges)]; }
    double GetTemperatureRow() const { return TemperatureRow; }
    bool IsInitialised() const { return Surface != nullptr; }

protected:
    static int Index(int k, int n) { return k >= 0 && k < n ? k : 0; }
    // trunc(units x scale) pixels, and the point of page units from the context's origin.
    int32_t Units(double units) const;
    plat::Point PagePoint(double x, double y) const;
    // The context, the surface and the pointers; each layout's step 1.
    void TakeContext(const DisplayContext& context);
    // Each item of the row placed by its centre: x = centre - width / 2.
    static void PlaceByCentre(BaseDisplayItem& item, const DisplayContext& context, double size, double centre,
                              double y);
    void PlacePumpRow(const DisplayContext& context, double size, const double (&centres)[kPumps],
                      const double (&rows)[kPumps]);
    // The anchors the lines start from: the pumps' top centres, the valves' edge centres.
    void KeepAnchors();
    void PlaceFuelUsedAt(const DisplayContext& context, double x1, double x2, double y);
    void DrawText(TextPoint p, const char* text, plat::Colour colour, uint16_t flags);
    void DrawBox(const BoxEdges& box, int32_t width, plat::Colour colour);
    // A value record at status 0 (green) on black.
    void DrawValueAt(plat::Point at, float value, uint16_t flags, plat::Colour lineColour);
    void DrawEngineNumbers(const A320FuelPageData& fuel);
    static void StoreBox(BoxEdges& box, int32_t left, int32_t top, int32_t right, int32_t bottom);
    static const char* UnitsText(const A320FuelPageData& fuel) { return fuel.UnitsKg != 0 ? "KG" : "LB"; }

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    double Scale = 0.0;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    SdTitle Title;
    A320WingOutline Outline;
    SystemPump Pumps[kPumps];
    DisplayValve Valves[kValves];
    DisplaySdValue FuelUsed[2];
    DisplaySdValue Fob;
    DisplaySdValue Temperatures[kTemperatures];
    TextBox DegreeMarks[2];
    A320FuelXfr TransferValves[2];
    SystemLine Lines[kLines];
    plat::Point TankPoints[kTanks];
    // Top centres of the pumps.
    plat::Point PumpTops[kPumps];
    plat::Point Engine1Bottom;
    plat::Point Engine1Top;
    plat::Point CrossfeedLeftEnd;
    plat::Point CrossfeedRightEnd;
    plat::Point ApuBottom;
    plat::Point ApuTop;
    // The y of the right and the centre manifold lines.
    int32_t ManifoldY = 0;
    int32_t CentreManifoldY = 0;
    plat::Point TextPoints[kTextPoints];
    // Percent of the page.
    double TemperatureRow = 79.5;
    BoxEdges OuterBox;
    BoxEdges InnerBox;
    SystemLine Manifolds[kManifolds];
};
