#pragma once
// One hydraulic system of the HYD page as a vertical column: from the top of the page down
// through a pump box and a valve to a level gauge, with optional branch lines, the "ELEC" and
// "RAT" supply triangles and the amber warnings. It lays its members out inside its own
// rectangle when placed; the layout switches (SetA320Layout, SetLineEnd) come before placement,
// the show switches at any time. Each draw reads the system's block of the HYD page data in
// place.
#include "app/BaseDisplayItem.h"
#include "base/record/HydSystemData.h"
#include "ecam/items/DisplayValve.h"
#include "ecam/items/SystemBox.h"
#include "ecam/items/SystemLine.h"
#include "ecam/items/SystemTriangle.h"

#include <cstdint>

class HydSysLine : public BaseDisplayItem {
public:
    // SetLineEnd's value for the item's top.
    static constexpr int32_t kNoLineEnd = -1;

    HydSysLine();
    using BaseDisplayItem::Draw;

    void SetUpPositions() override;
    // The A320-family column: pump box and valve lower; shift lowers the pump box further.
    void SetA320Layout(bool shift);
    // Where the upper line ends and the top line begins.
    void SetLineEnd(int32_t y) { LineEnd = y; }
    // A short line below the valve instead of the lower line, gauge and warnings.
    void HidePumpSection() { PumpSectionHidden = true; }
    void ShowFirstBranch() { FirstBranchShown = true; }
    void ShowSecondBranch() { SecondBranchShown = true; }
    void ShowElec() { ElecShown = true; }
    void ShowRat() { RatShown = true; }

    // The A330 column.
    void Draw(const HydSystemData& data);
    // The A320-family column: the top line too, and the valve only when valveShown (else a line
    // in the system colour).
    void DrawA320(const HydSystemData& data, bool valveShown);

    const plat::Rect& GetGreenGaugeBox() const { return GreenBox; }
    const plat::Rect& GetAmberGaugeBox() const { return AmberBox; }
    const SystemBox& GetPumpBox() const { return PumpBox; }
    const DisplayValve& GetValve() const { return Valve; }
    const SystemLine& GetUpperLine() const { return UpperLine; }
    const SystemLine& GetTopLine() const { return TopLine; }
    int32_t GetColumnX() const { return CentreX; }
    int32_t GetGaugeX() const { return GaugeX; }

private:
    // Area placement in percent of the item rectangle, from its top-left corner.
    ItemAreaPlacement AreaOf(bool centreX, double x, double y, double width, double height);
    void SetUpLine(SystemLine& line, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool vertical);
    void DrawUpperPart(const HydSystemData& data, plat::Colour system);
    void DrawLowerPart(const HydSystemData& data, plat::Colour system);
    void DrawPumpBox(bool on, bool low, plat::Colour system);
    void DrawBranch(const SystemLine& toLine, const SystemLine& toTop, plat::Colour colour);
    void DrawElec(const HydSystemData& data);
    void DrawRat();
    void DrawGauge(const HydSystemData& data);
    void DrawWarnings(const HydSystemData& data);
    void DrawSmallText(const plat::Point& at, const char* text, plat::Colour colour);
    void DrawThin(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour);

    bool A320Layout = false;
    bool Shift = false;
    int32_t LineEnd = kNoLineEnd;
    plat::Rect Item;
    plat::Rect GreenBox;
    plat::Rect AmberBox;
    int32_t GaugeX = 0;
    int32_t CentreX = 0;
    int32_t PointerHeight = 0;
    int32_t TickX = 0;
    int32_t TickY = 0;
    int32_t PumpBarInset = 0;
    SystemLine UpperLine;
    SystemLine TopLine;
    SystemBox PumpBox;
    SystemLine PumpToValveLine;
    DisplayValve Valve;
    SystemLine LowerLine;
    SystemLine ShortLine;
    SystemLine FirstBranch[2];
    SystemLine SecondBranch[2];
    SystemTriangle ElecTriangle;
    SystemTriangle RatTriangle;
    SystemLine ValveLine;
    plat::Point ElecPoint;
    plat::Point RatPoint;
    plat::Point LoAirPoint;
    plat::Point PressPoint;
    plat::Point XxPoint;
    bool PumpSectionHidden = false;
    bool FirstBranchShown = false;
    bool SecondBranchShown = false;
    bool ElecShown = false;
    bool RatShown = false;
};
