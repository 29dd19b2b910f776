#include "nd/CompassRose.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstdlib>

namespace {
const char* const kRevisions[] = {
    "%Z% CompassRose QX-P-0001-03-XXXX CompaseRose.cpp $Revision: 1.10 $ ",
    "%Z% CompassRose QX-P-0001-03-XXXX CompassRose.h $Revision: 1.2 $ ",
};
CRevisionGroup g_revisions("CompassRose", kRevisions);

constexpr double kPi = 3.14159265358979323846;
constexpr double kCompassRoseRadiansPerDegree = kPi / 180.0;
constexpr double kOffScale = 40.0;
constexpr int32_t kAircraftPen = 4;

bool IsShownAngle(double value) { return value >= -180.0 && value < 360.0; }

double Normalise0To360(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}
} // namespace

CompassRose::CompassRose() = default;

CompassRose::~CompassRose() = default;

void CompassRose::RegisterRevision()
{
    g_revisions.Register();
    Tru.RegisterRevision();
}

void CompassRose::SetUpPositions()
{
    LubberLength = PercentToPixels(4);
    plat::Point top;
    ItemPercentToPoint(50, ArcMode ? 13 : 10, top);
    LubberTop = top.y;
    LabelFont = kPlacementFont;
    SmallLabelFont = kSmallLabelFont;
    TickLength10 = PercentToPixels(2);
    TickLength5 = PercentToPixels(2) / 2 + 1;
    LabelOffset = PercentToPixels(8);
    LineWidth = GetThinLineWidth();
    TickPenWidth = static_cast<int32_t>(Limit(1, LineWidth / 2 + 1, 10));
    CornerSize = ScaleValue(10);
    ItemPlacement tru;
    tru.WidthPercent = 7;
    tru.HeightPercent = 4;
    tru.XPercent = 50;
    tru.YPercent = 2;
    tru.Scale = Placement.Scale;
    tru.OriginX = OriginX;
    tru.OriginY = OriginY;
    tru.Surface = Surface;
    Tru.SetPlacement(tru);
}

plat::Point CompassRose::Ahead(double bearing, int32_t distance) const
{
    plat::Point p;
    BaseDisplay::PolarToXY(&p, distance, bearing);
    return plat::Point{plat::SaturatingAdd(CentreX, p.x), plat::SaturatingAdd(CentreY, -p.y)};
}

plat::Point CompassRose::Added(double bearing, int32_t distance) const
{
    plat::Point p;
    BaseDisplay::PolarToXY(&p, distance, bearing);
    return plat::Point{plat::SaturatingAdd(CentreX, p.x), plat::SaturatingAdd(CentreY, p.y)};
}

void CompassRose::Line(const plat::Point& from, const plat::Point& to, int32_t width, plat::Colour colour)
{
    const LineRecord line{from.x, from.y, to.x, to.y};
    Surface->DrawLine(&line, width, colour);
}

void CompassRose::Draw(const RoseDrawRecord& record)
{
    if (Surface == nullptr) {
        return;
    }
    CentreX = record.CentreX;
    CentreY = record.CentreY;
    Radius = record.Radius;
    ArcMode = record.ArcMode != 0;
    DrawScale(record.Heading);
    if (!ArcMode) {
        DrawCornerMarks();
    }
    if (IsShownAngle(record.SelectedHeading)) {
        DrawSelectedHeading(record.Heading, record.SelectedHeading);
    }
    if (IsShownAngle(record.Track)) {
        DrawTrackDiamond(record.Heading, record.Track);
    }
    if (IsShownAngle(record.IlsCourse)) {
        DrawIlsCourse(record.Heading, record.IlsCourse);
    }
    if (record.TrackLine != 0) {
        Line(plat::Point{CentreX, CentreY}, TrackLineEnd, 1, EcamGreen);
    }
    if (record.ShowTru != 0) {
        Tru.Draw();
    }
}

bool CompassRose::IsOnArc(const plat::Point& point) const
{
    return !ArcMode || (point.x >= ArcLeftX && point.x <= ArcRightX && point.y <= CentreY);
}

