#pragma once
// A point-mass aircraft for the guidance tests: each step of 0.1 s it turns toward the commanded
// course at a standard rate (3 degrees a second) and flies its heading at the true airspeed of the
// record's host block, then writes position, track (-180..180), heading and speed back into the
// record, as the host and the heading source would.
#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "fmgs/records/FmgsRecords.h"

#include <cmath>

class PointMassAircraft {
public:
    static constexpr double kStep = 0.1;        // s
    static constexpr double kTurnRate = 3.0;    // degrees a second

    explicit PointMassAircraft(RoutePageInterface& record) : data(record) {}

    void Place(double latitude, double longitude, double heading, float trueAirspeed)
    {
        data.HostInputs.AircraftLatitude = latitude;
        data.HostInputs.AircraftLongitude = longitude;
        data.HostInputs.HostTrueAirspeed = trueAirspeed;
        SetHeading(heading);
    }

    // One step toward the course (degrees); a negative course (no guidance) keeps the heading.
    void Fly(double course)
    {
        double heading = data.CurrentHeading;
        if (course >= 0.0) {
            const double turn = NormaliseAngle180(course - heading);
            const double most = kTurnRate * kStep;
            heading += std::fabs(turn) <= most ? turn : (turn > 0.0 ? most : -most);
        }
        SetHeading(heading);
        const GeoPosition at{data.HostInputs.AircraftLongitude, data.HostInputs.AircraftLatitude, 0.0};
        GeoPoint next{};
        if (PositionFromCourseAndDistance(at, data.CurrentHeading, data.HostInputs.HostTrueAirspeed * kStep, next)) {
            data.HostInputs.AircraftLongitude = next.Longitude;
            data.HostInputs.AircraftLatitude = next.Latitude;
        }
    }

private:
    void SetHeading(double heading)
    {
        double wrapped = std::fmod(heading, 360.0);
        wrapped = wrapped < 0.0 ? wrapped + 360.0 : wrapped;
        data.CurrentHeading = wrapped;
        data.HostInputs.AircraftTrack = static_cast<float>(NormaliseAngle180(wrapped));
    }

    RoutePageInterface& data;
};
