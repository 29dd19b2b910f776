#include "ecam/items/EngineDisplay.h"

#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% EngineDisplay QX-P-0001-03-1802 EngineDisplay.cpp $Revision: 1.4 $",
    "%Z% EngineDisplay QX-P-0001-03-1802 EngineDisplay.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("EngineDisplay", kRevisions);

struct Place {
    double Width;
    double Height;
    double X[2];
    double Y;
};
constexpr Place kN1Gauges = {20, 20, {15, 65}, 5};
constexpr Place kN1GaugesEprLayout = {20, 20, {20, 60}, 40};
constexpr Place kEprGauges = {20, 20, {20, 60}, 5};
constexpr Place kEgtDials = {20, 20, {15, 65}, 26};
constexpr Place kEgtDialsEprLayout = {20, 20, {20, 60}, 26};
constexpr Place kCentre = {100, 100, {0, 0}, 0};
constexpr Place kFlapSlat = {42, 12, {55, 55}, 58};
constexpr Place kN3Readouts = {10, 10, {3, 87}, 48};
constexpr Place kEprFfReadouts = {10, 10, {5, 85}, 30};
constexpr Place kN2Readouts = {10, 10, {20, 70}, 43};
constexpr Place kFfReadouts = {10, 10, {20, 70}, 50};
// The mode whose N1 layout every mode but 0, 1 and 2 draws.
constexpr uint32_t kN1LayoutMode = 3;
} // namespace

EngineDisplay::EngineDisplay() = default;

void EngineDisplay::RegisterRevision()
{
    g_revisions.Register();
    N1[0].RegisterRevision();
    Egt[0].RegisterRevision();
    FlapSlat.RegisterRevision();
    Center.RegisterRevision();
    N2[0].RegisterRevision();
    Ff[0].RegisterRevision();
}

const DisplayN1Data& EngineDisplay::GetN1Gauge(bool eprLayout, int engine) const
{
    return eprLayout ? N1EprLayout[Engine(engine)] : N1[Engine(engine)];
}

const EgtDial& EngineDisplay::GetEgtDial(bool eprLayout, int engine) const
{
    return eprLayout ? EgtEprLayout[Engine(engine)] : Egt[Engine(engine)];
}

void EngineDisplay::Initialise(const DisplayContext& context)
{
    RegisterRevision();
    // The owner sets the heads' process-wide record pointer; this takes only the area.
    SetUpArea(context.Surface, context.Left, context.Top, context.Right, context.Bottom);
    GrowClearRect(2, 2);
    PlaceItems(context.Scale);
    ComputeTextPoints(static_cast<double>(Width) / BaseDisplayItem::kPageUnits);
    EprLayout = false;
    Initialised = true;
}

void EngineDisplay::PlaceItems(double scale)
{
    const auto place = [&](BaseDisplayItem& item, const Place& p, int engine) {
        ItemPlacement placement;
        placement.WidthPercent = p.Width;
        placement.HeightPercent = p.Height;
        placement.XPercent = p.X[engine];
        placement.YPercent = p.Y;
        placement.Scale = scale;
        placement.OriginX = Area.left;
        placement.OriginY = Area.top;
        placement.Surface = Surface;
        item.SetPlacement(placement);
    };
    for (int e = 0; e < 2; ++e) {
        place(N1[e], kN1Gauges, e);
    }
    for (int e = 0; e < 2; ++e) {
        place(N1EprLayout[e], kN1GaugesEprLayout, e);
    }
    place(Center, kCentre, 0);
    for (int e = 0; e < 2; ++e) {
        place(Egt[e], kEgtDials, e);
    }
    for (int e = 0; e < 2; ++e) {
        place(EgtEprLayout[e], kEgtDialsEprLayout, e);
    }
    place(FlapSlat, kFlapSlat, 0);
    for (int e = 0; e < 2; ++e) {
        place(N2[e], kN2Readouts, e);
    }
    for (int e = 0; e < 2; ++e) {
        place(Ff[e], kFfReadouts, e);
    }
    for (int e = 0; e < 2; ++e) {
        place(Epr[e], kEprGauges, e);
    }
    for (int e = 0; e < 2; ++e) {
        place(N3[e], kN3Readouts, e);
    }
    for (int e = 0; e < 2; ++e) {
        place(LabelledN2[e], kN3Readouts, e);
    }
    for (int e = 0; e < 2; ++e) {
        place(EprFf[e], kEprFfReadouts, e);
    }
}

void EngineDisplay::ComputeTextPoints(double scale)
{
    // Every term truncated on its own.
    const auto at = [&](double x, double y) {
        return plat::Point{Area.left + static_cast<int32_t>(x * scale), Area.top + static_cast<int32_t>(y * scale)};
    };
    const auto box = [&](double x1, double y1, double x2, double y2) {
        const plat::Point a = at(x1, y1);
        const plat::Point b = at(x2, y2);
        return plat::Rect{a.x, a.y, b.x, b.y};
    };
    // The N1 limit block stands 25 units left of where it would end in its "%" past the page's
    // right edge (the "%" at 790 was cut after "CLB 89.3").
    Points.N1LimitText = at(715, 10);
    Points.N1LimitValue = at(715, 40);
    Points.N1Percent = at(765, 45);
    Points.N1FlexValue = at(715, 75);
    Points.N1FlexUnits = at(735, 80);
    Points.EprLimitText = at(740, 40);
    Points.EprLimitValue = at(740, 70);
    Points.EprPercent = at(773, 70);
    Points.EprFlexValue = at(740, 105);
    Points.EprFlexUnits = at(760, 105);
    Points.N1ModeFrame = box(690, 15, 792, 135);
    Points.N1ModeBlank = box(688, 45, 797, 115);
    Points.N1ModeText = at(740, 18);
    Points.FobLabel = at(10, 510);
    Points.FobValue = at(100, 510);
    Points.FobUnits = at(210, 510);
    Points.Idle = plat::Point{Area.left + (Area.right - Area.left) / 2, at(0, 40).y};
    Points.AlphaFloor = at(2, 10);
}

