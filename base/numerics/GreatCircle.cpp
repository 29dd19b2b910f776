#include "base/numerics/GreatCircle.h"

#include "base/numerics/Angle.h"
#include "base/numerics/AngleConstants.h"
#include "base/numerics/AngleNormalisation.h"
#include "base/text/CRevisionGroup.h"
#include "base/numerics/Limit.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kRevisions[] = {
    "%z% NavFcns QX3105  NavGeogFcns.cpp $Revision: 1.21 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

// Coordinates closer than this count as the same position for GreatCircleDistance.
constexpr double kSamePosition = 1e-7;
constexpr double kEquatorialCircumference = 40075016.68557849;

double CentralAngle(double lon1, double lat1, double lon2, double lat2)
{
    const double la1 = lat1 * kDegreesToRadians;
    const double la2 = lat2 * kDegreesToRadians;
    const double lo1 = lon1 * kDegreesToRadians;
    const double lo2 = lon2 * kDegreesToRadians;
    const double c = cos(la1) * cos(la2) * (cos(lo1) * cos(lo2) + sin(lo1) * sin(lo2)) + sin(la1) * sin(la2);
    // Rounding can push the cosine of a near-zero angle just above 1.
    return acos(Limit(-1.0, c, 1.0));
}

} // namespace

void RegisterNavFcnsRevision()
{
    g_revisions.Register();
}

double GreatCircleAngle(const GeoPosition& p1, const GeoPosition& p2)
{
    return CentralAngle(p1.Longitude, p1.Latitude, p2.Longitude, p2.Latitude);
}

double GreatCircleAngle(const GeoPoint& p1, const GeoPoint& p2)
{
    return CentralAngle(p1.Longitude, p1.Latitude, p2.Longitude, p2.Latitude);
}

double GreatCircleDistance(const GeoPosition& p1, const GeoPosition& p2)
{
    if (fabs(p1.Latitude - p2.Latitude) < kSamePosition && fabs(p1.Longitude - p2.Longitude) < kSamePosition) {
        return 0.0;
    }
    return kEarthRadius * GreatCircleAngle(p1, p2);
}

double GreatCircleDistance(const GeoPoint& p1, const GeoPoint& p2)
{
    return kEarthRadius * GreatCircleAngle(p1, p2);
}

double InitialCourse(const GeoPosition& p1, const GeoPosition& p2, int)
{
    const double lat1 = p1.Latitude * kDegreesToRadians;
    const double lat2 = p2.Latitude * kDegreesToRadians;
    const double dlon = (p2.Longitude - p1.Longitude) * kDegreesToRadians;
    const double y = sin(dlon) * cos(lat1);
    const double x = sin(lat1) * cos(lat2) - cos(lat1) * sin(lat2) * cos(dlon);
    // pi minus the course from p2 back to p1 is the course on arrival at p2.
    const double a = x == 0.0 && y == 0.0 ? kHalfPi : atan2(y, x);
    const double course = kPi - a;
    return course >= kTwoPi ? course - kTwoPi : course;
}

double GreatCircleCourse(const GeoPosition& p1, const GeoPosition& p2)
{
    return InitialCourse(p1, p2, 1);
}

double GreatCircleCourse(const GeoPoint& p1, const GeoPoint& p2)
{
    return InitialCourse(ToGeoPosition(p1), ToGeoPosition(p2), 1);
}

bool PositionFromCourseAndDistance(const GeoPosition& from, double course, double distance, GeoPoint& out)
{
    // Written as negated ranges so that NaN is refused too.
    if (!(from.Latitude >= -90.0 && from.Latitude <= 90.0) || !(from.Longitude >= -180.0 && from.Longitude <= 180.0) ||
        !(course >= 0.0 && course <= 360.0)) {
        return false;
    }
    const double d = distance / kMetresPerNauticalMile * kRadiansPerMinuteOfArc;
    const double lat1 = from.Latitude * kDegreesToRadians;
    const double lon1 = from.Longitude * kDegreesToRadians;
    const double c = course * kDegreesToRadians;
    const double lat2 = asin(Limit(-1.0, sin(lat1) * cos(d) + cos(c) * sin(d) * cos(lat1), 1.0));
    const double y = cos(lat1) * sin(d) * sin(c);
    const double x = cos(d) - sin(lat1) * sin(lat2);
    // The two-argument arctangent keeps the quadrant of a leg whose longitude change passes
    // 90 degrees.
    double lon2 = lon1 + atan2(y, x);
    if (lon2 > kPi) {
        lon2 -= kTwoPi;
    } else if (lon2 < -kPi) {
        lon2 += kTwoPi;
    }
    out = GeoPoint{lon2 * kRadiansToDegrees, lat2 * kRadiansToDegrees};
    return true;
}

