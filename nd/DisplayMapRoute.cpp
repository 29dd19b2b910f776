#include "nd/DisplayMap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/TextFunctions.h"

#include <cmath>
#include <cstring>

namespace {
constexpr uint32_t kSid = 0;
constexpr uint32_t kHold = 1;
constexpr uint32_t kStar = 2;
constexpr uint32_t kDisc = 4;
constexpr uint32_t kRouteEnd = 7;
constexpr uint32_t kRunway = 8;
constexpr uint32_t kRunwayEnd = 10;
constexpr uint32_t kIls = 15;
constexpr uint32_t kTemporaryHold = 18;
constexpr uint32_t kDoubleHold = 19;
constexpr uint32_t kAlternate = 26;
constexpr uint32_t kAlternateOrigin = 27;
constexpr uint32_t kAlternateRoute = 30;
constexpr uint32_t kSecondaryPseudo = 39;
constexpr uint32_t kSecondaryRunway = 40;
constexpr uint32_t kTemporaryAlternate = 46;
constexpr uint32_t kTemporaryDestination = 47;
constexpr double kDuplicateDegrees = 0.02;

double LegDouble(const RoutePointRecord& point, int offset)
{
    double value;
    memcpy(&value, point.LegData + (offset - 104), sizeof(value));
    return value;
}

// The ident as a terminated text.
void IdentOf(const RoutePointRecord& point, char out[11])
{
    memcpy(out, point.Ident, sizeof(point.Ident));
    out[10] = '\0';
}

bool HasProcedureLeg(const RoutePointRecord& point)
{
    uint32_t mark;
    memcpy(&mark, point.LegData, sizeof(mark));
    return (point.Kind == kSid || point.Kind == kStar) && mark != 0;
}
} // namespace

MapFromState& DisplayMap::FromState()
{
    static MapFromState state;
    return state;
}

void DisplayMap::ResetFromPoints()
{
    MapFromState& from = FromState();
    from = MapFromState{};
    from.Saved.UniqueId = kNoFromPoint;
    from.Saved.Latitude = -99.9f;
    from.Previous = from.Saved;
}

bool DisplayMap::IsValidLatitude(double value) { return value != 0.0 && value >= -89.999 && value <= 89.999; }

bool DisplayMap::IsValidLongitude(double value) { return value != 0.0 && value >= -189.999 && value <= 189.999; }

bool DisplayMap::IsTemporary(uint32_t kind)
{
    return kind == 9 || kind == 11 || kind == 12 || kind == kTemporaryHold || kind == kTemporaryAlternate;
}

bool DisplayMap::IsAlternate(uint32_t kind)
{
    return kind == kAlternate || kind == kAlternateOrigin || kind == kAlternateRoute || kind == 42 || kind == 43;
}

bool DisplayMap::IsUndrawable(const RoutePointRecord& point)
{
    if (point.Kind == kDisc || point.Kind == kRouteEnd || point.Kind == kSecondaryRunway) {
        return true;
    }
    const bool atOrigin = std::fabs(point.Latitude) < 1e-7 && std::fabs(point.Longitude) < 1e-7;
    return atOrigin || point.Latitude > 87.0f;
}

bool DisplayMap::IsSecondaryDuplicate(const RoutePointRecord& point) const
{
    if (!IsSecondary(point.Kind)) {
        return false;
    }
    char ident[11];
    IdentOf(point, ident);
    const int32_t count = GetNumberOfRoutePoints();
    RoutePointRecord other;
    for (int32_t i = 0; i < count; ++i) {
        if (!GetRoutePoint(i, other) || IsSecondary(other.Kind)) {
            continue;
        }
        char otherIdent[11];
        IdentOf(other, otherIdent);
        if (IsEqualIgnoringSpaces(ident, otherIdent) &&
            std::fabs(static_cast<double>(other.LabelLatitude) - point.LabelLatitude) <= kDuplicateDegrees &&
            std::fabs(static_cast<double>(other.LabelLongitude) - point.LabelLongitude) <= kDuplicateDegrees) {
            return true;
        }
    }
    return false;
}

