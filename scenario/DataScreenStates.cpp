#include "scenario/DataScreenStates.h"

#include "base/text/TextFunctions.h"

#include <cstring>

namespace {
// The flight phases both phase lines show: ECAM TAXI, FMGS PREFLIGHT.
constexpr int32_t kEcamTaxi = 2;
constexpr uint32_t kFmgsPreflight = 1;
constexpr uint8_t kFlapOnePlusF = 16;
constexpr uint16_t kHostPage = 27;

void WriteHostLine(GenericSimSharedMemory& record, int line, const char* text)
{
    SafeCopy(record.environment.DataScreenText[line], text, EnvironmentBlock::kDataScreenLineSize);
}

// Pages the screen as a host does: the screen clears its lines only on its own keys, so the host
// blanks them as the screen's own sub-page change would.
void ShowSubPage(GenericSimSharedMemory& record, int16_t subPage)
{
    for (int line = 0; line < EnvironmentBlock::kDataScreenLines; ++line) {
        WriteHostLine(record, line, " ");
    }
    record.environment.DataScreenPage = 0;
    record.environment.DataScreenSubPage = subPage;
    record.aircraftState.EcamFlightPhase = kEcamTaxi;
    record.aircraftState.FmgsFlightPhase = kFmgsPreflight;
}
} // namespace

void WriteDataScreenState(GenericSimSharedMemory& record, DataScreenState state)
{
    switch (state) {
    case DataScreenState::StartUp: break;
    case DataScreenState::BeforeTakeoff:
        ShowSubPage(record, 4);
        record.cockpit.EwdData.EwdFlapSlatConfig = kFlapOnePlusF;
        record.aircraftState.StabTrimPosition = 1.5;
        break;
    case DataScreenState::BasicData1:
        ShowSubPage(record, 11);
        record.aircraftState.Latitude = 51.4775;
        record.aircraftState.Longitude = -0.4614;
        std::memcpy(record.cockpit.ClockPanelInputs.ReadoutC, "1234", 4);
        record.control.UtcTime = 1797510840; // 17 Dec 2026, 12:34 UTC
        record.environment.SeaLevelPressure = 101325.0;
        record.environment.SeaLevelTemperature = 288.15;
        record.aircraftState.AltitudeMetres = 25.0;
        record.aircraftState.TerrainElevation = 24.0;
        record.environment.WindSpeed = 7.5;
        record.environment.WindDirection = 250.0;
        record.environment.GroundWindSpeed = 5.0;
        record.environment.GroundWindDirection = 270.0;
        break;
    case DataScreenState::HostPage:
        // A host writes its whole page: the lines it leaves out are empty.
        record.environment.DataScreenPage = kHostPage;
        for (int line = 0; line < EnvironmentBlock::kDataScreenLines; ++line) {
            WriteHostLine(record, line, "");
        }
        WriteHostLine(record, 0, "   FMGS DIAGNOSTICS");
        WriteHostLine(record, 2, "ROUTE SLOTS...  48");
        WriteHostLine(record, 3, "ACTIVE LEG...   3");
        WriteHostLine(record, 5, "~2INDENTED LINE");
        WriteHostLine(record, 19, "HOST MESSAGE");
        break;
    }
}

const char* DataScreenStateName(DataScreenState state)
{
    switch (state) {
    case DataScreenState::StartUp: return "StartUp";
    case DataScreenState::BeforeTakeoff: return "BeforeTakeoff";
    case DataScreenState::BasicData1: return "BasicData1";
    case DataScreenState::HostPage: return "HostPage";
    }
    return nullptr;
}
