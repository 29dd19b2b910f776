#pragma once
// Navigation on a spherical Earth: great-circle distance and course, the position reached along a
// course, the foot of the perpendicular on a leg, the intersection of two courses, vector
// resolution and a few flat-earth approximations. Degrees and metres at the interface unless an
// operation says radians. No function keeps state; failures are told by a bool or a marker value.
#include "base/numerics/GeoPosition.h"

// The sphere of distances, metres per degree and slant range.
constexpr double kEarthRadius = 6378137.0;
// Distance to arc for PositionFromCourseAndDistance: one nautical mile is one minute of arc, so
// that function works on a sphere of 1851.60413505 x 10800 / pi = 6,365,346.136 m.
constexpr double kMetresPerNauticalMile = 1851.60413505;
constexpr double kRadiansPerMinuteOfArc = 0.0002908882086657216;
// Marker coordinates of AbeamPosition when a point has no abeam position on the leg.
constexpr double kNoAbeam = -99.0;

struct AbeamRecord {
    GeoPoint From;
    GeoPoint To;
    GeoPoint Point;
    GeoPoint Abeam; // out
};

struct IntersectionRecord {
    GeoPosition Position1;
    GeoPosition Position2;
    double Course2;           // degrees through Position2 (IsAbeam: the heading)
    double Course1;           // degrees through Position1 (IsAbeam: the tolerance in degrees)
    GeoPosition Intersection; // out
    double Mismatch;          // out: metres between the points reached along the two courses
};

struct ComponentRecord {
    double Magnitude;
    double Angle1; // degrees
    double Angle2; // degrees
    double Along;  // out
    double Across; // out
};

struct VectorRecord {
    double Magnitude1;
    double Magnitude2;
    double Direction1; // degrees
    double Direction2; // degrees
    double Magnitude;  // out
    double Direction;  // out, degrees: the direction the difference comes from
};

// Central angle in radians (spherical law of cosines).
double GreatCircleAngle(const GeoPosition& p1, const GeoPosition& p2);
double GreatCircleAngle(const GeoPoint& p1, const GeoPoint& p2);
// Metres on the 6378137 m sphere; 0 when both coordinates differ by less than 1e-7 degrees.
double GreatCircleDistance(const GeoPosition& p1, const GeoPosition& p2);
// The same without the 1e-7 degree test.
double GreatCircleDistance(const GeoPoint& p1, const GeoPoint& p2);
// Radians in [0, 2 pi): the course of the great circle from p1 to p2 on its ARRIVAL at p2 (the
// reverse of the course from p2 back to p1), which the route code relies on. Coincident points
// give pi / 2. The flag is not read.
double InitialCourse(const GeoPosition& p1, const GeoPosition& p2, int flag);
double GreatCircleCourse(const GeoPosition& p1, const GeoPosition& p2);
double GreatCircleCourse(const GeoPoint& p1, const GeoPoint& p2);
// The position reached from a position along a course (degrees, 0 to 360) for a distance
// (metres); false, out untouched, for a position or course out of range.
bool PositionFromCourseAndDistance(const GeoPosition& from, double course, double distance, GeoPoint& out);
bool PositionFromCourseAndDistance(const GeoPoint& from, double course, double distance, GeoPoint& out);
// The foot of the perpendicular from Point onto the leg From->To, or (-99, -99) when it is not
// within the leg's latitude and longitude box.
void AbeamPosition(AbeamRecord& record);
// p strictly inside the latitude and longitude box spanned by a and b.
bool IsWithinBox(const GeoPoint& a, const GeoPoint& b, const GeoPoint& p);
// The intersection of the two courses, solved as a plane triangle on the baseline between the
// stations; true when the point along the first course could be computed.
bool RadialIntersection(IntersectionRecord& record);
// The course from Position1 to Position2 lies within the tolerance of the line across the heading.
bool IsAbeam(const IntersectionRecord& record);
void ResolveComponents(ComponentRecord& record);
// The difference of two polar vectors; always true.
bool VectorDifference(VectorRecord& record);

// Flat-earth approximations.
double ApproximateAngle(double lon1, double lat1, double lon2, double lat2); // radians
double ApproximateDistance(const GeoPosition& p1, const GeoPosition& p2);
double MetresPerDegreeLongitude(double latitude);
// The equatorial circumference over 180 (not 360).
double TwoDegreesOfEquator();
// Straight-line distance between two heights over a ground distance; 0 for a negative height.
double SlantRange(double distance, double h1, double h2);
int IsEastOf(const GeoPosition& p1, const GeoPosition& p2);
// 0 north-east, 1 south-east, 2 south-west, 3 north-west of p2 seen from p1; a crossing from
// positive to negative longitude counts as eastward (across 180 degrees).
int CourseQuadrant(const GeoPosition& p1, const GeoPosition& p2);
double QuadrantBaseCourse(const GeoPosition& p1, const GeoPosition& p2);
double CourseFromLatitudeDifference(const GeoPosition& p1, const GeoPosition& p2, double distance);

void RegisterNavFcnsRevision();
