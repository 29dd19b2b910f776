#include "ecam/items/ApuEgt.h"

#include "app/BaseDisplay.h"
#include "app/NeedleRecord.h"
#include "base/numerics/HostValue.h"
#include "base/numerics/Limit.h"
#include "base/numerics/Table.h"
#include "base/text/ConfigControl.h"

namespace {
const char* const kRevisions[] = {
    "%Z% ApuEgt QX-P-0001-03-1122 ApuEgt.cpp $Revision: 1.2 $",
    "%Z% ApuEgt QX-P-0001-03-1122 ApuEgt.h $Revision: 1.2 $",
    "%Z% ApuEgt QX-P-0001-03-1122 ApuEgtLfi.cpp $Revision: 1.1 $",
    "%Z% ApuEgt QX-P-0001-03-1122 ApuEgtLimitLfi.cpp $Revision: 1.1 $",
};

// ApuEgtLfi: EGT (C) to dial percent.
constexpr double kApuEgtEgtAxis[] = {0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300};
constexpr double kApuEgtEgtPercent[] = {0, 10, 18, 30, 42, 53, 58, 64, 66, 70, 74, 80};
// ApuEgtLimitLfi: limit (C) to item angle.
constexpr double kApuEgtLimitAxis[] = {0, 625, 650, 675, 700, 750, 800, 850, 900, 1000, 1100, 1175};
constexpr double kApuEgtLimitAngle[] = {0, 200, 190, 180, 170, 160, 150, 140, 130, 120, 110, 100};
const LfiArray kApuEgtEgtAxisArray{kApuEgtEgtAxis, 12};
const LfiArray kApuEgtEgtPercentArray{kApuEgtEgtPercent, 12};
const LfiArray kApuEgtLimitAxisArray{kApuEgtLimitAxis, 12};
const LfiArray kApuEgtLimitAngleArray{kApuEgtLimitAngle, 12};

constexpr ApuEgt::MarkSpec kApuEgtMarks[] = {{"3", -35.0, 30}, {"5", -110.0, 30}, {"7", 170.0, 30}, {"11", 110.0, 40}};
constexpr float kApuEgtHighestLimit = 1100.0f;
constexpr double kLowestLimitAngle = 101.0;
constexpr double kHighestLimitAngle = 205.0;
constexpr int32_t kLabelFont = 160;
constexpr int32_t kTickPercent = 10;
} // namespace

ApuEgt::ApuEgt() : ApuEgt(kRevisions[0], kRevisions[1]) {}

ApuEgt::ApuEgt(const char* cppIdent, const char* headerIdent) : BaseDisplayItem(cppIdent, headerIdent)
{
    CreateEgtTable();
    CreateLimitTable();
}

ApuEgt::~ApuEgt()
{
    DeleteEgtTable();
    DeleteLimitTable();
}

void ApuEgt::CreateEgtTable() { EgtTable = std::make_unique<Table>(&kApuEgtEgtAxisArray, &kApuEgtEgtPercentArray); }
void ApuEgt::CreateLimitTable() { LimitTable = std::make_unique<Table>(&kApuEgtLimitAxisArray, &kApuEgtLimitAngleArray); }
void ApuEgt::DeleteEgtTable() { EgtTable.reset(); }
void ApuEgt::DeleteLimitTable() { LimitTable.reset(); }

void ApuEgt::RegisterRevision()
{
    for (const char* ident : kRevisions) {
        AddRevision(ident);
    }
}

plat::Point ApuEgt::PointAt(double angle, int32_t radius) const
{
    return ArcPoint(CentrePoint.x, CentrePoint.y, radius, angle);
}