void CompassRose::DrawScale(double heading)
{
    const bool valid = heading > kInvalidHeading;
    const plat::Colour colour = valid ? EcamWhite : EcamRed;
    const plat::Rect box{plat::SaturatingAdd(CentreX, -Radius), plat::SaturatingAdd(CentreY, -Radius),
                         plat::SaturatingAdd(CentreX, Radius), plat::SaturatingAdd(CentreY, Radius)};
    if (ArcMode) {
        plat::Point right = Added(135.0 * kCompassRoseRadiansPerDegree, Radius);
        plat::Point left = Added(-135.0 * kCompassRoseRadiansPerDegree, Radius);
        right.x = right.x < 0 ? 0 : right.x;
        left.x = left.x < 0 ? 0 : left.x;
        ArcLeftX = left.x;
        ArcRightX = right.x;
        Surface->DrawArc(&box, &right, &left, 1, colour);
    } else {
        const plat::Point start = Ahead(0.0, Radius);
        const plat::Point end = Ahead(2.0 * kPi, Radius);
        Surface->DrawArc(&box, &start, &end, TickPenWidth, colour);
    }
    for (int i = 0; i < 36; ++i) {
        const double b = (10.0 * i - heading) * kCompassRoseRadiansPerDegree;
        const plat::Point outer = Ahead(b, Radius);
        if (!IsOnArc(outer)) {
            continue;
        }
        Line(outer, Ahead(b, plat::SaturatingAdd(Radius, TickLength10)), TickPenWidth, colour);
        if (valid && i % 3 == 0) {
            char text[4];
            SafeSprintf(text, sizeof(text), "%d", i);
            DrawLabel(b, text, LabelFont);
        }
    }
    for (int i = 0; i < 72; ++i) {
        const double b = (5.0 * i - heading) * kCompassRoseRadiansPerDegree;
        const plat::Point outer = Ahead(b, Radius);
        if (IsOnArc(outer)) {
            Line(outer, Ahead(b, plat::SaturatingAdd(Radius, TickLength5)), TickPenWidth, colour);
        }
    }
}

void CompassRose::DrawLabel(double bearing, const char* text, int32_t font)
{
    const int32_t distance =
        font == LabelFont ? Radius + LabelOffset : Radius + LabelOffset - LabelOffset / 5;
    // The labels are tens of degrees: 0 to 35.
    const int value = std::atoi(text);
    double shift = font / 130.0;
    if (value >= 20 && value < 40) {
        shift += 0.3;
    } else if (value >= 10 && value < 20) {
        shift += 0.2;
    }
    const plat::Point at = Ahead(bearing - shift * kCompassRoseRadiansPerDegree, distance);
    Surface->DrawRotatedText(at.x, at.y, text, font, EcamWhite, Normalise0To360(bearing / kCompassRoseRadiansPerDegree));
}

void CompassRose::DrawArcLabels(int32_t centreX, int32_t centreY, double heading)
{
    if (Surface == nullptr || heading <= kInvalidHeading) {
        return;
    }
    CentreX = centreX;
    CentreY = centreY;
    for (int i = 0; i < 36; ++i) {
        if (i % 3 == 0) {
            continue;
        }
        const double b = Normalise0To360(10.0 * i - heading);
        if (b < 35.0 || b > 325.0) {
            char text[4];
            SafeSprintf(text, sizeof(text), "%02d", i);
            DrawLabel(b * kCompassRoseRadiansPerDegree, text, SmallLabelFont);
        }
    }
}

void CompassRose::DrawLubberLine()
{
    if (Surface != nullptr) {
        Line(plat::Point{CentreX, LubberTop}, plat::Point{CentreX, LubberTop + LubberLength}, GetThickLineWidth(),
             EcamAmber);
    }
}

void CompassRose::DrawAircraftSymbol()
{
    if (Surface == nullptr) {
        return;
    }
    const int32_t x = CentreX;
    const int32_t y = CentreY;
    Line(plat::Point{x, y + 32}, plat::Point{x, y - 18}, kAircraftPen, EcamYellow);
    Line(plat::Point{x - 20, y}, plat::Point{x + 20, y}, kAircraftPen, EcamYellow);
    Line(plat::Point{x - 10, y + 25}, plat::Point{x + 10, y + 25}, kAircraftPen, EcamYellow);
}

void CompassRose::DrawCornerMarks()
{
    const int32_t s2 = 2 * CornerSize;
    const plat::Point lowerRight = Added(45.0 * kCompassRoseRadiansPerDegree, Radius);
    const plat::Point lowerLeft = Added(-45.0 * kCompassRoseRadiansPerDegree, Radius);
    const plat::Point upperRight = Added(135.0 * kCompassRoseRadiansPerDegree, Radius);
    const plat::Point upperLeft = Added(-135.0 * kCompassRoseRadiansPerDegree, Radius);
    const plat::Rect boxes[4] = {
        {lowerRight.x, lowerRight.y, lowerRight.x + s2, lowerRight.y + s2},
        {lowerLeft.x - s2, lowerLeft.y, lowerLeft.x, lowerLeft.y + s2},
        {upperRight.x, upperRight.y - s2, upperRight.x + s2, upperRight.y},
        {upperLeft.x - s2, upperLeft.y - s2, upperLeft.x, upperLeft.y},
    };
    const int32_t kinds[4] = {2, 3, 0, 1};
    for (int k = 0; k < 4; ++k) {
        Surface->DrawThinFilledTriangle(&boxes[k], kinds[k], EcamWhite);
    }
}

