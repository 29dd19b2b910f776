#pragma once
// GeographicLib on a sphere as the outside reference of the great-circle and projection tests, in
// the navigation code's (longitude, latitude) order and degrees.
#include <GeographicLib/Geodesic.hpp>

#include <cmath>

struct GeodesicInverse {
    double Distance;       // m
    double Departure;      // degrees [0, 360): azimuth at the first point
    double Arrival;        // degrees [0, 360): azimuth at the second point (GeographicLib's azi2)
};

inline double To360(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

// The smaller difference of two directions in degrees.
inline double DirectionError(double a, double b)
{
    const double d = std::fabs(To360(a) - To360(b));
    return d > 180.0 ? 360.0 - d : d;
}

inline GeodesicInverse SphereInverse(double radius, double lon1, double lat1, double lon2, double lat2)
{
    const GeographicLib::Geodesic sphere(radius, 0.0);
    GeodesicInverse r{};
    sphere.Inverse(lat1, lon1, lat2, lon2, r.Distance, r.Departure, r.Arrival);
    r.Departure = To360(r.Departure);
    r.Arrival = To360(r.Arrival);
    return r;
}

// The (longitude, latitude) reached along a course for a distance.
inline void SphereDirect(double radius, double lon1, double lat1, double course, double distance, double& lon2,
                         double& lat2)
{
    const GeographicLib::Geodesic sphere(radius, 0.0);
    sphere.Direct(lat1, lon1, course, distance, lat2, lon2);
}
