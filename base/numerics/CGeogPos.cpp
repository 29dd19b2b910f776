/*
 * Moves a latitude and longitude over an ellipsoid by dead reckoning and renders the result. The
 * constructors fix the axes and start at 0, 0; each UpdatePosition then computes the radii at the
 * current latitude, turns the speeds into degree increments, folds the coordinates back into range
 * and fills the output record held in the object. The hemisphere codes and the latitude sense
 * carry over from step to step, so they must stay consistent with the coordinates. ComputeRadii
 * has to run before anything that reads a radius or circumference.
 */
#include "base/numerics/CGeogPos.h"

#include "base/numerics/AngleConstants.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "base/numerics/Filters.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% Geog QX2035:01 CGeogPos.cpp $Revision: 1.3 $",
    "%Z% Geog QX2035:02 CGeogPos.h $Revision: 1.3 $",
    "%Z% Geog QX2035:03 UpdatePosition.cpp $Revision: 1.2 $",
    "%Z% Geog QX2035:04 OutputPos.cpp $Revision: 1.2 $",
    "%Z% Geog QX2035:05 Ellpsoid.cpp $Revision: 1.1 $",
};

constexpr double kWgs84SemiMajorAxis = 6378137.0;          // m
constexpr double kWgs84Flattening = 0.0033528106647474805; // 1 / 298.257223563
constexpr double kSphere1000KmRadius = 1000000.0;          // m
constexpr double kFallbackRadius = 1000.0;                 // m

// Steps past the first of ReduceByTurns.
constexpr int kMaxTurnSteps = 10;
} // namespace

// Every construction registers again (no once-only flag), so this group is registered directly
// rather than through a CRevisionGroup.
void CGeogPos::RegisterRevision()
{
    AddName("Geog Class ");
    for (const char* revision : kRevisions) {
        AddRevision(revision);
    }
    EndName();
}

CGeogPos::CGeogPos(int ellipsoid)
{
    RegisterRevision();
    if (ellipsoid == kWgs84) {
        // Here the flattening is the given quantity and the minor axis follows from it, about
        // 6356752.314 m, with a squared eccentricity of about 0.00669438. SetAxes works the other
        // way round, from two axes to the flattening.
        semiMajorAxis = kWgs84SemiMajorAxis;
        flattening = kWgs84Flattening;
        semiMinorAxis = (1.0 - flattening) * semiMajorAxis;
        const double ratio = semiMinorAxis / semiMajorAxis;
        eccentricitySquared = 1.0 - ratio * ratio;
    } else if (ellipsoid == kSphere1000Km) {
        SetAxes(kSphere1000KmRadius, kSphere1000KmRadius);
    } else {
        SetAxes(kFallbackRadius, kFallbackRadius);
    }
    StartPosition();
}

CGeogPos::CGeogPos(double a, double b)
{
    RegisterRevision();
    // A rejected pair leaves the axes at the zeros of their field initialisers.
    SetAxes(a, b);
    StartPosition();
}

void CGeogPos::StartPosition()
{
    longitude = 0.0;
    latitude = 0.0;
    latitudeHemisphere = kNorth;
    longitudeHemisphere = kEast;
    latitudeDirection = 1.0;
}

bool CGeogPos::SetAxes(double a, double b)
{
    // Written as a negated comparison so that a NaN product is rejected too. The test comes before
    // the division, so a zero axis never reaches it.
    if (!(a * b > 0.0)) {
        return false;
    }
    const double ratio = b / a;
    semiMajorAxis = a;
    semiMinorAxis = b;
    flattening = 1.0 - ratio;
    eccentricitySquared = 1.0 - ratio * ratio;
    return true;
}

double CGeogPos::ClampLongitude(double x)
{
    return Limit(-180.0, x, 180.0);
}

double CGeogPos::ClampLatitude(double x)
{
    return Limit(-90.0, x, 90.0);
}

