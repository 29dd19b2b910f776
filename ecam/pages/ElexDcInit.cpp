#include "app/BaseDisplay.h"
#include "base/record/GenericSimSharedMemory.h"
#include "ecam/pages/ElexDc.h"
#include "ecam/pages/PagePlacement.h"


namespace {
constexpr double kBoxSize = 13.7;

plat::Point Edge(const BaseDisplayItem& item, void (BaseDisplayItem::*edge)(plat::Point&) const)
{
    plat::Point p;
    (item.*edge)(p);
    return p;
}
} // namespace

void ElexDc::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 0, 0));
    PlaceBatteries(context);
    PlaceBuses(context);
    PlaceTrs(context);
    PlaceLines(context);
    StatInvTriangle.SetPlacement(PagePlacement::Of(context, 4, 3, 46, 55));
    StatInvTriangle.SetType(SystemTriangle::OutlineDown);
    StatInvTriangle.SetLabels("STAT", "INV");
    PlaceTextAnchors();
}

void ElexDc::PlaceBatteries(const DisplayContext& context)
{
    const struct {
        double x;
        const char* name;
    } kBatterySetUps[kBatteries] = {{17, "BAT 1"}, {42, "BAT 2"}, {69, "APU"}};
    for (int b = 0; b < kBatteries; ++b) {
        Batteries[b].SetPlacement(PagePlacement::Of(context, kBoxSize, kBoxSize, kBatterySetUps[b].x, 24));
        Batteries[b].SetName(kBatterySetUps[b].name);
    }
}

void ElexDc::PlaceBuses(const DisplayContext& context)
{
    const struct {
        const char* name;
        double x, y;
    } kBusSetUps[kBuses] = {
        {"   DC 1   ", 3.5, 50},
        {"   DC 2   ", 57, 50},
        {"         DC ESS         ", 23, 50},
        {"        DC BAT        ", 24, 14},
        {"     DC APU     ", 70, 14},
    };
    for (int b = 0; b < kBuses; ++b) {
        PagePlacement::Bus(Buses[b], context, kBusSetUps[b].name, kBusSetUps[b].x, kBusSetUps[b].y, false);
    }
}

void ElexDc::PlaceTrs(const DisplayContext& context)
{
    const struct {
        double x;
        const char* name;
        const char* supply;
    } kTrSetUps[kTrs] = {
        {3.5, "TR 1", "AC 1"},
        {55.5, "TR 2", "AC 2"},
        {29.5, "ESS TR", "AC 1"},
        {81.5, "APU TR", "AC 2"},
    };
    for (int t = 0; t < kTrs; ++t) {
        TrBoxes[t].SetPlacement(PagePlacement::Of(context, kBoxSize, kBoxSize, kTrSetUps[t].x, 65));
        TrBoxes[t].SetName(kTrSetUps[t].name);
    }
    for (int t = 0; t < kTrs; ++t) {
        SupplyTriangles[t].SetPlacement(PagePlacement::Of(context, 3, 3, kTrSetUps[t].x + 5.0, 78.5));
        SupplyTriangles[t].SetType(SystemTriangle::OutlineUp);
        SupplyTriangles[t].SetLabel(kTrSetUps[t].supply);
    }
}

void ElexDc::PlaceLines(const DisplayContext& context)
{
    const struct {
        double x, y1, y2;
    } kPercentLines[] = {
        {10, 52, 65.5}, {36.6, 52, 65.5}, {63.2, 52, 65.5}, {27, 17.8, 23.5},
        {46, 17.8, 23.5}, {75, 23.6, 17.8}, {27, 37.8, 50}, {46, 37.8, 50},
    };
    for (int k = 0; k <= Bat2Lower; ++k) {
        const auto& l = kPercentLines[k];
        PagePlacement::LineByPercent(Lines[k], context, l.x, l.y1, l.x, l.y2, true);
    }
    using Item = BaseDisplayItem;
    const plat::Point dc1Top = Edge(Buses[Dc1], &Item::GetTopCentre);
    const plat::Point dc2Top = Edge(Buses[Dc2], &Item::GetTopCentre);
    const plat::Point batLeft = Edge(Buses[DcBat], &Item::GetLeftCentre);
    const plat::Point batRight = Edge(Buses[DcBat], &Item::GetRightCentre);
    const plat::Point batBottom = Edge(Buses[DcBat], &Item::GetBottomCentre);
    const plat::Point apuTrTop = Edge(TrBoxes[ApuTr], &Item::GetTopCentre);
    const plat::Point apuBottom = Edge(Buses[DcApu], &Item::GetBottomCentre);
    const plat::Point essTop = Edge(Buses[DcEss], &Item::GetTopCentre);
    PagePlacement::Line(Lines[DcBatToDc1Drop], context, dc1Top, plat::Point{dc1Top.x, batLeft.y});
    PagePlacement::Line(Lines[DcBatToDc1Feed], context, plat::Point{dc1Top.x, batLeft.y}, batLeft);
    PagePlacement::Line(Lines[ApuTrToDcApu], context, apuTrTop, plat::Point{apuTrTop.x, apuBottom.y});
    PagePlacement::Line(Lines[DcBatToDc2Drop], context, dc2Top, plat::Point{dc2Top.x, batRight.y});
    PagePlacement::Line(Lines[DcBatToDc2Feed], context, batRight, plat::Point{dc2Top.x, batRight.y});
    PagePlacement::Line(Lines[DcBatToDcEss], context, batBottom, plat::Point{batBottom.x, essTop.y});
}

void ElexDc::PlaceTextAnchors()
{
    plat::Point left;
    plat::Point bottom;
    Buses[DcEss].GetLeftCentre(left);
    Buses[DcEss].GetBottomCentre(bottom);
    ShedPoint = plat::Point{left.x, bottom.y};
    const int32_t width = Surface != nullptr ? Surface->GetTextWidth(160, "VRY") : 0;
    const int32_t height = Surface != nullptr ? Surface->GetTextHeight(160, "LND RCVRY ") : 0;
    LandRecoveryPoint = plat::Point{left.x - width, bottom.y + height};
}
