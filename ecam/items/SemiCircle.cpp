#include "ecam/items/SemiCircle.h"

#include "app/BaseDisplay.h"
#include "app/NeedleRecord.h"
#include "app/ValueRecord.h"
#include "base/numerics/HostValue.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% SemiCircle QX-P-0001-03 SemiCircle.cpp $Revision: 1.1 $",
    "%Z% SemiCircle QX-P-0001-03 SemiCircle.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SemiCircle", kRevisions);

// The scale arc ends, 5 degrees below the horizontal on either side.
constexpr double kArcEnd = 85.0;
// Mark length and half the short needle, in percent of the radius.
constexpr int32_t kMarkPercent = 10;
constexpr int32_t kShortNeedlePercent = 15;
} // namespace

SemiCircle::SemiCircle() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void SemiCircle::Initialise(const SemiCircleRecord& record)
{
    Record = record;
    ValueFlags = TextFont213;
    ValueFlags |= record.Boxed != 0 ? TextBoxed : 0;
    ValueFlags |= record.Centred != 0 ? TextCentred : 0;
    ValueFlags |= record.Tenths != 0 ? ValueTenths : 0;
    SetUpPoints();
}

void SemiCircle::SetUpPositions()
{
    plat::Rect r;
    CalculateRectangle(r);
    CentreX = GetCentreX();
    CentreY = GetCentreY();
    ArcRect = r;
    Radius = (r.right - r.left) / 2;
    DialGeometry g;
    g.CentreX = CentreX;
    g.CentreY = CentreY;
    g.Radius = Radius;
    g.Maximum = Record.Maximum;
    g.Minimum = Record.Minimum;
    g.Spare2 = Record.Third;
    g.StartAngle = Record.StartAngle;
    Needles.Set(g);
    SetUpPoints();
    ValueBox = plat::Rect{CentreX - ScaleValue(30), CentreY - ScaleValue(18), CentreX + ScaleValue(30),
                          CentreY + ScaleValue(18)};
    ItemPercentToPoint(50.0, 40.0, ValueAnchor);
}

void SemiCircle::SetUpPoints()
{
    ArcStart = ArcPoint(CentreX, CentreY, Radius, kArcEnd);
    ArcEnd = ArcPoint(CentreX, CentreY, Radius, -kArcEnd);
    BandStart = ArcPoint(CentreX, CentreY, Radius, Record.BandStart);
    BandEnd = ArcPoint(CentreX, CentreY, Radius, Record.BandEnd);
    BandVisible = std::fabs(Record.BandStart - Record.BandEnd) > kSmallestBand;
    const int32_t inner = Radius - Radius * kMarkPercent / 100;
    for (int i = 0; i < 3; ++i) {
        Marks[i].Outer = ArcPoint(CentreX, CentreY, Radius, Record.Marks[i].Angle);
        Marks[i].Inner = ArcPoint(CentreX, CentreY, inner, Record.Marks[i].Angle);
    }
}

namespace {
float HeldToScale(float value, double low, double high)
{
    return static_cast<float>(HostValue::HeldToScale(value, low, high));
}
} // namespace

void SemiCircle::Draw(float value, int32_t status)
{
    const plat::Colour arc = status > 0 ? EcamAmber : EcamWhite;
    DrawForm(value, status, Form{arc, false, EcamGreen, EcamBlack});
}

void SemiCircle::DrawClamped(float value, int32_t status, double low, double high, plat::Colour boxColour)
{
    const plat::Colour arc = status > 0 ? EcamAmber : EcamWhite;
    DrawForm(HeldToScale(value, low, high), status, Form{arc, false, EcamGreen, boxColour});
}

void SemiCircle::DrawClampedOnBlack(float value, int32_t status, double low, double high)
{
    DrawClamped(value, status, low, high, EcamBlack);
}

void SemiCircle::DrawWithNeedleColour(float value, int32_t status, double low, double high,
                                      plat::Colour needleColour)
{
    DrawForm(HeldToScale(value, low, high), status, Form{EcamWhite, true, needleColour, EcamBlack});
}

void SemiCircle::DrawNeedle(int32_t status, const Form& form)
{
    if (!HostValue::IsShowable(Value)) {
        return;
    }
    const double v = Limit(Record.Minimum, Value, Record.Maximum) / 2.0;
    if (Record.ShortNeedle != 0) {
        if (status != 5) {
            const int32_t half = Radius * kShortNeedlePercent / 100;
            plat::Point outer;
            plat::Point inner;
            Needles.ValueToPointAtRadius(v, outer, Radius + half);
            Needles.ValueToPointAtRadius(v, inner, Radius - half);
            const LineRecord line{outer.x, outer.y, inner.x, inner.y};
            Surface->DrawLine(&line, ThickLineWidth, EcamGreen);
        }
        return;
    }
    // A long needle for the drawable statuses but 5 (0, 4 and 6).
    if (!Surface->SelectStatusTextColour(status) || status == 5) {
        return;
    }
    const NeedleRecord needle{CentreX, CentreY, v};
    if (form.ColouredNeedle) {
        Surface->DrawDialLine(&needle, &Needles, form.NeedleColour);
    } else {
        Surface->DrawDialNeedle(&needle, &Needles);
    }
}

void SemiCircle::DrawForm(float value, int32_t status, const Form& form)
{
    Value = value;
    Status = status;
    if (Surface == nullptr) {
        return;
    }
    Surface->DrawArc(&ArcRect, &ArcStart, &ArcEnd, ThinLineWidth, form.ArcColour);
    if (BandVisible) {
        Surface->DrawArc(&ArcRect, &BandStart, &BandEnd, ThickLineWidth, EcamRed);
    }
    DrawNeedle(status, form);
    Surface->FillRectangle(&ValueBox, form.BoxColour);
    if (!ValueHidden) {
        ValueRecord record;
        record.X = ValueAnchor.x;
        record.Y = ValueAnchor.y;
        record.Value = Value;
        record.Status = status;
        record.Background = EcamBlack;
        record.Flags = ValueFlags;
        record.LineColour = status > 0 ? EcamAmber : EcamWhite;
        Surface->DrawValueRecord(&record);
    }
    for (int i = 0; i < 3; ++i) {
        if (Record.Marks[i].Shown != 0) {
            const LineRecord line{Marks[i].Outer.x, Marks[i].Outer.y, Marks[i].Inner.x, Marks[i].Inner.y};
            Surface->DrawLine(&line, ThickLineWidth, Record.Marks[i].Colour);
        }
    }
}