void ApuEgt::SetUpGauge(const MarkSpec* marks, int32_t count)
{
    CalculateRectangle(ItemRect);
    CentrePoint = plat::Point{GetCentreX(), GetCentreY()};
    Radius = (ItemRect.right - ItemRect.left) / 2;
    DialGeometry geometry;
    geometry.CentreX = CentrePoint.x;
    geometry.CentreY = CentrePoint.y;
    geometry.Radius = Radius;
    geometry.Maximum = 100.0;
    geometry.Minimum = 0.0;
    geometry.StartAngle = 180.0;
    GaugeDial.Set(geometry);
    ItemPercentToPoint(85.0, 70.0, ValuePoint);
    ArcStart = PointAt(kHighEnd, Radius);
    ArcEnd = PointAt(kLowEnd, Radius);
    const int32_t tickInner = Radius - (Radius * kTickPercent) / 100;
    MarkCount = count < kMaxMarks ? count : kMaxMarks;
    for (int32_t i = 0; i < MarkCount; ++i) {
        Mark& m = Marks[i];
        m.Label = marks[i].Label;
        m.Outer = PointAt(marks[i].Angle, Radius);
        m.Inner = PointAt(marks[i].Angle, tickInner);
        m.LabelPoint = PointAt(marks[i].Angle, Radius - (Radius * marks[i].LabelRadiusPercent) / 100);
    }
}

void ApuEgt::SetUpPositions() { SetUpGauge(kApuEgtMarks, 4); }

double ApuEgt::EgtToDialPercent(float egt) { return EgtTable->Lookup1D(egt); }
double ApuEgt::LimitToAngle(float limit) { return LimitTable->Lookup1D(limit); }

void ApuEgt::Draw(const ApuEgtRecord* record)
{
    if (record == nullptr || Surface == nullptr) {
        return;
    }
    Record = *record;
    DrawScale();
    DrawNeedle();
    DrawValue();
    DrawLimit();
}

void ApuEgt::DrawScale()
{
    Surface->DrawArc(&ItemRect, &ArcStart, &ArcEnd, ThinLineWidth, EcamWhite);
    for (int32_t i = 0; i < MarkCount; ++i) {
        Surface->DrawCentredText(&Marks[i].LabelPoint, Marks[i].Label, EcamBlack, EcamWhite, kLabelFont);
    }
    for (int32_t i = 0; i < MarkCount; ++i) {
        const LineRecord tick{Marks[i].Outer.x, Marks[i].Outer.y, Marks[i].Inner.x, Marks[i].Inner.y};
        Surface->DrawLine(&tick, ThinLineWidth, EcamWhite);
    }
}

void ApuEgt::DrawNeedle()
{
    // A temperature that is no number or beyond any readout has no needle.
    if (!Surface->SelectStatusTextColour(Record.Status) || !HostValue::IsShowable(Record.Egt)) {
        return;
    }
    const NeedleRecord needle{CentrePoint.x, CentrePoint.y, EgtToDialPercent(Record.Egt)};
    Surface->DrawDialNeedle(&needle, &GaugeDial);
}

void ApuEgt::DrawValue()
{
    if (Record.Status != 1 && Record.Egt > 0.0f) {
        const ValueRecord value{ValuePoint.x,
                                ValuePoint.y,
                                Record.Egt,
                                Record.Status,
                                EcamBlack,
                                static_cast<uint16_t>(TextCentred | TextFont213 | ValueTenths),
                                Record.Status == 5 ? EcamRed : EcamWhite};
        Surface->DrawValueRecord(&value);
        return;
    }
    DrawCentredRecordText(ValuePoint, "XX", TextFont213, EcamAmber);
}

void ApuEgt::DrawLimit()
{
    if (!(Record.Limit <= kApuEgtHighestLimit) || !HostValue::IsShowable(Record.Limit)) {
        return;
    }
    const double angle = Limit(kLowestLimitAngle, LimitToAngle(Record.Limit), kHighestLimitAngle);
    LimitStart = PointAt(kHighEnd, Radius);
    LimitEnd = PointAt(angle, Radius);
    Surface->DrawArc(&ItemRect, &LimitStart, &LimitEnd, ThinLineWidth, EcamRed);
}
