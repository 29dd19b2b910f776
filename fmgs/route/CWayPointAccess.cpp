// Identity, position, offset, leg distances and the turn points of the waypoint.
#include "fmgs/route/CWayPoint.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kCWayPointAccessFeetPerMetre = 3.280839895;
constexpr double kMaxFlightLevelAlt = 22000.0;  // m
constexpr double kMinTurnDistance = 250.0;      // m
constexpr double kMaxTurnDistance = 1000000.0;  // m
} // namespace

void CWayPoint::SetName(const char* text)
{
    SafeCopy(Nav.ident, text != nullptr ? text : "", kIdentSize);
    SafeCopy(OrigIdent, Nav.ident, kIdentSize);
}

void CWayPoint::SetLat(double v)
{
    Nav.lat = v;
    Nav.orig_lat = v;
}

void CWayPoint::SetLong(double v)
{
    Nav.lon = v;
    Nav.orig_lon = v;
}

void CWayPoint::SetAirway(const char* text)
{
    SafeCopy(Nav.airway, text != nullptr ? text : "", sizeof(Nav.airway));
}

void CWayPoint::SetCourse(double radians)
{
    Nav.course = radians * kDegreesPerRadian;
}

void CWayPoint::SetCourseReference()
{
    CourseRef = Nav.course;
    CourseRefKept = 1;
}

double CWayPoint::GetCourse() const
{
    return IsHold() ? static_cast<double>(Hold.GetInboundCourseInt()) : Nav.course;
}

double CWayPoint::GetMagCourse() const
{
    return Normalise360(Nav.course - MagVar);
}

void CWayPoint::SetEta(int32_t seconds)
{
    Nav.eta = seconds;
    FormatEtaText(Nav.eta_text, seconds);
}

void CWayPoint::SetPredAlt(double alt)
{
    if (!IsAccelDecelKind(Nav.type)) {
        PredAlt = alt;
    }
}

void CWayPoint::SetAccelDecelAlt(double alt)
{
    if (IsAccelDecelKind(Nav.type)) {
        PredAlt = alt;
    }
}

void CWayPoint::SetFlightLevel(double alt)
{
    Nav.fl_alt = Limit(0.0, alt, kMaxFlightLevelAlt);
    Nav.alt_int = plat::SaturateToInt((Nav.fl_alt + 0.5) * kCWayPointAccessFeetPerMetre) / 100;
}

int32_t CWayPoint::GetTgtAltFeet()
{
    Nav.alt_int = plat::SaturateToInt(Nav.tgt_alt * kCWayPointAccessFeetPerMetre + 0.5);
    return Nav.alt_int;
}

double CWayPoint::GetFullDistToNext() const
{
    return FullDistToNext >= 1.0 ? FullDistToNext : Nav.dist_to_next;
}

void CWayPoint::SaveFullDistToNext()
{
    if (IsFrom == 0) {
        FullDistToNext = Nav.dist_to_next;
    }
}

void CWayPoint::SetTurnDistance(double d)
{
    Nav.turn_distance = Limit(kMinTurnDistance, d, kMaxTurnDistance);
    LegStraightEnd = Nav.dist_to_next - Nav.turn_distance;
}

double CWayPoint::ClampLegDistance(double d) const
{
    return Limit(LegStraightStart, d, LegStraightEnd);
}

double CWayPoint::ClampToLegWindow(double d) const
{
    return Limit(LegWindowStart, d, LegWindowEnd);
}

void CWayPoint::SetLegWindow(double a, double b)
{
    const double leg = Nav.dist_from_prev;
    if (a > b) {
        LegWindowStart = 0.0;
        LegWindowEnd = leg;
        return;
    }
    LegWindowStart = leg - Limit(0.0, b, leg);
    LegWindowEnd = leg - Limit(0.0, a, leg);
}

void CWayPoint::SetLegStartPoint(const GeoPosition& p)
{
    Nav.leg_start_lon = p.Longitude;
    Nav.leg_start_lat = p.Latitude;
}

void CWayPoint::SetTurnCentre(const GeoPosition& p)
{
    Nav.turn_centre_lon = p.Longitude;
    Nav.turn_centre_lat = p.Latitude;
}

void CWayPoint::SetTurnExitPoint(const GeoPosition& p)
{
    Nav.turn_exit_lon = p.Longitude;
    Nav.turn_exit_lat = p.Latitude;
}

void CWayPoint::GetLegStart(GeoPosition& out) const
{
    out.Longitude = Nav.leg_start_lon;
    out.Latitude = Nav.leg_start_lat;
}

void CWayPoint::GetTurnCentre(GeoPosition& out) const
{
    out.Longitude = Nav.turn_centre_lon;
    out.Latitude = Nav.turn_centre_lat;
}

void CWayPoint::GetTurnExit(GeoPosition& out) const
{
    out.Longitude = Nav.turn_exit_lon;
    out.Latitude = Nav.turn_exit_lat;
}

void CWayPoint::SetTurnRadius(double radius, uint8_t right)
{
    Nav.turn_radius = radius;
    Nav.turn_right = right;
}

void CWayPoint::ClearTurnPoints()
{
    Nav.turn_centre_lon = kNoTurnCentre;
    Nav.turn_centre_lat = kNoTurnCentre;
    Nav.turn_radius = 0.0;
}

bool CWayPoint::IsLegTurnGiven()
{
    // Only the tail of a kind that carries nothing else takes the flag: in a hold or runway tail
    // the byte is part of the first hold point or runway value.
    if (!IsHold() && Nav.type != RUNWAY_WAYPOINT && Nav.type != END_RWY_WAYPOINT) {
        Nav.tail.LegTurnGiven = LegTurnGiven;
    }
    return LegTurnGiven != 0;
}

void CWayPoint::SetOriginPosition(double lat, double lon)
{
    Nav.lat = Nav.orig_lat = lat;
    Nav.lon = Nav.orig_lon = lon;
    IsFrom = 1;
    SafeCopy(Nav.ident, "ORG", kIdentSize);
}

void CWayPoint::SetOffsetPosition(const GeoPosition& p)
{
    Nav.lat = p.Latitude;
    Nav.lon = p.Longitude;
    Nav.offset = 1;
}

void CWayPoint::SetUnoffsetPosition(const GeoPosition& p)
{
    Nav.orig_lat = p.Latitude;
    Nav.orig_lon = p.Longitude;
    Nav.offset = 1;
}

void CWayPoint::ClearOffset()
{
    Nav.lat = Nav.orig_lat;
    Nav.lon = Nav.orig_lon;
    Nav.offset = 0;
}

bool CWayPoint::TakeOffsetChanged()
{
    const bool changed = OffsetChanged != 0;
    OffsetChanged = 0;
    return changed;
}
