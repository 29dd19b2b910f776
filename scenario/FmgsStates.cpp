/*
 * Puts the record into one of a few fixed flight situations. WriteFmgsState first writes power and
 * position, then hands a Flight literal to WriteFlight, which converts units and spreads each
 * value over the fields that have to agree. Fields not assigned here keep what they held, and a
 * value outside the enumeration writes nothing.
 */
#include "scenario/FmgsStates.h"

namespace {
constexpr double kHeathrowLatitude = 51.4706;   // degrees
constexpr double kHeathrowLongitude = -0.4619;  // degrees
constexpr float kHeathrowElevation = 25.0F;     // m
constexpr double kKnots = 0.5144444;            // m/s per knot

// The literals below fill the members by position, so their order matters. Speeds stay in knots
// until WriteFlight stores them in m/s.
struct Flight {
    uint32_t Phase;
    float Altitude;        // m
    double CasKnots;
    double TasKnots;
    float Track;           // degrees true
    float VerticalSpeed;   // m/s
    uint16_t FcuHundreds;  // FCU altitude, 100 ft
};

// The part every state shares: both MCDUs and screens powered, IRS 1 aligned at the position, no
// navaid for automatic tuning on either side (-1: 0 is the first navaid of the database).
void WritePowerAndPosition(FmgsHostInputs& in, double latitude, double longitude)
{
    in.AutoTunedNavaidId[0] = -1;
    in.AutoTunedNavaidId[1] = -1;
    in.McduPower[0] = 1;
    in.McduPower[1] = 1;
    in.McduScreenByte[0] = 1;
    in.McduScreenByte[1] = 1;
    in.AircraftLatitude = latitude;
    in.AircraftLongitude = longitude;
    FmgsIrsRecord& irs = in.Irs[0];
    irs.Latitude = latitude;
    irs.Longitude = longitude;
    irs.PositionValid = 1;
    irs.NavValid = 1;
    irs.TrackValid = 1;
}

void WriteFlight(GenericSimSharedMemory& record, const Flight& flight)
{
    FmgsHostInputs& in = record.cockpit.FmgsIn;
    in.FlightPhase = flight.Phase;
    // The phase is held both in the FMGS inputs and in the shared aircraft state; the two must
    // match.
    record.aircraftState.FmgsFlightPhase = flight.Phase;
    in.AircraftAltitude = flight.Altitude;
    in.PathAltitude = flight.Altitude;
    // For the cruise state, 250 kt * 0.5144444 gives about 128.6 m/s.
    in.CalibratedAirspeed = static_cast<float>(flight.CasKnots * kKnots);
    in.HostTrueAirspeed = static_cast<float>(flight.TasKnots * kKnots);
    // Ground speed equals true airspeed, and heading equals track below, so the situation has
    // neither wind nor drift.
    in.GroundSpeed = in.HostTrueAirspeed;
    in.AircraftTrack = flight.Track;
    in.Irs[0].TrueTrack = flight.Track;
    in.Irs[0].TrueHeading = flight.Track;
    in.Irs[0].GroundSpeed = in.GroundSpeed;
    in.VerticalSpeed = flight.VerticalSpeed;
    in.CruiseFlNumber = flight.FcuHundreds;
}
} // namespace

void WriteFmgsState(GenericSimSharedMemory& record, FmgsState state)
{
    FmgsHostInputs& in = record.cockpit.FmgsIn;
    switch (state) {
    case FmgsState::FmgsPreflight:
        WritePowerAndPosition(in, kHeathrowLatitude, kHeathrowLongitude);
        WriteFlight(record, Flight{1, kHeathrowElevation, 0.0, 0.0, 270.0F, 0.0F, 50});
        break;
    case FmgsState::FmgsCruise:
        WritePowerAndPosition(in, 51.2, 1.0);
        // 10668 m is 35000 ft, the same level as the 350 hundreds of feet at the end.
        WriteFlight(record, Flight{4, 10668.0F, 250.0, 460.0, 110.0F, 0.0F, 350});
        break;
    case FmgsState::FmgsDescent:
        WritePowerAndPosition(in, 50.2, 2.0);
        WriteFlight(record, Flight{5, 6000.0F, 280.0, 380.0, 140.0F, -10.0F, 100});
        break;
    }
}

const char* FmgsStateName(FmgsState state)
{
    switch (state) {
    case FmgsState::FmgsPreflight: return "FmgsPreflight";
    case FmgsState::FmgsCruise: return "FmgsCruise";
    case FmgsState::FmgsDescent: return "FmgsDescent";
    }
    return nullptr;
}