void DisplayMap::UpdateFromPoint(double latitude, double longitude)
{
    MapFromState& from = FromState();
    RoutePointRecord first;
    if (GetRoutePoint(0, first)) {
        if (first.UniqueId != from.Saved.UniqueId && from.Saved.UniqueId != kNoFromPoint) {
            from.Previous = from.Saved;
        }
        from.Saved = first;
    }
    if (IsDirectTo()) {
        from.Latitude = static_cast<float>(latitude);
        from.Longitude = static_cast<float>(longitude);
        from.Previous.TurnRadius = 0.0f;
        from.Saved.Latitude = static_cast<float>(latitude);
        from.Saved.Longitude = static_cast<float>(longitude);
    }
    // The position given, which is the ROSE NAV map's centre whenever that page is drawn: the
    // first leg then shows on every map from the first valid position on.
    if (!IsValidLatitude(from.Latitude) || !IsValidLongitude(from.Longitude)) {
        from.Latitude = static_cast<float>(latitude);
        from.Longitude = static_cast<float>(longitude);
    }
}

int32_t DisplayMap::FindEndIndex(int32_t count) const
{
    RoutePointRecord point;
    bool beyondSid = false;
    for (int32_t i = 0; i < count; ++i) {
        if (GetRoutePoint(i, point) && point.Kind != kSid && !IsSecondary(point.Kind)) {
            beyondSid = true;
            break;
        }
    }
    if (!beyondSid) {
        return 0;
    }
    for (int32_t i = count - 1; i >= 1; --i) {
        if (GetRoutePoint(i, point) && point.Kind == kRouteEnd) {
            return i;
        }
    }
    return count;
}

void DisplayMap::DrawRoute()
{
    const int32_t count = GetNumberOfRoutePoints();
    if (count < 1 || MapSurface == nullptr) {
        return;
    }
    TemporaryAlternate = 0;
    RoutePointRecord point;
    for (int32_t i = 0; i < count; ++i) {
        if (GetRoutePoint(i, point) && (point.Kind == kTemporaryAlternate || point.Kind == kTemporaryDestination)) {
            TemporaryAlternate = 1;
        }
    }
    const int32_t end = FindEndIndex(count);
    DrawFirstLeg();
    DrawLegs(count);
    DrawTurnArcs(0, count);
    DrawWaypoints(count);
    DrawFinalApproachLine();
    if (TemporaryAlternate == 0) {
        DrawAlternateRoute(end, count);
    }
}

void DisplayMap::DrawActiveLeg(LineRecord line, plat::Colour colour)
{
    if (!CutLineToClipBox(line)) {
        return;
    }
    if (IsLateralManaged()) {
        MapSurface->DrawLine(&line, 2, colour);
    } else {
        MapSurface->DrawDashedLine(&line, 1, colour);
    }
}

void DisplayMap::DrawSolidLeg(LineRecord line, plat::Colour colour)
{
    if (CutLineToClipBox(line)) {
        MapSurface->DrawLine(&line, 2, colour);
    }
}

void DisplayMap::DrawLegLine(const RoutePointRecord& point, LineRecord line)
{
    const uint32_t kind = point.Kind;
    if (IsTemporary(kind) || kind == kTemporaryDestination) {
        if (CutLineToClipBox(line)) {
            MapSurface->DrawDashedLine(&line, 1, EcamAmber);
        }
    } else if (kind == kAlternate || kind == kAlternateOrigin || kind == kAlternateRoute) {
        if (TemporaryAlternate == 0 && CutLineToClipBox(line)) {
            MapSurface->DrawDashedLine(&line, 1, EcamBlue);
        }
    } else if (kind >= 35 && kind <= kSecondaryPseudo) {
        if (IsSecondaryShown()) {
            DrawActiveLeg(line, EcamWhite);
        }
    } else if (kind == 42 || kind == 43) {
        DrawSolidLeg(line, EcamBlue);
    } else {
        DrawActiveLeg(line, EcamGreen);
    }
}

void DisplayMap::Leg(const plat::Point& from, const plat::Point& to, const RoutePointRecord& point)
{
    DrawLegLine(point, LineRecord{from.x, from.y, to.x, to.y});
}