void CompassRose::DrawSelectedHeading(double heading, double selected)
{
    if (IsOffScale(heading, selected, ScaleValue(85), EcamCyan)) {
        return;
    }
    const int32_t size = ArcMode ? Radius / 28 : Radius / 14;
    const double half = (ArcMode ? 1.8 : 3.0) * kCompassRoseRadiansPerDegree;
    const double a = (heading - selected) * kCompassRoseRadiansPerDegree + kPi;
    const plat::Point apex = Added(a, Radius);
    const plat::Point left = Added(a - half, Radius + size);
    const plat::Point right = Added(a + half, Radius + size);
    Line(apex, left, 1, EcamCyan);
    Line(apex, right, 1, EcamCyan);
    Line(left, right, 1, EcamCyan);
}

void CompassRose::DrawTrackDiamond(double heading, double track)
{
    const int32_t size = ArcMode ? Radius / 34 : Radius / 20;
    const double half = (ArcMode ? 1.0 : 2.0) * kCompassRoseRadiansPerDegree;
    const double a = (heading - track) * kCompassRoseRadiansPerDegree + kPi;
    const plat::Point outer = Added(a, Radius);
    const plat::Point left = Added(a - half, Radius - size);
    const plat::Point right = Added(a + half, Radius - size);
    const plat::Point inner = Added(a, Radius - 2 * size);
    const LineRecord lines[4] = {{outer.x, outer.y, left.x, left.y},
                                 {outer.x, outer.y, right.x, right.y},
                                 {left.x, left.y, inner.x, inner.y},
                                 {right.x, right.y, inner.x, inner.y}};
    for (const LineRecord& line : lines) {
        Surface->DrawWideLine(&line, 2, EcamGreen);
    }
    TrackLineEnd = inner;
}

void CompassRose::DrawIlsCourse(double heading, double course)
{
    if (IsOffScale(heading, course, ScaleValue(110), EcamMagenta)) {
        return;
    }
    const int32_t size = ArcMode ? Radius / 32 : Radius / 18;
    const double half = (ArcMode ? 1.0 : 2.0) * kCompassRoseRadiansPerDegree;
    const double a = (heading - course) * kCompassRoseRadiansPerDegree + kPi;
    const int32_t width = GetThickLineWidth();
    Line(Added(a, Radius), Added(a, Radius + 3 * size), width, EcamMagenta);
    Line(Added(a - half, Radius + size + 1), Added(a + half, Radius + size + 1), width, EcamMagenta);
}

bool CompassRose::IsOffScale(double heading, double value, int32_t margin, plat::Colour colour)
{
    if (!ArcMode) {
        return false;
    }
    // More than 40 degrees right of the heading: the readout on the right; left: on the left.
    const double d = NormaliseAngle180(heading - value);
    if (d >= -kOffScale && d <= kOffScale) {
        return false;
    }
    DrawOffScaleReadout(value, d > kOffScale, plat::SaturatingAdd(Radius, margin), colour);
    return true;
}

void CompassRose::DrawOffScaleReadout(double value, bool left, int32_t distance, plat::Colour colour)
{
    char text[16];
    SafeSprintf(text, sizeof(text), "%03d", plat::SaturateToInt(value));
    const plat::Point at = Added((left ? 215.0 : 150.0) * kCompassRoseRadiansPerDegree, distance);
    Surface->DrawRotatedText(at.x, at.y, text, SmallLabelFont, colour, left ? 330.0 : 30.0);
}

void CompassRose::DrawHalfRangeRing(int32_t divisor, bool headingValid)
{
    if (Surface == nullptr || divisor == 0) {
        return;
    }
    const int32_t r = Radius / divisor;
    const plat::Rect box{CentreX - r, CentreY - r, CentreX + r, CentreY + r};
    const plat::Point start = Ahead(0.0, r);
    const plat::Point end = Ahead(2.0 * kPi, r);
    Surface->DrawDashedArc(&box, &start, &end, 1, headingValid ? EcamWhite : EcamRed);
}