uint32_t CGeogPos::HemisphereCode(int axis, double value)
{
    if (axis == kLongitudeAxis) {
        // Zero counts as west here and as south below, whereas StartPosition pairs zero with east
        // and north. Either code works as a starting point, since the Apply methods switch it once
        // the coordinate takes the opposite sign.
        return value <= 0.0 ? kWest : kEast;
    }
    if (axis == kLatitudeAxis) {
        return value <= 0.0 ? kSouth : kNorth;
    }
    return 0;
}

void CGeogPos::SetPosition(double lon, double lat)
{
    longitude = ClampLongitude(lon);
    latitude = ClampLatitude(lat);
    // The codes are taken from the clamped members, not from the arguments, so they match what is
    // stored.
    longitudeHemisphere = HemisphereCode(kLongitudeAxis, longitude);
    latitudeHemisphere = HemisphereCode(kLatitudeAxis, latitude);
    latitudeDirection = 1.0;
}

bool CGeogPos::ComputeRadii(double h)
{
    const double lat = latitude * kDegreesToRadians;
    const double sinLat = sin(lat);
    sinLatSquared = sinLat * sinLat;
    radiusTerm = 1.0 - eccentricitySquared * sinLatSquared;
    // Guards the fractional power and the square root below; the negated form also stops NaN. On
    // this exit the radii and circumferences keep the values of the previous call.
    if (!(radiusTerm > 0.0)) {
        return false;
    }
    meridianRadius = (1.0 - eccentricitySquared) * semiMajorAxis / pow(radiusTerm, 1.5);
    primeVerticalRadius = semiMajorAxis / sqrt(radiusTerm);
    const double cosLat = cos(lat);
    // Height enters only the two radii used for motion. The circumferences below stay those of the
    // ellipsoid surface.
    meridianRadiusAtHeight = h + meridianRadius;
    parallelRadius = h * cosLat + primeVerticalRadius * cosLat;
    meridianCircumference = kTwoPi * meridianRadius;
    parallelCircumference = kTwoPi * primeVerticalRadius * cosLat;
    // cos(90 degrees) in floating point is slightly above 0, so the pole is told by the latitude.
    return meridianRadiusAtHeight * parallelRadius > 0.0 && fabs(latitude) < 90.0;
}

double CGeogPos::MetresPerDegreeLatitude()
{
    // The call replaces the stored radii with those for height 0, so the getters answer surface
    // values afterwards. The result is ignored because the circumference is stored even when a
    // pole makes the call answer false. At the WGS84 equator this gives about 110574 m.
    ComputeRadii(0.0);
    return meridianCircumference / 360.0;
}

double CGeogPos::MetresPerDegreeLongitude()
{
    ComputeRadii(0.0);
    return parallelCircumference / 360.0;
}

void CGeogPos::HalfTurnLongitude()
{
    // The direction of the turn depends on the code, which keeps the result within range: 30 east
    // becomes -150 west, and -150 west becomes 30 east.
    if (longitudeHemisphere == kEast) {
        longitude -= 180.0;
        longitudeHemisphere = kWest;
    } else {
        longitude += 180.0;
        longitudeHemisphere = kEast;
    }
}

void CGeogPos::ApplyLongitudeHemisphere()
{
    if (longitudeHemisphere == kEast) {
        // 180.5 becomes -179.5 with the code set to west. One full turn at most is taken off per
        // call, so a single step has to stay well below 360 degrees.
        if (longitude > 180.0) {
            longitude -= 360.0;
            longitudeHemisphere = kWest;
        }
        if (longitude < 0.0) {
            longitudeHemisphere = kWest;
        }
    } else {
        if (longitude < -180.0) {
            longitude += 360.0;
            longitudeHemisphere = kEast;
        }
        if (longitude > 0.0) {
            longitudeHemisphere = kEast;
        }
    }
}

// A pole crossing reflects the latitude, reverses the latitude sense and moves the longitude half
// a turn.
void CGeogPos::ApplyLatitudeHemisphere()
{
    if (latitudeHemisphere == kNorth) {
        // At 90.2 the latitude becomes 89.8 and a longitude of 30 becomes -150. From then on a
        // positive north speed lowers the latitude, which carries the motion on down the far side
        // of the pole.
        if (latitude > 90.0) {
            latitude = 180.0 - latitude;
            latitudeDirection = -latitudeDirection;
            HalfTurnLongitude();
        }
        if (latitude < 0.0) {
            latitudeHemisphere = kSouth;
        }
    } else {
        if (latitude < -90.0) {
            latitude = -180.0 - latitude;
            latitudeDirection = -latitudeDirection;
            HalfTurnLongitude();
        }
        if (latitude > 0.0) {
            latitudeHemisphere = kNorth;
        }
    }
}

