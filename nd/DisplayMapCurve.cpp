#include "nd/DisplayMap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr double kDisplayMapCurveRadiansPerDegree = 0.017453292519943295;
constexpr double kLabelAngle = 125.0;
constexpr float kShortestTurn = 500.0f; // metres
constexpr uint32_t kNoHold = 8;

// The hold entry switch and its form, one for the whole process.
struct HoldEntrySwitch {
    uint8_t On = 0;
    uint8_t Form = 1;
};
HoldEntrySwitch& Entry()
{
    static HoldEntrySwitch entry;
    return entry;
}

float LegFloat(const RoutePointRecord& point, int offset)
{
    float value;
    memcpy(&value, point.LegData + (offset - 104), sizeof(value));
    return value;
}
} // namespace

void DisplayMap::ResetHoldEntry() { Entry() = HoldEntrySwitch{}; }

plat::Point DisplayMap::Polar(int32_t radius, double degrees) const
{
    plat::Point offset;
    BaseDisplay::PolarToXY(&offset, radius, degrees * kDisplayMapCurveRadiansPerDegree);
    return plat::Point{CentreX + offset.x, CentreY + offset.y};
}

void DisplayMap::DrawTick(int32_t radius, double degrees, plat::Colour colour)
{
    const plat::Point outer = Polar(radius + TickHalf, degrees);
    const plat::Point inner = Polar(radius - TickHalf, degrees);
    const LineRecord line{outer.x, outer.y, inner.x, inner.y};
    MapSurface->DrawLine(&line, 2, colour);
}

void DisplayMap::DrawRoseRangeTicks(int32_t divisor, plat::Colour colour)
{
    if (divisor == 0) {
        return;
    }
    for (int n = 0; n < 12; ++n) {
        DrawTick(Radius / divisor, 30.0 * n, colour);
    }
}

void DisplayMap::DrawRoseRangeCircle(int32_t divisor, plat::Colour colour)
{
    if (divisor == 0) {
        return;
    }
    const int32_t r = Radius / divisor;
    const plat::Rect square{CentreX - r, CentreY - r, CentreX + r, CentreY + r};
    const plat::Point at = Polar(r, 0.0);
    MapSurface->DrawDashedArc(&square, &at, &at, 1, colour);
}

void DisplayMap::DrawRoseRangeLabel(int32_t value, bool inner)
{
    if (value <= 3 || value > kLongestRange) {
        return;
    }
    const int32_t r = Radius;
    const int32_t x = inner ? CentreX - r / 7 : CentreX - r / 3;
    const int32_t y = inner ? CentreY + r / 2 - r / 10 : CentreY + r - r / 7;
    char text[12];
    SafeSprintf(text, sizeof(text), "%3d", value);
    MapSurface->DrawTransparentText(x, y, text, EcamCyan, kLabelFont);
}

void DisplayMap::DrawArcRangeMarks(int32_t range, int32_t radius, plat::Colour colour)
{
    if (ArcLabelsSet == 0) {
        for (int n = 3; n >= 1; --n) {
            BaseDisplay::PolarToXY(&ArcLabels[n], n * (radius / 4), kLabelAngle * kDisplayMapCurveRadiansPerDegree);
        }
        ArcLabelsSet = 1;
    }
    for (int n = 3; n >= 1; --n) {
        const int32_t r = n * (radius / 4);
        if (range == 10 && n == 1) {
            for (const double angle : {180.0, 120.0, 150.0, 210.0, 240.0}) {
                DrawTick(r, angle, colour);
            }
            continue;
        }
        const plat::Rect square{CentreX - r, CentreY - r, CentreX + r, CentreY + r};
        const plat::Point start = Polar(r, kLabelAngle);
        const plat::Point end = Polar(r, -kLabelAngle);
        MapSurface->DrawDashedArc(&square, &start, &end, 1, colour);
        // Each ring's own distance: a quarter, a half and three quarters of the range (below 11 NM
        // with its decimals: 2.5 / 5.0 / 7.5 at 10 NM, 1.25 / 2.5 / 3.75 at 5 NM).
        if (!IsDrawableRange(range)) {
            continue;
        }
        char text[12];
        const double distance = range * n / 4.0;
        if (range < 11 && distance * 10.0 == std::floor(distance * 10.0)) {
            SafeSprintf(text, sizeof(text), "%.1f", distance);
        } else if (range < 11) {
            SafeSprintf(text, sizeof(text), "%.2f", distance);
        } else {
            SafeSprintf(text, sizeof(text), "%3d", (range / 4) * n);
        }
        const plat::Point& p = ArcLabels[n];
        MapSurface->DrawTransparentText(CentreX - p.x, CentreY + p.y, text, EcamCyan, kLabelFont);
        // The right label ends within the page: "3.75" at 5 NM ran past the ND's right edge.
        const int32_t pageRight = CentreX + ScaleValue(400) - ScaleValue(2);
        const int32_t right = std::min(CentreX + p.x, pageRight - MapSurface->GetTextWidth(kLabelFont, text));
        MapSurface->DrawTransparentText(right, CentreY + p.y, text, EcamCyan, kLabelFont);
    }
}

