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
    const AircraftStateBlock& state = SharedRecord->aircraftState;
    WriteLine(0, "  BASIC DATA ");
    WriteLine(2, "Altitude ... %s", ReadoutOf(state.Altitude * kFeetPerMetre, 7, 1).Text);
    WriteLine(3, "VTAS ... %s",
              ReadoutOf(state.TrueAirspeed * kCDataScreenDisplayPagesKnotsPerMetrePerSecond, 7, 1).Text);
    WriteLine(4, "PITCH ... %s", ReadoutOf(state.Pitch, 7, 1, -kQuarterTurn, kQuarterTurn).Text);
    WriteLine(5, "ROLL ... %s", ReadoutOf(state.Roll, 7, 1, -kHalfTurn, kHalfTurn).Text);
    WriteLine(6, "HDG ... %s", ReadoutOf(state.Heading, 7, 1, -kFullTurn, kFullTurn).Text);
    WriteLine(8, "SPD FACTOR ... %s", ReadoutOf(SharedRecord->environment.SimSpeedFactor, 4, 2).Text);
}

void CDataScreenDisplay::ShowBasicData1()
{
    const AircraftStateBlock& state = SharedRecord->aircraftState;
    const EnvironmentBlock& environment = SharedRecord->environment;
    WriteLine(0, "  BASIC DATA 1");
    char dms[kDmsSize];
    const auto position = [&](double degrees, double limit, int axis) {
        if (HostValue::InRange(degrees, -limit, limit)) {
            FormatDegreesDms(dms, kDmsSize, degrees, axis);
        } else {
            SafeCopy(dms, "---", kDmsSize);
        }
        return dms;
    };
    WriteLine(2, "LAT...%s", position(state.Latitude, kQuarterTurn, 0));
    WriteLine(3, "LONG...%s", position(state.Longitude, kHalfTurn, 1));

    // The cockpit clock's four digits, hours then minutes, read as four characters whatever they
    // hold (a zero byte ends the text early).
    const char* digits = SharedRecord->cockpit.ClockPanelInputs.ReadoutC;
    const char utc[kClockSize] = {digits[0], digits[1], ':', digits[2], digits[3], '\0'};
    WriteLine(4, "UTC...%s", utc);

    const std::time_t seconds = static_cast<std::time_t>(SharedRecord->control.UtcTime);
    const std::tm* utcTime = std::gmtime(&seconds);
    if (utcTime != nullptr) {
        WriteLine(5, "LCL...%02d:%02d", utcTime->tm_hour, utcTime->tm_min);
    } else {
        WriteLine(5, "LCL...%s", "-- --");
    }

    WriteLine(6, "Po... %s", ReadoutOf(environment.SeaLevelPressure / kPascalsPerHectopascal, 7, 2).Text);
    WriteLine(7, "To... %s", ReadoutOf(environment.SeaLevelTemperature - kZeroCelsius, 5, 2).Text);
    WriteLine(8, "ALT...%s", ReadoutOf(state.AltitudeMetres * kFeetPerMetre, 7, 1).Text);
    WriteLine(9, "Terrain...%s", ReadoutOf(state.TerrainElevation * kFeetPerMetre, 5, 0).Text);
    WriteLine(11, "Wnd Spd Kts...%s",
              ReadoutOf(environment.WindSpeed * kCDataScreenDisplayPagesKnotsPerMetrePerSecond, 4, 0).Text);
    WriteLine(12, "Wnd Dir...%s", ReadoutOf(environment.WindDirection, 4, 0, -kFullTurn, kFullTurn).Text);
    WriteLine(14, "Gnd Wnd Kts...%s",
              ReadoutOf(environment.GroundWindSpeed * kCDataScreenDisplayPagesKnotsPerMetrePerSecond, 4, 0).Text);
    WriteLine(15, "Gnd Wnd...%s", ReadoutOf(environment.GroundWindDirection, 4, 0, -kFullTurn, kFullTurn).Text);
}

void CDataScreenDisplay::ShowWind()
{
    const AircraftStateBlock& state = SharedRecord->aircraftState;
    const EnvironmentBlock& environment = SharedRecord->environment;
    WriteLine(0, "  BASIC  DATA : WIND ");
    WriteLine(2, "WIND SPEED ... %s",
              ReadoutOf(environment.GroundWindSpeed * kCDataScreenDisplayPagesKnotsPerMetrePerSecond, 0, 6).Text);
    WriteLine(3, "WIND DIR  ... %s", ReadoutOf(environment.GroundWindDirection, 0, 6, -kFullTurn, kFullTurn).Text);
    WriteLine(5, "WIND N/S ... %s",
              ReadoutOf(environment.WindNorth * kCDataScreenDisplayPagesKnotsPerMetrePerSecond, 0, 6).Text);
    WriteLine(6, "WIND E/W ... %s",
              ReadoutOf(environment.WindEast * kCDataScreenDisplayPagesKnotsPerMetrePerSecond, 0, 6).Text);
    WriteLine(7, "WIND Vert ... %s",
              ReadoutOf(environment.WindVertical * kCDataScreenDisplayPagesKnotsPerMetrePerSecond, 0, 6).Text);
    WriteLine(8, "N/S Velocity ... %s",
              ReadoutOf(state.NorthVelocity * kCDataScreenDisplayPagesKnotsPerMetrePerSecond, 0, 6).Text);
    WriteLine(9, "E/W Velocity ... %s",
              ReadoutOf(state.EastVelocity * kCDataScreenDisplayPagesKnotsPerMetrePerSecond, 0, 6).Text);
    WriteLine(10, "Track Angle ... %s",
              ReadoutOf(static_cast<double>(SharedRecord->cockpit.NdData[0].Track), 0, 6, -kFullTurn, kFullTurn).Text);
}