void EngineDisplay::Draw(const EwdDataBlock* block)
{
    if (!Initialised || block == nullptr || Surface == nullptr) {
        return;
    }
    const uint32_t mode = block->EwdEngineMode;
    // This block draws every mode but 0, 1 and 2 as mode 3, its N1 layout; the column names the
    // gauges of that layout (modes 4 to 6 would name another screen's gauges).
    Center.DrawForMode(mode <= 2 ? mode : kN1LayoutMode, block->EwdFuelFlowUnitsLbs);
    EprLayout = mode == 0 || mode == 2;
    if (EprLayout) {
        DrawEprLayout(*block, mode);
    } else {
        DrawN1Layout(*block);
    }
}

void EngineDisplay::DrawN1Gauges(const EwdDataBlock& block, DisplayN1Data (&gauges)[2], bool availAllowed)
{
    for (int e = 0; e < 2; ++e) {
        N1Record r;
        r.N1 = block.EwdN1[e].Value;
        r.Status = block.EwdN1[e].Status;
        r.ThrustCommand = block.EwdThrustCommand[e].Invalid != 0 ? 0.0 : block.EwdThrustCommand[e].Value;
        r.Trend = block.EwdN1Trend[e];
        r.Limits = EwdN1LimitsOf(block, e);
        r.AvailShown = availAllowed && block.EwdEngineAvail[e] != 0 ? 1 : 0;
        r.NoBox = EprLayout ? 1 : 0;
        gauges[e].Draw(r);
    }
}

void EngineDisplay::DrawEgtDials(const EwdDataBlock& block, EgtDial (&dials)[2])
{
    for (int e = 0; e < 2; ++e) {
        const EgtRecord r{block.EwdEgtAmberLimit[e], block.EwdEgtRedLimit[e], block.EwdEgt[e].Value,
                          block.EwdEgt[e].Status};
        dials[e].Draw(r);
    }
}

void EngineDisplay::DrawFlapSlat(const EwdDataBlock& block)
{
    FlapSlatRecord r;
    r.ConfigurationCode = block.EwdFlapSlatConfig;
    r.TargetsOff = block.EwdFlapSlatTargetsOff;
    r.FlapAngle = block.EwdFlapAngle;
    r.SlatAngle = block.EwdSlatAngle;
    r.SelectedFlapAngle = block.EwdFlapTarget;
    r.SelectedSlatAngle = block.EwdSlatTarget;
    r.AlertBits = block.EwdFlapSlatFlags;
    r.FlashPhase = GetIdleFlashPhase();
    FlapSlat.Draw(r);
}

void EngineDisplay::DrawEprLayout(const EwdDataBlock& block, uint32_t mode)
{
    for (int e = 0; e < 2; ++e) {
        EprRecord r;
        r.Epr = block.EwdEpr[e].Value;
        r.Status = block.EwdEpr[e].Status;
        r.ThrustCommand = block.EwdThrustCommand[e].Invalid != 0 ? 0.0 : block.EwdThrustCommand[e].Value;
        r.TrendOrTarget = block.EwdEprTrend[e];
        r.Limits = EwdEprLimitsOf(block, e);
        r.AvailShown = block.EwdEngineAvail[e];
        Epr[e].Draw(r);
    }
    DrawN1Gauges(block, N1EprLayout, false);
    DrawEgtDials(block, EgtEprLayout);
    for (int e = 0; e < 2; ++e) {
        if (mode == 0) {
            N3[e].Draw(block.EwdN3[e].Value, block.EwdN3[e].Status);
        } else {
            LabelledN2[e].DrawWithLabel(block.EwdN2[e].Value, block.EwdN2[e].Status, "N2");
        }
    }
    for (int e = 0; e < 2; ++e) {
        EprFf[e].Draw(block.EwdFuelFlow[e].Value, block.EwdFuelFlow[e].Status);
    }
    DrawEprLimitBox(block);
    DrawFuelOnBoard(block);
    DrawFlapSlat(block);
    DrawIdle(block);
    DrawAlphaFloor(block);
}

void EngineDisplay::DrawN1Layout(const EwdDataBlock& block)
{
    DrawN1Gauges(block, N1, true);
    DrawEgtDials(block, Egt);
    DrawFlapSlat(block);
    for (int e = 0; e < 2; ++e) {
        N2[e].Draw(block.EwdN2[e].Value, block.EwdN2[e].Status);
    }
    for (int e = 0; e < 2; ++e) {
        Ff[e].Draw(block.EwdFuelFlow[e].Value, block.EwdFuelFlow[e].Status);
    }
    DrawN1LimitBox(block);
    DrawFuelOnBoard(block);
    DrawIdle(block);
    DrawAlphaFloor(block);
}
