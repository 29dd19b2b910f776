#include "ecam/items/ApuN1.h"

#include "app/BaseDisplay.h"
#include "app/NeedleRecord.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% ApuN1 QX-P-0001-03-1121 ApuN1.cpp $Revision: 1.2 $",
    "%Z% ApuN1 QX-P-0001-03-1121 ApuN1.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("ApuN1", kRevisions);

constexpr double kTickAngles[] = {-35.0, -125.0, 140.0};
constexpr int32_t kApuN1BandWidth = 5;
constexpr int32_t kApuN1LabelFont = 160;
} // namespace

ApuN1::ApuN1() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

plat::Point ApuN1::PointAt(double angle, int32_t radius) const
{
    return ArcPoint(CentrePoint.x, CentrePoint.y, radius, angle);
}

void ApuN1::SetUpPositions()
{
    CalculateRectangle(ItemRect);
    CentrePoint = plat::Point{GetCentreX(), GetCentreY()};
    Radius = (ItemRect.right - ItemRect.left) / 2;
    DialGeometry geometry;
    geometry.CentreX = CentrePoint.x;
    geometry.CentreY = CentrePoint.y;
    geometry.Radius = Radius;
    geometry.Maximum = 175.0;
    geometry.Minimum = -17.0;
    geometry.StartAngle = -150.0;
    GaugeDial.Set(geometry);
    SetUpArcBand(kApuN1BandWidth, Radius, CentrePoint.x, CentrePoint.y);
    ItemPercentToPoint(85.0, 55.0, ValuePoint);
    WhiteStart = PointAt(125.0, Radius);
    WhiteEnd = PointAt(-35.0, Radius);
    RedStart = PointAt(100.0, Radius);
    RedEnd = PointAt(125.0, Radius);
    const int32_t r10 = Radius - (Radius * 10) / 100;
    const int32_t r30 = Radius - (Radius * 30) / 100;
    const int32_t r40 = Radius - (Radius * 40) / 100;
    for (int32_t i = 0; i < kTicks; ++i) {
        const plat::Point outer = PointAt(kTickAngles[i], Radius);
        const plat::Point inner = PointAt(kTickAngles[i], r10);
        Ticks[i] = LineRecord{outer.x, outer.y, inner.x, inner.y};
    }
    ZeroLabel = PointAt(-35.0, r40);
    TenLabel = PointAt(140.0, r30);
}

void ApuN1::Draw(const ApuN1Record* record)
{
    if (record == nullptr || Surface == nullptr) {
        return;
    }
    Record = *record;
    DrawScale();
    DrawNeedle();
    DrawValue();
}

void ApuN1::DrawWithRedBand(const ApuN1Record* record)
{
    if (record != nullptr) {
        Record = *record;
    }
    RedBand = true;
    Draw(record);
}

void ApuN1::DrawScale()
{
    Surface->DrawArc(&ItemRect, &WhiteStart, &WhiteEnd, ThinLineWidth, EcamWhite);
    if (RedBand) {
        // The band runs counter-clockwise from BandStart to BandEnd; DrawArcBand goes from its
        // second angle to its first.
        DrawArcBand(BandEnd, BandStart, EcamRed);
    } else {
        Surface->DrawArc(&ItemRect, &RedStart, &RedEnd, ThinLineWidth, EcamRed);
    }
    Surface->DrawCentredText(&ZeroLabel, "0", EcamBlack, EcamWhite, kApuN1LabelFont);
    Surface->DrawCentredText(&TenLabel, "10", EcamBlack, EcamWhite, kApuN1LabelFont);
    for (const LineRecord& tick : Ticks) {
        Surface->DrawLine(&tick, ThinLineWidth, EcamWhite);
    }
}

void ApuN1::DrawNeedle()
{
    if (!Surface->SelectStatusTextColour(Record.Status)) {
        return;
    }
    const NeedleRecord needle{CentrePoint.x, CentrePoint.y, Record.N1};
    Surface->DrawDialNeedle(&needle, &GaugeDial);
}

void ApuN1::DrawValue()
{
    if (Record.Status == 1) {
        DrawCentredRecordText(ValuePoint, "XX", TextFont213, EcamAmber);
        return;
    }
    const ValueRecord value{ValuePoint.x,
                            ValuePoint.y,
                            Record.N1,
                            Record.Status,
                            EcamBlack,
                            static_cast<uint16_t>(TextCentred | TextFont213),
                            Record.Status == 5 ? EcamRed : EcamWhite};
    Surface->DrawValueRecord(&value);
}
