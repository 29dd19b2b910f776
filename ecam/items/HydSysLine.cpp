#include "ecam/items/HydSysLine.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "platform/Saturate.h"

namespace {
const char* const kRevisions[] = {
    "%Z% HydSysLine QX-P-0001-03-1154 HydSysLine.cpp $Revision: 1.2 $",
    "%Z% HydSysLine QX-P-0001-03-1154 HydSysLine.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("HydSysLine", kRevisions);

constexpr int32_t kTextFont = 160;
// Valve states of an open and a shut valve.
constexpr int32_t kValveOpen = 0;
constexpr int32_t kValveShut = 4;

// The colour of a line flag: set green, clear amber.
plat::Colour FlagColour(uint8_t flag) { return flag != 0 ? EcamGreen : EcamAmber; }
} // namespace

HydSysLine::HydSysLine() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void HydSysLine::SetA320Layout(bool shift)
{
    A320Layout = true;
    Shift = shift;
}

ItemAreaPlacement HydSysLine::AreaOf(bool centreX, double x, double y, double width, double height)
{
    ItemAreaPlacement p;
    p.CentreX = centreX ? 1 : 0;
    p.Area = Item;
    p.WidthPercent = width;
    p.HeightPercent = height;
    p.XPercent = x;
    p.YPercent = y;
    p.Scale = Scale;
    p.OriginX = Item.left;
    p.OriginY = Item.top;
    p.Surface = Surface;
    return p;
}

void HydSysLine::SetUpLine(SystemLine& line, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool vertical)
{
    SystemLinePixels p;
    p.Scale = Scale;
    p.X1 = x1;
    p.Y1 = y1;
    p.X2 = x2;
    p.Y2 = y2;
    p.Vertical = vertical ? 1 : 0;
    p.Surface = Surface;
    line.Initialise(p);
}

void HydSysLine::SetUpPositions()
{
    Item = Rect;
    const int32_t L = Item.left;
    const int32_t T = Item.top;
    const int32_t R = Item.right;
    const int32_t B = Item.bottom;
    const int32_t W = R - L;
    const int32_t H = B - T;
    CentreX = L + W / 2;
    GaugeX = CentreX - W * 15 / 100;

    const double pumpY = !A320Layout ? 20.0 : (Shift ? 50.0 : 45.0);
    PumpBox.SetPlacementInArea(AreaOf(true, 0, pumpY, 40, 10));
    const plat::Rect pump = PumpBox.GetRect();
    const int32_t lineEnd = LineEnd != kNoLineEnd ? LineEnd : T;
    SetUpLine(UpperLine, CentreX, pump.top, CentreX, lineEnd, true);
    SetUpLine(TopLine, CentreX, lineEnd, CentreX, T, true);

    Valve.SetPlacementInArea(AreaOf(true, 0, A320Layout ? 60.0 : 40.0, 40, 10));
    plat::Point valveTop;
    plat::Point valveBottom;
    Valve.GetTopCentre(valveTop);
    Valve.GetBottomCentre(valveBottom);
    const int32_t VB = Valve.GetRect().bottom;
    SetUpLine(ValveLine, valveTop.x, valveTop.y, valveBottom.x, valveBottom.y, true);
    SetUpLine(PumpToValveLine, CentreX, pump.bottom, CentreX, Valve.GetRect().top, true);
    SetUpLine(LowerLine, CentreX, VB, CentreX, B, true);
    const int32_t S = ScaleValue(50);
    SetUpLine(ShortLine, CentreX, VB, CentreX, VB + S, true);

    SetUpLine(FirstBranch[0], CentreX, VB + S, L, VB + S, false);
    SetUpLine(FirstBranch[1], CentreX, T, L, T, false);
    SetUpLine(SecondBranch[0], CentreX, VB + S, R, VB + S, false);
    SetUpLine(SecondBranch[1], CentreX, T, R, T, false);

    const int32_t greenTop = B - (B - VB) * 55 / 100;
    GreenBox = plat::Rect{CentreX, greenTop, CentreX + W * 10 / 100, greenTop + W * 30 / 100};
    AmberBox = plat::Rect{CentreX, B - W * 30 / 100, CentreX + W * 10 / 100, B};
    PointerHeight = (GreenBox.bottom - GreenBox.top) * 40 / 100;
    TickX = W * 5 / 100;
    TickY = W * 5 / 100;
    PumpBarInset = ScaleValue(5);

    ElecPoint = plat::Point{L - W * 25 / 100, T + H * 8 / 100};
    RatPoint = plat::Point{CentreX + W * 30 / 100, T + H * 8 / 100};
    LoAirPoint = plat::Point{CentreX + W * 15 / 100, T + H * 85 / 100};
    PressPoint = plat::Point{LoAirPoint.x, T + H * 90 / 100};
    XxPoint = plat::Point{CentreX - W * 30 / 100, T + H * 85 / 100};

    ElecTriangle.SetPlacementInArea(AreaOf(false, 30, 8, 14, 5));
    ElecTriangle.SetType(SystemTriangle::OutlineRight);
    RatTriangle.SetPlacementInArea(AreaOf(false, 50, 8, 14, 5));
    RatTriangle.SetType(SystemTriangle::OutlineLeft);
}

void HydSysLine::Draw(const HydSystemData& data)
{
    if (Surface == nullptr) {
        return;
    }
    const plat::Colour system = FlagColour(data.Pressurised);
    UpperLine.Draw(FlagColour(data.UpperLineGreen));
    DrawPumpBox(data.PumpOn != 0, data.PumpLow != 0, system);
    PumpToValveLine.Draw(FlagColour(data.PumpToValveLineGreen));
    Valve.SetState(data.ValveOpen != 0 ? kValveOpen : kValveShut);
    DrawUpperPart(data, system);
    DrawLowerPart(data, system);
}

void HydSysLine::DrawA320(const HydSystemData& data, bool valveShown)
{
    if (Surface == nullptr) {
        return;
    }
    const plat::Colour system = FlagColour(data.Pressurised);
    UpperLine.Draw(FlagColour(data.UpperLineGreen));
    TopLine.Draw(FlagColour(data.TopLineGreen));
    DrawPumpBox(data.PumpOn != 0, data.PumpLow != 0, system);
    PumpToValveLine.Draw(FlagColour(data.PumpToValveLineGreen));
    if (valveShown) {
        Valve.SetState(data.ValveOpen != 0 ? kValveOpen : kValveShut);
    } else {
        ValveLine.Draw(system);
    }
    DrawUpperPart(data, system);
    DrawLowerPart(data, system);
}

void HydSysLine::DrawUpperPart(const HydSystemData& data, plat::Colour system)
{
    if (FirstBranchShown) {
        DrawBranch(FirstBranch[0], FirstBranch[1], system);
    }
    if (SecondBranchShown) {
        DrawBranch(SecondBranch[0], SecondBranch[1], system);
    }
    if (RatShown) {
        DrawRat();
    }
    if (ElecShown) {
        DrawElec(data);
    }
}

void HydSysLine::DrawLowerPart(const HydSystemData& data, plat::Colour system)
{
    if (PumpSectionHidden) {
        ShortLine.Draw(system);
        return;
    }
    LowerLine.Draw(FlagColour(data.LowerLineGreen));
    DrawGauge(data);
    DrawWarnings(data);
}

void HydSysLine::DrawPumpBox(bool on, bool low, plat::Colour system)
{
    plat::Point a;
    plat::Point b;
    if (on && low) {
        PumpBox.DrawText("LO", EcamAmber);
    } else if (on) {
        PumpBox.DrawFrame(system);
        PumpBox.GetTopCentre(a);
        PumpBox.GetBottomCentre(b);
        DrawThin(a.x, a.y, b.x, b.y, system);
    } else {
        PumpBox.DrawFrame(EcamAmber);
        PumpBox.GetLeftCentre(a);
        PumpBox.GetRightCentre(b);
        DrawThin(a.x + PumpBarInset, a.y, b.x - PumpBarInset, b.y, EcamAmber);
    }
}

void HydSysLine::DrawBranch(const SystemLine& toLine, const SystemLine& toTop, plat::Colour colour)
{
    for (const SystemLine* line : {&toLine, &toTop}) {
        int32_t points[4];
        line->GetEndPoints(points);
        DrawThin(points[0], points[1], points[2], points[3], colour);
        DrawThin(points[2] - TickX, points[3] + TickY, points[2] + TickX, points[3] - TickY, colour);
    }
}

void HydSysLine::DrawElec(const HydSystemData& data)
{
    const bool available = data.ElecPumpAvailable != 0;
    const bool running = data.ElecPumpRunning != 0;
    DrawSmallText(ElecPoint, "ELEC", available ? EcamWhite : EcamAmber);
    ElecTriangle.SetType(running ? SystemTriangle::FilledRight : SystemTriangle::OutlineRight);
    plat::Colour colour = EcamAmber;
    if (available) {
        colour = running ? EcamGreen : EcamWhite;
    }
    ElecTriangle.Draw(colour);
}

void HydSysLine::DrawRat()
{
    DrawSmallText(RatPoint, "RAT", EcamWhite);
    RatTriangle.Draw(EcamWhite);
}

void HydSysLine::DrawGauge(const HydSystemData& data)
{
    const int32_t status = data.GaugeStatus;
    if (status == 1) {
        DrawSmallText(XxPoint, "XX", EcamAmber);
        return;
    }
    // Statuses without a colour of their own are cautions.
    plat::Colour colour = EcamAmber;
    if (status == 0) {
        colour = FlagColour(data.LowerLineGreen);
    } else if (status == 5) {
        colour = EcamRed;
    }
    const int32_t B = Item.bottom;
    const int32_t rise = plat::SaturateToInt(data.GaugeLevel / 100.0 * (B - GreenBox.top));
    const int32_t level = plat::SaturateToInt32(static_cast<int64_t>(B) - rise - 2);
    DrawThin(GaugeX, level, GaugeX, B, colour);
    DrawThin(GaugeX, level, CentreX, level, colour);
    DrawThin(GaugeX, B, CentreX, B, colour);
    DrawThin(GaugeX, plat::SaturatingAdd(level, -PointerHeight), CentreX, level, colour);
    Surface->DrawRectangle(&GreenBox, ThinLineWidth, EcamGreen);
    Surface->DrawRectangle(&AmberBox, ThinLineWidth, EcamAmber);
}

void HydSysLine::DrawWarnings(const HydSystemData& data)
{
    if (data.ReservoirNormal == 0) {
        DrawSmallText(LoAirPoint, "LO AIR", EcamAmber);
        DrawSmallText(PressPoint, "PRESS", EcamAmber);
    } else if (data.ReservoirOverheat != 0) {
        DrawSmallText(PressPoint, "OVHT", EcamAmber);
    }
}

void HydSysLine::DrawSmallText(const plat::Point& at, const char* text, plat::Colour colour)
{
    Surface->DrawTextAt(at.x, at.y, text, EcamBlack, colour, kTextFont);
}

void HydSysLine::DrawThin(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour)
{
    const LineRecord line{x1, y1, x2, y2};
    Surface->DrawLine(&line, ThinLineWidth, colour);
}