void DisplayMap::DrawArcRecord(const ArcRecord& arc)
{
    if (!(RangeMetres > 0.0)) {
        return; // no arc at range 0: the screen radius would divide by it
    }
    ScreenPoint centre{RangeMetres, arc.CentreLongitude, arc.CentreLatitude, Heading, 0, 0};
    if (!Projection.PositionToScreen(centre)) {
        return;
    }
    const int32_t r = plat::SaturateToInt(std::trunc(Radius * arc.RadiusMetres / RangeMetres));
    // A turn is short: it stays on the map while both its ends do.
    if (!IsPointInClipBox(arc.Start.x, arc.Start.y) || !IsPointInClipBox(arc.End.x, arc.End.y)) {
        return;
    }
    // A host radius far beyond the map saturates the square instead of overflowing it.
    const plat::Rect square{plat::SaturatingSubtract(centre.X, r), plat::SaturatingSubtract(centre.Y, r),
                            plat::SaturatingAdd(centre.X, r), plat::SaturatingAdd(centre.Y, r)};
    MapSurface->DrawArc(&square, &arc.Start, &arc.End, 2, arc.Colour);
}

void DisplayMap::DrawTurnArc(const RoutePointRecord& point, const RoutePointRecord& next)
{
    if (!(point.TurnRadius >= kShortestTurn)) {
        return;
    }
    plat::Colour colour = EcamGreen;
    if (IsTemporary(next.Kind)) {
        colour = EcamAmber;
    } else if (IsSecondary(point.Kind)) {
        colour = EcamWhite;
    } else if (IsAlternate(point.Kind)) {
        colour = EcamBlue;
    }
    if (IsSecondary(point.Kind) && !IsSecondaryShown()) {
        return;
    }
    plat::Point start;
    plat::Point end;
    GeoToScreen(point.TurnStartLatitude, point.TurnStartLongitude, start);
    GeoToScreen(point.TurnEndLatitude, point.TurnEndLongitude, end);
    ArcRecord arc;
    arc.CentreLatitude = point.TurnCentreLatitude;
    arc.CentreLongitude = point.TurnCentreLongitude;
    arc.RadiusMetres = point.TurnRadius;
    arc.Start = point.TurnDirection == 0 ? start : end;
    arc.End = point.TurnDirection == 0 ? end : start;
    arc.Colour = colour;
    DrawArcRecord(arc);
}

