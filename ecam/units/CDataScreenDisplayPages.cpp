// The three data pages of data-screen page 0 (sub-pages 10 to 12): host values in knots and feet.
#include "ecam/units/CDataScreenDisplay.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"

#include <ctime>

namespace {
constexpr double kCDataScreenDisplayPagesKnotsPerMetrePerSecond = 1.94384;
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kPascalsPerHectopascal = 100.0;
constexpr double kZeroCelsius = 273.15;
constexpr int kDmsSize = 16;
// "hh:mm" and its terminator.
constexpr int kClockSize = 6;
} // namespace

void CDataScreenDisplay::ShowBasicData()
{
    const AircraftStateBlock& state = Record->aircraftState;
    WriteLine(0, "  BASIC DATA ");
    WriteLine(2, "Altitude ... %7.1f", state.Altitude * kFeetPerMetre);
    WriteLine(3, "VTAS ... %7.1f", state.TrueAirspeed * kCDataScreenDisplayPagesKnotsPerMetrePerSecond);
    WriteLine(4, "PITCH ... %7.1f", state.Pitch);
    WriteLine(5, "ROLL ... %7.1f", state.Roll);
    WriteLine(6, "HDG ... %7.1f", state.Heading);
    WriteLine(8, "SPD FACTOR ... %4.2f", Record->environment.SimSpeedFactor);
}

void CDataScreenDisplay::ShowBasicData1()
{
    const AircraftStateBlock& state = Record->aircraftState;
    const EnvironmentBlock& environment = Record->environment;
    WriteLine(0, "  BASIC DATA 1");
    char dms[kDmsSize];
    FormatDegreesDms(dms, kDmsSize, state.Latitude, 0);
    WriteLine(2, "LAT...%s", dms);
    FormatDegreesDms(dms, kDmsSize, state.Longitude, 1);
    WriteLine(3, "LONG...%s", dms);

    // The cockpit clock's four digits, hours then minutes, read as four characters whatever they
    // hold (a zero byte ends the text early).
    const char* digits = Record->cockpit.ClockPanelInputs.ReadoutC;
    const char utc[kClockSize] = {digits[0], digits[1], ':', digits[2], digits[3], '\0'};
    WriteLine(4, "UTC...%s", utc);

    const std::time_t seconds = static_cast<std::time_t>(Record->control.UtcTime);
    const std::tm* utcTime = std::gmtime(&seconds);
    if (utcTime != nullptr) {
        WriteLine(5, "LCL...%02d:%02d", utcTime->tm_hour, utcTime->tm_min);
    } else {
        WriteLine(5, "LCL...%s", "-- --");
    }

    WriteLine(6, "Po... %7.2f", environment.SeaLevelPressure / kPascalsPerHectopascal);
    WriteLine(7, "To... %5.2f", environment.SeaLevelTemperature - kZeroCelsius);
    WriteLine(8, "ALT...%7.1f", state.AltitudeMetres * kFeetPerMetre);
    WriteLine(9, "Terrain...%5.0f", state.TerrainElevation * kFeetPerMetre);
    WriteLine(11, "Wnd Spd Kts...%4.0f", environment.WindSpeed * kCDataScreenDisplayPagesKnotsPerMetrePerSecond);
    WriteLine(12, "Wnd Dir...%4.0f", environment.WindDirection);
    WriteLine(14, "Gnd Wnd Kts...%4.0f", environment.GroundWindSpeed * kCDataScreenDisplayPagesKnotsPerMetrePerSecond);
    WriteLine(15, "Gnd Wnd...%4.0f", environment.GroundWindDirection);
}

void CDataScreenDisplay::ShowWind()
{
    const AircraftStateBlock& state = Record->aircraftState;
    const EnvironmentBlock& environment = Record->environment;
    WriteLine(0, "  BASIC  DATA : WIND ");
    WriteLine(2, "WIND SPEED ... %f", environment.GroundWindSpeed * kCDataScreenDisplayPagesKnotsPerMetrePerSecond);
    WriteLine(3, "WIND DIR  ... %f", environment.GroundWindDirection);
    WriteLine(5, "WIND N/S ... %f", environment.WindNorth * kCDataScreenDisplayPagesKnotsPerMetrePerSecond);
    WriteLine(6, "WIND E/W ... %f", environment.WindEast * kCDataScreenDisplayPagesKnotsPerMetrePerSecond);
    WriteLine(7, "WIND Vert ... %f", environment.WindVertical * kCDataScreenDisplayPagesKnotsPerMetrePerSecond);
    WriteLine(8, "N/S Velocity ... %f", state.NorthVelocity * kCDataScreenDisplayPagesKnotsPerMetrePerSecond);
    WriteLine(9, "E/W Velocity ... %f", state.EastVelocity * kCDataScreenDisplayPagesKnotsPerMetrePerSecond);
    WriteLine(10, "Track Angle ... %f", static_cast<double>(Record->cockpit.NdData[0].Track));
}
