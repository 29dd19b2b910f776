#pragma once
// The A321 body of the A320-family FUEL page: the A321 wing outline with its raised centre tank,
// the pumps joined in pairs, no manifolds and no transfer valves, the summed fuel used under the
// crossfeed valve, an APU symbol, the FOB in a box at the bottom left and the total fuel flow
// above it. It reuses the A320 body's items and replaces the steps it lays out or draws
// differently; it draws no "LEFT", "RIGHT", "CTR" and no units text at the top of the page.
#include "ecam/a320/A320_FuelPage.h"
#include "ecam/a320/A321WingOutline.h"
#include "ecam/items/SystemTriangle.h"

class A321_FuelPage : public A320_FuelPage {
public:
    // The pump pairs' lines: each pair's riser from the inner (outer) pump and its link across.
    enum PumpLink : int { L2Riser, L2Link, R1Riser, R1Link, kPumpLinks };
    enum A321Text : int {
        FuelUsedTitle,
        FuelUsedSum,
        FuelUsedUnits,
        FobUnits,
        FuelFlowTitle,
        FuelFlowSum,
        FuelFlowValue,
        FuelFlowUnits,
        kA321Texts
    };

    A321_FuelPage();

    void Initialise(const DisplayContext& context) override;
    void RegisterInitRevision() override;
    void RegisterUpdateRevision() override;
    void PlaceTitle(const DisplayContext& context) override;
    void PlaceOutline(const DisplayContext& context) override;
    void SetQuantityPositions(const DisplayContext& context) override;
    void PlacePumps(const DisplayContext& context) override;
    void PlaceValves(const DisplayContext& context) override;
    void InitialiseSupplyLines(const DisplayContext& context) override;
    void SetTextPositions(const DisplayContext& context) override;
    void PlaceFob(const DisplayContext& context) override;
    void SetFobBox(const DisplayContext& context) override;
    void PlaceFuelUsed(const DisplayContext& context) override;
    void DrawValves(const A320FuelPageData& fuel) override;
    void DrawFob(const A320FuelPageData& fuel) override;
    void DrawFuelUsed(const A320FuelPageData& fuel) override;

    // The A321 picture; nothing before Initialise or for a null block.
    void Update(const A320FuelPageData* fuel);

    const A321WingOutline& GetA321Outline() const { return Outline321; }
    const SystemLine& GetPumpLink(PumpLink l) const { return PumpLinks[l]; }
    const SystemTriangle& GetApuSymbol() const { return ApuSymbol; }
    plat::Point GetA321Text(A321Text t) const { return A321Texts[t]; }
    const LineRecord& GetBracket(int side) const { return Brackets[Index(side, 2)]; }
    int32_t GetBracketWidth() const { return BracketWidth; }
    // The y where the pump pairs' links run.
    int32_t GetLinkY() const { return LinkY; }

private:
    void PlaceApuSymbol(const DisplayContext& context);
    void DrawA321Lines(const A320FuelPageData& fuel);
    void DrawApu(const A320FuelPageData& fuel);
    void DrawFuelFlow(const A320FuelPageData& fuel);
    void DrawA321Text(A321Text t, const char* text, plat::Colour colour, uint16_t flags);
    static const char* FlowUnitsText(const A320FuelPageData& fuel) { return fuel.UnitsKg != 0 ? "KG/MIN" : "LB/MIN"; }

    A321WingOutline Outline321;
    SystemLine PumpLinks[kPumpLinks];
    plat::Point A321Texts[kA321Texts];
    LineRecord Brackets[2];
    SystemTriangle ApuSymbol;
    // The outline's thick line width, the bracket lines' pen width.
    int32_t BracketWidth = 0;
    int32_t LinkY = 0;
    // Percent of the page: the outline and the temperature row lie this much lower than on the A320.
    double VerticalShift = 5.0;
    // Page units: the tank quantities lie this much below their row.
    double QuantityRowShift = 30.0;
};