void DisplayMap::DrawFirstLeg()
{
    RoutePointRecord first;
    if (!GetRoutePoint(0, first)) {
        return;
    }
    // The active leg starts at the FROM waypoint, the saved FROM point (during a direct-to at the
    // position given then). The FROM position of the first frame only stands in while no FROM point
    // is known: kept for the whole flight, it drew the active leg from where the map first saw the
    // aircraft to the TO waypoint after every sequencing.
    const MapFromState& from = FromState();
    double startLatitude = from.Latitude;
    double startLongitude = from.Longitude;
    if (from.Saved.UniqueId != kNoFromPoint && IsValidLatitude(from.Saved.Latitude) &&
        IsValidLongitude(from.Saved.Longitude)) {
        startLatitude = from.Saved.Latitude;
        startLongitude = from.Saved.Longitude;
    }
    if (first.Kind == kRunway) {
        startLatitude = LegDouble(first, 128);
        startLongitude = LegDouble(first, 120);
    }
    if (!IsValidLatitude(startLatitude) || !IsValidLongitude(startLongitude)) {
        return;
    }
    plat::Point a;
    GeoToScreen(startLatitude, startLongitude, a);
    double endLatitude = first.TurnStartLatitude;
    double endLongitude = first.TurnStartLongitude;
    if (first.Kind == kRunwayEnd) {
        endLatitude = LegDouble(first, 112);
        endLongitude = LegDouble(first, 104);
    }
    if (!IsValidLatitude(endLatitude) || !IsValidLongitude(endLongitude)) {
        return;
    }
    plat::Point b;
    GeoToScreen(endLatitude, endLongitude, b);
    DrawActiveLeg(LineRecord{a.x, a.y, b.x, b.y}, EcamGreen);
}

void DisplayMap::DrawLegs(int32_t count)
{
    plat::Point legEnd{0, 0};
    PreviousUndrawable = 0;
    RoutePointRecord point;
    RoutePointRecord next;
    for (int32_t i = 0; i + 1 < count; ++i) {
        if (!GetRoutePoint(i, point)) {
            continue;
        }
        if (point.Kind == kSecondaryPseudo) {
            GeoToScreen(point.TurnEndLatitude, point.TurnEndLongitude, legEnd);
            continue;
        }
        const bool undrawable = IsUndrawable(point);
        const bool nextDrawable = !(GetRoutePoint(i + 1, next) && IsUndrawable(next));
        if (!undrawable) {
            plat::Point path;
            GeoToScreen(point.Latitude, point.Longitude, path);
            const plat::Point start = PreviousUndrawable != 0 ? path : legEnd;
            if (IsValidLatitude(point.TurnStartLatitude) && IsValidLongitude(point.TurnStartLongitude)) {
                plat::Point target = path;
                if (nextDrawable) {
                    GeoToScreen(point.TurnStartLatitude, point.TurnStartLongitude, target);
                }
                if (HasProcedureLeg(point)) {
                    legEnd = path;
                } else {
                    GeoToScreen(point.TurnEndLatitude, point.TurnEndLongitude, legEnd);
                }
                const bool hold = point.Kind == kHold || point.Kind == kTemporaryHold || point.Kind == kDoubleHold;
                if (i > 0 && !hold && !IsSecondaryDuplicate(point)) {
                    Leg(start, target, point);
                }
            }
        }
        PreviousUndrawable = undrawable ? 1 : 0;
    }
}

void DisplayMap::DrawFinalApproachLine()
{
    RoutePointRecord runwayEnd;
    RoutePointRecord ils;
    if (!FindRoutePointByKind(kRunwayEnd, runwayEnd) || !FindRoutePointByKind(kIls, ils)) {
        return;
    }
    plat::Point a;
    plat::Point b;
    GeoToScreen(ils.Latitude, ils.Longitude, a);
    GeoToScreen(runwayEnd.Latitude, runwayEnd.Longitude, b);
    DrawActiveLeg(LineRecord{a.x, a.y, b.x, b.y}, IsSecondary(ils.Kind) ? EcamWhite : EcamGreen);
}

void DisplayMap::DrawAlternateRoute(int32_t from, int32_t count)
{
    bool originSeen = false;
    bool havePrevious = false;
    plat::Point previous{0, 0};
    RoutePointRecord point;
    for (int32_t i = from; i < count; ++i) {
        if (!GetRoutePoint(i, point)) {
            continue;
        }
        const uint32_t kind = point.Kind;
        const bool labelled = kind == kAlternate || kind == kAlternateRoute || kind == kTemporaryAlternate;
        if (!labelled && kind != kAlternateOrigin) {
            continue;
        }
        plat::Point path;
        GeoToScreen(point.Latitude, point.Longitude, path);
        if (labelled) {
            plat::Point label;
            GeoToScreen(point.LabelLatitude, point.LabelLongitude, label);
            char ident[11];
            IdentOf(point, ident);
            DrawDiamondLabel(ident, EcamBlue, label.x, label.y);
        }
        if (originSeen && havePrevious) {
            Leg(previous, path, point);
        }
        if (kind == kAlternateOrigin) {
            originSeen = true;
        }
        previous = path;
        havePrevious = true;
    }
}