const PositionOutput* CGeogPos::UpdatePosition(const MotionRecord& m)
{
    // Both increments use the radii at the latitude before the step. A null return leaves the
    // position and the output record as they were.
    if (!ComputeRadii(m.Height)) {
        return nullptr;
    }
    // Speed over radius is an angular rate in radians per second. At the WGS84 equator and height
    // 0, 100 m/s east for 1 s adds about 0.000898 degrees. The longitude is settled before the
    // latitude, because a pole crossing turns the longitude according to its hemisphere code.
    longitude += m.EastSpeed / parallelRadius * m.TimeStep * kRadiansToDegrees;
    ApplyLongitudeHemisphere();
    latitude += m.NorthSpeed / meridianRadiusAtHeight * m.TimeStep * kRadiansToDegrees * latitudeDirection;
    ApplyLatitudeHemisphere();
    if (m.OutputMode == kValuesOnly) {
        OutputPosition(m.Height);
    } else {
        OutputPositionWithText(m.Height);
    }
    // Points into this object: the next update overwrites the record, and the pointer must not
    // outlive the object.
    return &output;
}

void CGeogPos::OutputPosition(double height)
{
    // Only the numeric values are written, so in values-only mode the texts and the degree, minute
    // and second fields still show the last step that formatted them.
    output.HeightOut = height;
    output.LongitudeOut.Value = longitude;
    output.LatitudeOut.Value = latitude;
}

void CGeogPos::OutputPositionWithText(double height)
{
    FormatDms(output.LongitudeOut, longitude, kLongitudeAxis);
    FormatDms(output.LatitudeOut, latitude, kLatitudeAxis);
    OutputPosition(height);
}

void CGeogPos::FormatDms(DmsValue& out, double value, int axis)
{
    char letter = '\0';
    if (axis == kLongitudeAxis) {
        letter = value >= 0.0 ? 'E' : 'W';
    } else if (axis == kLatitudeAxis) {
        letter = value >= 0.0 ? 'N' : 'S';
    }
    // The sign is carried by the letter alone, so an axis without a letter loses it. Each
    // remainder times 60 feeds the next unit: 12.5125 with 12 whole degrees leaves 30.75 minutes,
    // and with 30 whole minutes leaves 45 seconds.
    const double v = AbsoluteValue(value);
    out.Degrees = plat::SaturateToInt(v);
    const double minutes = (v - out.Degrees) * 60.0;
    out.Minutes = plat::SaturateToInt(minutes);
    out.Seconds = (minutes - out.Minutes) * 60.0;
    if (letter != '\0') {
        SafeSprintf(out.Text, sizeof(out.Text), "%c % 3d:%02d:%02.3f", letter, out.Degrees, out.Minutes, out.Seconds);
    } else {
        SafeSprintf(out.Text, sizeof(out.Text), "% 3d:%02d:%02.3f", out.Degrees, out.Minutes, out.Seconds);
    }
}

double CGeogPos::ReduceByTurns(double value, double limit)
{
    // Subtracts the limit itself, not twice the limit: with 180, 400 goes to 220 and then 40,
    // while exactly 180 stays. The step bound ends the loop for huge values, so 2500 stops at 520.
    for (stepCount = 0; value > limit && stepCount <= kMaxTurnSteps; ++stepCount) {
        value -= limit;
    }
    for (stepCount = 0; value < -limit && stepCount <= kMaxTurnSteps; ++stepCount) {
        value += limit;
    }
    return value;
}

double CGeogPos::ReduceLongitudeByHalfTurns(double value)
{
    return ReduceByTurns(value, 180.0);
}

double CGeogPos::ReduceLatitudeByQuarterTurns(double value)
{
    return ReduceByTurns(value, 90.0);
}
