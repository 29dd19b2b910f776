#pragma once
// Positions of the navigation code: degrees, longitude positive east (-180 to 180), latitude
// positive north (-90 to 90).

struct GeoPosition {
    double Longitude;
    double Latitude;
    double Extra; // carried for the callers; the geodesy functions pass it through untouched
};

struct GeoPoint {
    double Longitude;
    double Latitude;
};

inline GeoPosition ToGeoPosition(const GeoPoint& p)
{
    return GeoPosition{p.Longitude, p.Latitude, 0.0};
}
