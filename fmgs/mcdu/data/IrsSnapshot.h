#pragma once
// What the POSITION MONITOR and IRS pages show of the three inertial reference systems and of the
// aircraft position: a copy taken every cycle while the display is live and kept while it is
// frozen, with the clock time of the copy for the frozen title.
#include "base/text/TextFunctions.h"
#include "fmgs/records/FmgsRecords.h"

#include <cstdint>

struct IrsSnapshot {
    static constexpr int32_t kIrsCount = 3;
    static constexpr int32_t kPositionTextSize = 25;

    uint8_t Frozen;
    FmgsIrsRecord Irs[kIrsCount];
    double Latitude;    // degrees
    double Longitude;
    uint32_t Time;      // clock seconds of the copy

    void Take(const RoutePageInterface& r)
    {
        for (int32_t i = 0; i < kIrsCount; ++i) {
            Irs[i] = r.HostInputs.Irs[i];
        }
        Latitude = r.HostInputs.AircraftLatitude;
        Longitude = r.HostInputs.AircraftLongitude;
        Time = r.HostInputs.CurrentTime;
    }

    // "%s %s" of the latitude and longitude texts, e.g. "5128.2N 00027.7W".
    static void FormatPosition(char (&text)[kPositionTextSize], double latitude, double longitude)
    {
        char latitudeText[11]{};
        char longitudeText[11]{};
        FormatLatLong(latitudeText, latitude, 0);
        FormatLatLong(longitudeText, longitude, 1);
        SafeSprintf(text, kPositionTextSize, "%s %s", latitudeText, longitudeText);
    }
};
