#include "ecam/items/DisplayDial.h"

#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayDial QX-P-0001-03 DisplayDial.cpp $Revision: 1.1 $",
    "%Z% DisplayDial QX-P-0001-03 DisplayDial.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayDial", kRevisions);

struct KindAngles {
    double Base;
    double Sweep;
    double ArcStart;
    double ArcEnd;
};
// Kinds 0 and 2 have no user; their arcs and needle travels do not coincide.
constexpr KindAngles kKinds[] = {
    {90.0, 180.0, 90.0, -90.0},   {-120.0, 120.0, 120.0, -120.0}, {90.0, 270.0, 90.0, -10.0},
    {-20.0, 180.0, 160.0, -20.0}, {-0.1, 180.0, 179.9, -0.1},     {-90.0, 80.0, 170.0, -90.0},
};
constexpr double kArrowSpread = 10.0;
} // namespace

DisplayDial::DisplayDial() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

plat::Point DisplayDial::PolarPoint(double degrees, int32_t radius) const
{
    return ArcPoint(CentreX, CentreY, radius, degrees);
}

void DisplayDial::SetUpPositions()
{
    CalculateRectangle(DialRect);
    CentreX = DialRect.left + (DialRect.right - DialRect.left) / 2;
    CentreY = DialRect.top + (DialRect.bottom - DialRect.top) / 2;
    Radius = (DialRect.right - DialRect.left) / 2;
    IndexShown = false;
    for (Mark& m : Marks) {
        m = Mark{};
    }
    MarkCount = 0;
    MarkPenWidth = ThinLineWidth;
    ArcPenWidth = ThinLineWidth;
}

void DisplayDial::SetScale(int32_t kind, double minimum, double maximum)
{
    double arcStart = 0.0;
    double arcEnd = 0.0;
    if (kind >= HalfCircle && kind <= OutflowValve) {
        const KindAngles& k = kKinds[kind];
        BaseAngle = k.Base;
        Sweep = k.Sweep;
        arcStart = k.ArcStart;
        arcEnd = k.ArcEnd;
    }
    Range = maximum - minimum;
    ArcStart = PolarPoint(arcStart, Radius);
    Minimum = minimum;
    ArcEnd = PolarPoint(arcEnd, Radius);
    Maximum = maximum;
}

double DisplayDial::AngleOf(double value) const
{
    // A value that is not a number (an unset host field) lies at the minimum.
    const double v = std::isnan(value) ? Minimum : Limit(Minimum, value, Maximum);
    return Range != 0.0 ? BaseAngle - v / Range * Sweep : BaseAngle;
}

void DisplayDial::AddMark(double value, uint8_t inward, double lengthPercent, plat::Colour colour)
{
    AddLinkedMark(value, inward, lengthPercent, colour, -1);
}

void DisplayDial::AddLinkedMark(double value, uint8_t inward, double lengthPercent, plat::Colour colour, int32_t link)
{
    if (MarkCount >= kMaxMarks) {
        return;
    }
    const double angle = AngleOf(value);
    const double length = lengthPercent / 100.0 * Radius;
    const int32_t inner = plat::SaturateToInt(inward != 0 ? Radius - length : Radius + length);
    Mark& m = Marks[MarkCount];
    m.Rim = PolarPoint(angle, Radius);
    m.Inner = PolarPoint(angle, inner);
    m.Colour = colour;
    m.Link = link;
    ++MarkCount;
}

void DisplayDial::ShowIndex(double percent)
{
    IndexShown = true;
    IndexRadius = plat::SaturateToInt(Radius - percent / 100.0 * Radius);
}

void DisplayDial::SetValue(double value)
{
    NeedleAngle = AngleOf(value);
    Tip = PolarPoint(NeedleAngle, Radius);
}

plat::Point DisplayDial::GetMarkRim(int32_t index) const
{
    return index >= 0 && index < kMaxMarks ? Marks[index].Rim : plat::Point{-1, -1};
}

void DisplayDial::DrawNeedle(plat::Colour colour)
{
    const LineRecord needle{CentreX, CentreY, Tip.x, Tip.y};
    Surface->DrawLine(&needle, ThinLineWidth, colour);
    if (!IndexShown) {
        return;
    }
    for (const double side : {kArrowSpread, -kArrowSpread}) {
        const plat::Point p = PolarPoint(NeedleAngle + side, IndexRadius);
        const LineRecord stroke{Tip.x, Tip.y, p.x, p.y};
        Surface->DrawLine(&stroke, ThinLineWidth, colour);
    }
}

void DisplayDial::DrawMarks()
{
    for (int32_t i = 0; i < MarkCount; ++i) {
        DrawMark(i);
    }
}

void DisplayDial::DrawDial(const DialDrawRecord& record)
{
    if (Surface == nullptr) {
        return;
    }
    Surface->DrawArc(&DialRect, &ArcStart, &ArcEnd, ArcPenWidth, record.ArcColour);
    // A value that is no number or beyond any readout has no needle.
    if (HostValue::IsShowable(record.Value)) {
        SetValue(record.Value);
        DrawNeedle(record.NeedleColour);
    }
    DrawMarks();
}

void DisplayDial::DrawValueArc(const DialDrawRecord& record)
{
    if (Surface == nullptr) {
        return;
    }
    DrawMarks();
    if (!HostValue::IsShowable(record.Value)) {
        return;
    }
    SetValue(record.Value);
    DrawNeedle(record.NeedleColour);
    Surface->DrawArc(&DialRect, &ArcStart, &Tip, ArcPenWidth, record.NeedleColour);
}

void DisplayDial::DrawWhiteArc()
{
    if (Surface != nullptr) {
        Surface->DrawArc(&DialRect, &ArcStart, &ArcEnd, ThinLineWidth, EcamWhite);
    }
}

void DisplayDial::DrawMark(int32_t index)
{
    if (Surface == nullptr || index < 0 || index >= kMaxMarks || Marks[index].Rim.x < 0) {
        return;
    }
    const Mark& m = Marks[index];
    const LineRecord line{m.Rim.x, m.Rim.y, m.Inner.x, m.Inner.y};
    Surface->DrawLine(&line, MarkPenWidth, m.Colour);
    if (m.Link >= 0 && m.Link < MarkCount) {
        const Mark& other = Marks[m.Link];
        const LineRecord chord{m.Inner.x, m.Inner.y, other.Inner.x, other.Inner.y};
        Surface->DrawLine(&chord, ThinLineWidth, m.Colour);
    }
}
