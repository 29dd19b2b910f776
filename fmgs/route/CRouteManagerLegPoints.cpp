// Points the route manager places forward along a leg. The leg's stored course is its course on
// arrival at its end, so a point placed from the leg's start goes along the course at the start
// instead; both the course and the position are worked on the sphere of GreatCircleDistance, so a
// point placed at a distance measures that distance back.
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/GreatCircle.h"

#include <cmath>

namespace {
constexpr double kLegPointDegrees = 0.017453292519943295;  // radians per degree
constexpr double kLegPointMinimumLength = 1.0;             // m

double LegPointCourse(const GeoPoint& from, const GeoPoint& to)
{
    const double lat1 = from.Latitude * kLegPointDegrees;
    const double lat2 = to.Latitude * kLegPointDegrees;
    const double dLon = (to.Longitude - from.Longitude) * kLegPointDegrees;
    const double y = std::sin(dLon) * std::cos(lat2);
    const double x = std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon);
    const double course = std::atan2(y, x) / kLegPointDegrees;
    return course < 0.0 ? course + 360.0 : course;
}
} // namespace

double CRouteManager::CourseAtLegStart(const GeoPoint& from, const GeoPoint& to)
{
    return LegPointCourse(from, to);
}

bool CRouteManager::PointOnCourse(const GeoPoint& from, double course, double distance, GeoPoint& out)
{
    if (!(std::fabs(from.Latitude) <= 90.0) || !(std::fabs(from.Longitude) <= 180.0) || !std::isfinite(course) ||
        !std::isfinite(distance)) {
        return false;
    }
    const double d = distance / kEarthRadius;
    const double lat1 = from.Latitude * kLegPointDegrees;
    const double lon1 = from.Longitude * kLegPointDegrees;
    const double c = course * kLegPointDegrees;
    const double lat2 = std::asin(std::fmax(-1.0, std::fmin(1.0, std::sin(lat1) * std::cos(d) +
                                                                  std::cos(lat1) * std::sin(d) * std::cos(c))));
    const double lon2 = lon1 + std::atan2(std::sin(c) * std::sin(d) * std::cos(lat1),
                                          std::cos(d) - std::sin(lat1) * std::sin(lat2));
    double longitude = lon2 / kLegPointDegrees;
    longitude = std::remainder(longitude, 360.0);
    out = GeoPoint{longitude, lat2 / kLegPointDegrees};
    return std::isfinite(out.Latitude) && std::isfinite(out.Longitude);
}

bool CRouteManager::PlaceAlongLeg(int32_t slot, const GeoPoint& from, double distance, GeoPoint& out) const
{
    const CWayPoint* const start = slot >= 0 && slot < kMaxWayPoints ? Slots[slot] : nullptr;
    const CWayPoint* const end = slot >= 0 && slot < kLastSlot ? Slots[slot + 1] : nullptr;
    if (start == nullptr) {
        return false;
    }
    // A leg of no length has no course of its own: the stored one is taken.
    const GeoPoint to = end != nullptr ? GeoPoint{end->GetLong(), end->GetLat()} : from;
    const double course = GreatCircleDistance(from, to) >= kLegPointMinimumLength ? LegPointCourse(from, to)
                                                                                   : start->GetCourse();
    return PointOnCourse(from, course, distance, out);
}