bool PositionFromCourseAndDistance(const GeoPoint& from, double course, double distance, GeoPoint& out)
{
    return PositionFromCourseAndDistance(ToGeoPosition(from), course, distance, out);
}

bool IsWithinBox(const GeoPoint& a, const GeoPoint& b, const GeoPoint& p)
{
    return std::min(a.Latitude, b.Latitude) < p.Latitude && p.Latitude < std::max(a.Latitude, b.Latitude) &&
           std::min(a.Longitude, b.Longitude) < p.Longitude && p.Longitude < std::max(a.Longitude, b.Longitude);
}

void AbeamPosition(AbeamRecord& r)
{
    constexpr double kMaxAngle = 89.0; // degrees between the leg and the line to the point
    const GeoPosition from = ToGeoPosition(r.From);
    const double cAB = InitialCourse(from, ToGeoPosition(r.To), 1);
    const double cAC = InitialCourse(from, ToGeoPosition(r.Point), 1);
    const double dAC = GreatCircleDistance(from, ToGeoPosition(r.Point));
    const double angle = (std::max(cAB, cAC) - std::min(cAB, cAC)) * kRadiansToDegrees;
    r.Abeam = GeoPoint{kNoAbeam, kNoAbeam};
    if (angle > kMaxAngle) {
        return;
    }
    const double along = cos(angle * kDegreesToRadians) * dAC;
    GeoPoint p{};
    if (PositionFromCourseAndDistance(from, cAB * kRadiansToDegrees, along, p) && IsWithinBox(r.From, r.To, p)) {
        r.Abeam = p;
    }
}

bool RadialIntersection(IntersectionRecord& r)
{
    const double c1 = NormaliseAngle180(r.Course1);
    const double c2 = NormaliseAngle180(r.Course2);
    const double b = GreatCircleCourse(r.Position1, r.Position2);
    Angle angleA;
    angleA.SetRadians(b - c1 * kDegreesToRadians);
    double back = b - kPi;
    if (back < 0.0) {
        back += kTwoPi;
    }
    Angle angleB;
    angleB.SetRadians(c2 * kDegreesToRadians - back);
    if (angleB.GetDegrees() > 90.0) {
        return false;
    }
    const double baseline = GreatCircleDistance(r.Position1, r.Position2);
    if (angleB.GetTangent() == 0.0) {
        return false;
    }
    const double k = angleA.GetTangent() / angleB.GetTangent();
    if (k == -1.0) {
        return false;
    }
    const double h = angleA.GetTangent() * baseline / (1.0 + k); // height above the baseline
    const double d1 = h / angleA.GetSine();
    const double d2 = h / angleB.GetSine();
    // A leg that cannot be flown leaves its point at its station.
    GeoPoint q1{r.Position1.Longitude, r.Position1.Latitude};
    GeoPoint q2{r.Position2.Longitude, r.Position2.Latitude};
    const bool ok = PositionFromCourseAndDistance(r.Position1, r.Course1, d1, q1);
    PositionFromCourseAndDistance(r.Position2, r.Course2, d2, q2);
    r.Intersection.Longitude = q1.Longitude;
    r.Intersection.Latitude = q1.Latitude;
    r.Mismatch = GreatCircleDistance(q1, q2);
    return ok;
}

bool IsAbeam(const IntersectionRecord& r)
{
    const double heading = r.Course2;
    const double tolerance = r.Course1;
    const double c = NormaliseAngle180(GreatCircleCourse(r.Position1, r.Position2) * kRadiansToDegrees);
    const double h1 = NormaliseAngle180(heading + 90.0);
    const double h2 = NormaliseAngle180(h1 + 180.0);
    return fabs(c - h1) < tolerance || fabs(c - h2) < tolerance;
}