// A point that the loop skips does not become the previous point.
void DisplayMap::DrawTurnArcs(int32_t first, int32_t count)
{
    RoutePointRecord previous;
    bool havePrevious = false;
    const uint32_t holdState = GetHoldState();
    RoutePointRecord point;
    for (int32_t i = first; i + 1 < count; ++i) {
        if (!GetRoutePoint(i, point)) {
            continue;
        }
        const bool duplicate = IsSecondaryDuplicate(point);
        if (i == 0) {
            const uint32_t fromKind = FromState().Previous.Kind;
            const bool skip = fromKind == 21 || fromKind == 20 || fromKind == 38 || fromKind == 1;
            if (!skip && !duplicate) {
                DrawTurnArc(FromState().Previous, point);
            }
            if (!duplicate) {
                previous = point;
                havePrevious = true;
            }
            continue;
        }
        const uint32_t kind = point.Kind;
        if (kind == 1 || kind == 18 || kind == 20 || kind == 21 || kind == 38 || duplicate ||
            (havePrevious && previous.Kind == 21)) {
            continue;
        }
        if (havePrevious && holdState == kNoHold && previous.Kind != 1 && previous.Kind != 19) {
            DrawTurnArc(previous, point);
        }
        previous = point;
        havePrevious = true;
    }
}

void DisplayMap::DrawHoldTurn(const RoutePointRecord& point, int turn, plat::Point& start, plat::Point& end)
{
    const int base = turn == 0 ? 104 : 128;
    GeoToScreen(LegFloat(point, base), LegFloat(point, base + 4), start);
    GeoToScreen(LegFloat(point, base + 16), LegFloat(point, base + 20), end);
    if (turn == 0 && point.LegData[161 - 104] != 0) {
        return;
    }
    ArcRecord arc;
    arc.CentreLatitude = LegFloat(point, base + 8);
    arc.CentreLongitude = LegFloat(point, base + 12);
    arc.RadiusMetres = LegFloat(point, 156);
    arc.Start = start;
    arc.End = end;
    arc.Colour = point.Kind == 18 ? EcamAmber : (point.Kind == 38 || point.Kind == 43 ? EcamWhite : EcamGreen);
    DrawArcRecord(arc);
}

void DisplayMap::DrawHold(const RoutePointRecord& point)
{
    plat::Point firstStart;
    plat::Point firstEnd;
    DrawHoldTurn(point, 0, firstStart, firstEnd);
    if (point.Kind == 43) {
        return;
    }
    plat::Point secondStart;
    plat::Point secondEnd;
    DrawHoldTurn(point, 1, secondStart, secondEnd);
    Leg(firstStart, secondEnd, point);
    Leg(firstEnd, secondStart, point);
    if (point.Index == 1) {
        DrawHoldEntry(point);
    }
}

void DisplayMap::DrawHoldEntry(const RoutePointRecord& point)
{
    HoldEntrySwitch& entry = Entry();
    switch (GetHoldState()) {
    case 6: entry = HoldEntrySwitch{1, 1}; break;
    case 7: entry = HoldEntrySwitch{1, 2}; break;
    case 8:
    case 9: entry.On = 0; break;
    default: break;
    }
    if (entry.On == 0) {
        return;
    }
    float hold[9];
    GetHoldRecord(hold, sizeof(hold));
    if (!(std::fabs(hold[1]) <= 90.0f)) {
        return;
    }
    plat::Point fix;
    plat::Point e1;
    plat::Point e2;
    plat::Point e3;
    GeoToScreen(point.LabelLatitude, point.LabelLongitude, fix);
    GeoToScreen(hold[1], hold[0], e1);
    GeoToScreen(hold[3], hold[2], e2);
    GeoToScreen(hold[5], hold[4], e3);
    if (entry.Form == 1) {
        DrawActiveLeg(LineRecord{fix.x, fix.y, e2.x, e2.y}, EcamGreen);
    } else {
        DrawActiveLeg(LineRecord{fix.x, fix.y, e1.x, e1.y}, EcamGreen);
        DrawActiveLeg(LineRecord{e1.x, e1.y, e2.x, e2.y}, EcamGreen);
    }
    const char side = static_cast<char>(point.LegData[160 - 104]);
    const bool reversed = (entry.Form == 1 && side == 'R') || (entry.Form == 2 && side == 'L');
    ArcRecord arc;
    arc.CentreLatitude = hold[7];
    arc.CentreLongitude = hold[6];
    arc.RadiusMetres = hold[8];
    arc.Start = reversed ? e3 : e2;
    arc.End = reversed ? e2 : e3;
    arc.Colour = EcamGreen;
    DrawArcRecord(arc);
}
