#include "ecam/items/ApuBleed.h"

#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% ApuBleed QX-P-0001-03-1124 ApuBleed.cpp $Revision: 1.2 $",
    "%Z% ApuBleed QX-P-0001-03-1124 ApuBleed.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("ApuBleed", kRevisions);

constexpr double kBoxHeight = 10.0;
constexpr double kBoxGap = 2.0;
constexpr double kValveSize = 6.0;
constexpr double kTriangleWidth = 4.0;
constexpr double kTriangleHeight = 3.0;
constexpr double kTriangleRise = 5.0;
} // namespace

ApuBleed::ApuBleed() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

ItemPlacement ApuBleed::PartPlacement(double width, double height, double x, double y) const
{
    ItemPlacement p = GetPlacement();
    p.WidthPercent = width;
    p.HeightPercent = height;
    p.XPercent = x;
    p.YPercent = y;
    return p;
}

void ApuBleed::SetUpPositions()
{
    PlaceBox();
    PlaceValve();
    PlaceTriangle();
}

void ApuBleed::PlaceBox()
{
    const ItemPlacement& own = GetPlacement();
    Box.SetPlacement(PartPlacement(own.WidthPercent, kBoxHeight, own.XPercent,
                                   own.YPercent + own.HeightPercent / 2.0 + kBoxGap));
    SystemBoxSetUp setUp;
    setUp.Font = 213;
    setUp.ValueColumn = 20.0;
    setUp.UnitColumn = 65.0;
    setUp.Title = "BLEED";
    setUp.Layout = 0;
    setUp.UnitColour = EcamCyan;
    setUp.Units[0] = "PSI";
    Box.Initialise(setUp);
    BoxWidth = own.WidthPercent;
}

void ApuBleed::PlaceValve()
{
    const ItemPlacement& own = GetPlacement();
    Valve.SetPlacement(PartPlacement(kValveSize, kValveSize, own.XPercent + BoxWidth / 2.0 - kValveSize / 2.0,
                                     own.YPercent + kValveSize / 2.0));
}

void ApuBleed::PlaceTriangle()
{
    const ItemPlacement& own = GetPlacement();
    Triangle.SetPlacement(PartPlacement(kTriangleWidth, kTriangleHeight,
                                        own.XPercent + own.WidthPercent / 2.0 - kTriangleWidth / 2.0,
                                        own.YPercent - kTriangleRise));
    Triangle.SetType(SystemTriangle::OutlineUp);
}

void ApuBleed::DrawPressureBox(float pressure)
{
    SystemBoxValues values;
    values.Rows[0] = SystemBoxRow{
        HostValue::NonNegative(static_cast<double>(pressure) * static_cast<double>(kPsiPerPascal)), EcamWhite};
    Box.DrawValues(EcamWhite, values);
}

void ApuBleed::DrawDuct(const BaseDisplayItem& from, bool fromTop, const BaseDisplayItem& to)
{
    plat::Point a;
    plat::Point b;
    if (fromTop) {
        from.GetTopCentre(a);
        to.GetBottomCentre(b);
    } else {
        from.GetBottomCentre(a);
        to.GetTopCentre(b);
    }
    const LineRecord line{a.x, a.y, b.x, b.y};
    Surface->DrawLine(&line, ThinLineWidth, EcamGreen);
}

void ApuBleed::Draw(bool open, float pressure, int32_t)
{
    if (Surface == nullptr) {
        return;
    }
    Valve.SetState(open ? 0 : 1);
    DrawPressureBox(pressure);
    Triangle.Draw(EcamGreen);
    DrawDuct(Valve, true, Triangle);
    DrawDuct(Valve, false, Box);
}

void ApuBleed::DrawWithStatus(bool open, float pressure, int32_t status)
{
    if (Surface == nullptr) {
        return;
    }
    Valve.SetState(open ? 0 : 1);
    if (status == 1) {
        Box.DrawRow(0, EcamBlack, "XX", EcamAmber);
        Box.DrawFrame(EcamGreen);
    } else {
        DrawPressureBox(pressure);
    }
    DrawDuct(Valve, false, Box);
}
