#include "nd/DisplayMap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "base/text/TextFunctions.h"
#include "nd/HsiSharedState.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstring>

namespace {
constexpr double kNmPerMetre = 0.0005400722438832728;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr plat::Colour kNoColour = 0xFFFFFFFF;
constexpr double kLargestCrossTrackNm = 99.94;

template <size_t N>
void Bounded(char (&out)[N], const char* field, size_t size)
{
    const size_t n = strnlen(field, size < N - 1 ? size : N - 1);
    memcpy(out, field, n);
    out[n] = '\0';
}

bool IsOneOf(uint32_t kind, std::initializer_list<uint32_t> kinds)
{
    for (const uint32_t k : kinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}
} // namespace

void DisplayMap::DrawWaypoints(int32_t count)
{
    PreviousWaypoint = plat::Point{0, 0};
    RoutePointRecord point;
    for (int32_t i = 0; i < count; ++i) {
        if (!GetRoutePoint(i, point)) {
            continue;
        }
        plat::Point path;
        GeoToScreen(point.Latitude, point.Longitude, path);
        switch (point.Kind) {
        case 1: case 18: case 19: case 43:
            DrawHold(point);
            break;
        case 7: case 44: case 45:
            TurnStartLatitude = 0.0f;
            TurnStartLongitude = 0.0f;
            continue;
        case 8: case 10:
            DrawRunway(point);
            break;
        case 40:
            if (IsSecondaryShown()) {
                DrawRunway(point);
            }
            break;
        case 13:
            DrawDescentSymbol(path.x, path.y, HsiSharedState::Instance().TodColour != 0 ? EcamWhite : EcamMagenta);
            break;
        case 14:
            DrawClimbSymbol(path.x, path.y, EcamMagenta);
            break;
        case 15:
            DrawWaypoint(point, false);
            if (GetApproachType() != 1) {
                DrawDescentSymbol(path.x, path.y + SmallFontHeight, EcamBlue);
            }
            break;
        case 16:
            DrawClimbSymbol(path.x, path.y, point.TurnDirection != 0 ? EcamBlue : EcamWhite);
            break;
        case 17:
            DrawDescentSymbol(path.x, path.y, point.TurnDirection != 0 ? EcamBlue : EcamWhite);
            break;
        case 20: case 21: case 24: case 25:
            DrawSpeedChange(point);
            break;
        case 29:
            DrawWaypoint(point, true);
            break;
        case 33:
            DrawDecelPoint(point);
            break;
        case 35: case 39:
            break;
        case 36:
            if (IsSecondaryShown() && !IsSecondaryDuplicate(point)) {
                DrawWaypoint(point, false);
            }
            break;
        case 38:
            if (IsSecondaryShown() && !IsSecondaryDuplicate(point)) {
                DrawHold(point);
            }
            break;
        default:
            DrawWaypoint(point, false);
            break;
        }
        TurnStartLatitude = point.TurnStartLatitude;
        TurnStartLongitude = point.TurnStartLongitude;
    }
}

void DisplayMap::DrawWaypoint(const RoutePointRecord& point, bool circle)
{
    plat::Point p;
    GeoToScreen(point.LabelLatitude, point.LabelLongitude, p);
    plat::Colour colour = EcamGreen;
    if (point.Index == 1) {
        colour = EcamWhite;
    } else if (IsTemporary(point.Kind)) {
        colour = EcamAmber;
    }
    char ident[11];
    Bounded(ident, point.Ident, sizeof(point.Ident));
    if (point.Index > 0) {
        const int32_t h = LabelDiamond;
        if (circle) {
            if (IsSymbolInClipBox(p.x, p.y, 2 * h)) {
                MapSurface->DrawCircle(p.x, p.y, 2 * h, 2, colour);
            }
            Text(p.x + 2 * h, p.y + 2 * h, ident, LabelColourOf(colour));
        } else if (point.Kind != 27) {
            DrawDiamondLabel(ident, colour, p.x, p.y);
            if (PlanMode != 0) {
                DrawPlanLabel(point, colour, p);
            }
        }
    }
    if (point.ConnectFlag != 0 && point.Kind != 7) {
        const plat::Point from = PreviousWaypoint.x >= 1 ? PreviousWaypoint : p;
        LineRecord line{from.x, from.y, p.x, p.y};
        if (CutLineToClipBox(line)) {
            MapSurface->DrawDashedLine(&line, 1, EcamGreen);
        }
    }
    if (std::fabs(point.LabelLatitude) < 0.1f) {
        PreviousWaypoint = plat::Point{0, 0};
    } else if (point.Kind != 7) {
        PreviousWaypoint = p;
    }
}

void DisplayMap::DrawPlanLabel(const RoutePointRecord& point, plat::Colour, const plat::Point& at)
{
    if (!IsOneOf(point.Kind, {1, 6, 13, 14, 16, 17, 23})) {
        return;
    }
    const int32_t h = LabelDiamond;
    const int32_t step = SmallFontHeight + 1;
    char text[12];
    SafeSprintf(text, sizeof(text), "%d", static_cast<int>(std::trunc(point.Distance * kNmPerMetre)));
    Text(at.x + h, at.y + h + step, text, EcamMagenta);
    char marked[8];
    Bounded(marked, point.Text, sizeof(point.Text));
    Text(at.x + h, at.y + h + 2 * step, marked[0] == '#' ? marked + 1 : marked, EcamMagenta);
}

void DisplayMap::DrawRunway(const RoutePointRecord& point)
{
    if (Range == 0) {
        return; // no runway at range 0: its width divides by the range
    }
    double ends[4];
    memcpy(ends, point.LegData, sizeof(ends)); // longitude, latitude of the end; of the threshold
    plat::Point p1;
    plat::Point p2;
    GeoToScreen(ends[1], ends[0], p1);
    GeoToScreen(ends[3], ends[2], p2);
    int32_t width = 80 / Range;
    if (width < 1) {
        width = 1;
    }
    LineRecord line{p1.x, p1.y, p2.x, p2.y};
    if (!CutLineToClipBox(line)) {
        return;
    }
    MapSurface->DrawWideLine(&line, width, EcamDarkGrey);
    char ident[11];
    Bounded(ident, point.Ident, sizeof(point.Ident));
    Text(p1.x + 5, p1.y + 8, ident, point.Index == 0 ? EcamWhite : EcamGreen);
}

void DisplayMap::DrawDescentSymbol(int32_t x, int32_t y, plat::Colour colour)
{
    const LineRecord lines[] = {
        {x, y, x + 20, y}, {x + 20, y, x + 35, y + 15}, {x + 35, y + 15, x + 32, y + 8}, {x + 35, y + 15, x + 30, y + 13},
    };
    if (!IsBoxInClipBox(plat::Rect{x, y, x + 35, y + 15})) {
        return;
    }
    for (const LineRecord& line : lines) {
        MapSurface->DrawLine(&line, 2, colour);
    }
}

void DisplayMap::DrawClimbSymbol(int32_t x, int32_t y, plat::Colour colour)
{
    const int32_t mx = x + ScaleValue(30);
    const int32_t my = y - ScaleValue(25);
    const int32_t ex = mx + ScaleValue(20);
    if (!IsBoxInClipBox(plat::Rect{x, my - 3, ex, y})) {
        return;
    }
    const LineRecord lines[] = {{x, y, mx, my}, {mx, my, ex, my}, {ex, my, ex - 5, my - 3}, {ex, my, ex - 5, my + 3}};
    for (const LineRecord& line : lines) {
        MapSurface->DrawLine(&line, 2, colour);
    }
}

void DisplayMap::DrawSpeedChange(const RoutePointRecord& point)
{
    if (point.Index == 0) {
        return;
    }
    plat::Point p;
    GeoToScreen(point.Latitude, point.Longitude, p);
    const plat::Rect dot{p.x - 4, p.y - 4, p.x + 4, p.y + 4};
    MapSurface->DrawFilledEllipse(&dot, IsTemporary(point.Kind) ? EcamAmber : EcamMagenta);
}

void DisplayMap::DrawDecelPoint(const RoutePointRecord& point)
{
    if (point.Index == 0) {
        return;
    }
    plat::Point p;
    GeoToScreen(TurnStartLatitude, TurnStartLongitude, p);
    const plat::Colour colour = HsiSharedState::Instance().DecelColour != 0 ? EcamMagenta : EcamWhite;
    if (!IsSymbolInClipBox(p.x, p.y, ScaleValue(18))) {
        return;
    }
    MapSurface->DrawCircle(p.x, p.y, ScaleValue(18), 1, colour);
    Text(p.x - ScaleValue(8), p.y - ScaleValue(12), "D", colour);
}

plat::Colour DisplayMap::ConstraintColour(const char* text, char* copy, int32_t size)
{
    SafeCopy(copy, text, size);
    char first = 0;
    plat::Colour colour = EcamMagenta;
    const auto has = [text](char code) { return strchr(text, code) != nullptr; };
    if (has('!')) { first = ' '; colour = EcamWhite; }
    if (has('^')) { first = '+'; colour = EcamWhite; }
    if (has('&')) { first = '-'; colour = EcamWhite; }
    if (colour != EcamWhite) {
        if (has(';')) { first = ' '; colour = EcamAmber; }
        if (has(':')) { first = '+'; colour = EcamAmber; }
        if (has('~')) { first = '-'; colour = EcamAmber; }
    }
    if (first != 0 && copy[0] != '\0') {
        copy[0] = first;
    }
    return colour;
}

void DisplayMap::DrawConstraints()
{
    if (MapSurface == nullptr) {
        return;
    }
    const int32_t count = GetNumberOfRoutePoints();
    RoutePointRecord point;
    for (int32_t i = 1; i < count; ++i) {
        if (!GetRoutePoint(i, point) ||
            IsOneOf(point.Kind, {1, 3, 4, 5, 7, 9, 10, 11, 12, 15, 18, 19, 21, 27, 31, 32, 33, 35, 36, 37})) {
            continue;
        }
        const int32_t x = ScaleValue(5);
        int32_t y = ScaleValue(38);
        plat::Point p;
        GeoToScreen(point.LabelLatitude, point.LabelLongitude, p);
        plat::Colour last = kNoColour;
        const auto draw = [&](const char* text) {
            char copy[12];
            last = ConstraintColour(text, copy, sizeof(copy));
            Text(p.x + x, p.y + y, copy, last);
            y += 14;
        };
        char altitude[9];
        Bounded(altitude, point.Altitude, sizeof(point.Altitude));
        if (altitude[0] != '\0') {
            draw(altitude);
        }
        char marked[8];
        Bounded(marked, point.Text, sizeof(point.Text));
        if (strlen(marked) >= 2 && marked[0] != '#') {
            draw(marked + 1);
        }
        char speed[9];
        Bounded(speed, point.Speed, sizeof(point.Speed));
        if (speed[0] != '\0') {
            char coded[9];
            last = ConstraintColour(speed, coded, sizeof(coded));
            char text[8];
            SafeSprintf(text, sizeof(text), "%s KT", coded);
            Text(p.x + x, p.y + y, text, last);
            y += 14;
        }
        if (last != kNoColour && IsSymbolInClipBox(p.x, p.y, ScaleValue(16))) {
            MapSurface->DrawCircle(p.x, p.y, ScaleValue(16), 1, last);
        }
    }
}

void DisplayMap::DrawCrossTrackError()
{
    if (MapSurface == nullptr) {
        return;
    }
    const double xtk = GetCrossTrackError();
    // The text holds two whole digits: a cross-track error that is no number or 100 NM or more
    // draws none.
    if (!HostValue::InRange(xtk, -kLargestCrossTrackNm, kLargestCrossTrackNm)) {
        return;
    }
    const double size = std::fabs(xtk);
    const int32_t y = CentreY + CrossTrackY;
    const int32_t x = xtk > 0.0 ? CentreX + CrossTrackX : CentreX - CrossTrackX;
    char text[16];
    if (GetApproachType() == 3 && GetCrossTrackForm() == 0) {
        SafeSprintf(text, sizeof(text), size >= 0.2 ? "%3.1f" : "%3.2f", size);
        Text(x, y, text, EcamGreen);
        return;
    }
    if (xtk > 0.1 || xtk < -0.1) {
        SafeSprintf(text, sizeof(text), "%3.1f", size);
        Text(x, y, text, size <= 2.0 ? EcamGreen : EcamYellow);
    }
}

void DisplayMap::DrawAltitudeArc()
{
    const float latitude = GetLevelPointLatitude();
    const float longitude = GetLevelPointLongitude();
    if (MapSurface == nullptr || !(latitude <= 90.0f) || !(longitude <= 180.0f)) {
        return;
    }
    plat::Point p;
    GeoToScreen(latitude, longitude, p);
    if (!IsPointInClipBox(p.x, p.y)) {
        return;
    }
    const int32_t half = AltitudeArcHalfWidth;
    const int32_t height = AltitudeArcHeight;
    const plat::Rect box{CentreX - half, p.y, CentreX + half, p.y + height};
    plat::Point start;
    plat::Point end;
    BaseDisplay::PolarToXY(&start, height, 120.0 * kRadiansPerDegree);
    BaseDisplay::PolarToXY(&end, height, -120.0 * kRadiansPerDegree);
    const int32_t cy = p.y + height / 2;
    start = plat::Point{CentreX + start.x, cy + start.y};
    end = plat::Point{CentreX + end.x, cy + end.y};
    MapSurface->DrawArc(&box, &start, &end, GetThinLineWidth(), EcamGreen);
}

void DisplayMap::DrawInterceptPoint()
{
    const float latitude = GetInterceptLatitude();
    const float longitude = GetInterceptLongitude();
    if (MapSurface == nullptr || !(latitude <= 90.0f) || !(longitude <= 180.0f)) {
        return;
    }
    plat::Point p;
    GeoToScreen(latitude, longitude, p);
    if (IsPointInClipBox(p.x, p.y) && IsLateralManaged()) {
        Intercept.Draw(p.x, p.y, IsInterceptActive() ? EcamBlue : EcamWhite);
    }
}

void DisplayMap::DrawLevelOffSymbol()
{
    const uint32_t kind = GetLevelOffKind();
    if (MapSurface == nullptr || (kind != 0 && kind != 1)) {
        return;
    }
    plat::Point p;
    GeoToScreen(GetLevelOffLatitude(), GetLevelOffLongitude(), p);
    const int32_t x = p.x;
    const int32_t y = p.y;
    const int32_t rise = kind == 0 ? 10 : -10;
    if (!IsBoxInClipBox(plat::Rect{x - 30, y - 10, x, y + 10})) {
        return;
    }
    const LineRecord lines[] = {{x, y, x - 15, y}, {x - 30, y + rise, x - 15, y}, {x, y, x - 3, y - 3}, {x, y, x - 3, y + 3}};
    for (const LineRecord& line : lines) {
        MapSurface->DrawLine(&line, 2, EcamBlue);
    }
}