void ResolveComponents(ComponentRecord& r)
{
    const double d = NormaliseAngle180(NormaliseAngle180(r.Angle2) - NormaliseAngle180(r.Angle1)) * kDegreesToRadians;
    r.Along = r.Magnitude * cos(d);
    r.Across = r.Magnitude * sin(d);
}

bool VectorDifference(VectorRecord& r)
{
    const double a1 = NormaliseAngle180(r.Direction1);
    const double a2 = NormaliseAngle180(r.Direction2);
    const double d = NormaliseAngle180(a1 - a2) * kDegreesToRadians;
    const double m1 = r.Magnitude1;
    const double m2 = r.Magnitude2;
    const double halfSine = sin(d / 2.0);
    r.Magnitude = sqrt((m2 - m1) * (m2 - m1) + 4.0 * m2 * m1 * halfSine * halfSine);
    double s = a2 * kDegreesToRadians + atan2(m2 * sin(d), m2 * cos(d) - m1);
    if (s > kPi || s < -kPi) {
        s += s > kPi ? -kPi : kPi;
        r.Direction = s * kRadiansToDegrees;
    } else {
        r.Direction = s * kRadiansToDegrees + (s < 0.0 ? 180.0 : -180.0);
    }
    return true;
}

double ApproximateAngle(double lon1, double lat1, double lon2, double lat2)
{
    const double dlon = (lon2 - lon1) * kDegreesToRadians;
    const double dlat = (lat2 - lat1) * kDegreesToRadians;
    return sqrt(dlon * dlon * cos(lat1 * kDegreesToRadians) * cos(lat2 * kDegreesToRadians) + dlat * dlat);
}

double ApproximateDistance(const GeoPosition& p1, const GeoPosition& p2)
{
    return kEarthRadius * ApproximateAngle(p1.Longitude, p1.Latitude, p2.Longitude, p2.Latitude);
}

double MetresPerDegreeLongitude(double latitude)
{
    return kTwoPi * kEarthRadius * cos(fabs(latitude) * kDegreesToRadians) / 360.0;
}

double TwoDegreesOfEquator()
{
    return kEquatorialCircumference / 180.0;
}

double SlantRange(double distance, double h1, double h2)
{
    constexpr double kSameSpot = 0.1; // metres of ground distance
    if (h1 < 0.0 || h2 < 0.0) {
        return 0.0;
    }
    if (distance > -kSameSpot && distance < kSameSpot) {
        return fabs(h1 - h2);
    }
    const double r1 = h1 + kEarthRadius;
    const double r2 = h2 + kEarthRadius;
    return sqrt(r1 * r1 + r2 * r2 - 2.0 * r1 * r2 * cos(distance / kEarthRadius));
}

int IsEastOf(const GeoPosition& p1, const GeoPosition& p2)
{
    if (p1.Longitude > 0.0 && p2.Longitude <= 0.0) {
        return 1;
    }
    if (p1.Longitude <= 0.0 && p2.Longitude > 0.0) {
        return 0;
    }
    return p1.Longitude - p2.Longitude > 0.0 ? 1 : 0;
}

int CourseQuadrant(const GeoPosition& p1, const GeoPosition& p2)
{
    const bool eastward =
        (p1.Longitude > 0.0 && p2.Longitude < 0.0) || p1.Longitude < p2.Longitude;
    if (p1.Latitude > p2.Latitude) {
        return eastward ? 1 : 2;
    }
    return eastward ? 0 : 3;
}

double QuadrantBaseCourse(const GeoPosition& p1, const GeoPosition& p2)
{
    const bool east = IsEastOf(p1, p2) != 0;
    if (p1.Latitude > p2.Latitude) {
        return east ? kPi : kHalfPi;
    }
    return east ? 3.0 * kHalfPi : 0.0;
}

double CourseFromLatitudeDifference(const GeoPosition& p1, const GeoPosition& p2, double distance)
{
    if (distance <= 0.0) {
        return 0.0;
    }
    const double ratio = fabs(p1.Latitude - p2.Latitude) * kDegreesToRadians * kEarthRadius / distance;
    if (ratio > 1.0 || ratio < -1.0) {
        return 0.0;
    }
    switch (CourseQuadrant(p1, p2)) {
    case 0:
        return acos(ratio);
    case 1:
        return asin(ratio) + kHalfPi;
    case 2:
        return acos(ratio) + kPi;
    default:
        return asin(ratio) + 3.0 * kHalfPi;
    }
}
