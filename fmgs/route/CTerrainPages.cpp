// The terrain model's two diagnostic pages on data-screen page 32: sub-page 0 the model, 1 the
// local model, 2 nothing. Each line is printed bounded into its 24-character line; lines not
// listed keep their text.
#include "fmgs/route/CTerrain.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"

#include <cstdarg>

namespace {
constexpr double kFeetPerMetre = 3.280839895;
constexpr int32_t kSurfaceTypes = 12;
// "Wet Rnwy" stands for types 1 and 3 alike.
constexpr const char* kSurfaceTexts[kSurfaceTypes] = {
    "Dry Rnwy", "Wet Rnwy", "Dry Taxi", "Wet Rnwy", "Grass", "Water",
    "Urban", "Fields", "Mountains", "Moon", "N/A", "Desert",
};

const char* SurfaceText(int32_t type)
{
    return type >= 0 && type < kSurfaceTypes ? kSurfaceTexts[type] : "Moon";
}

double Feet(double metres)
{
    return metres * kFeetPerMetre;
}
} // namespace

void CTerrain::PrintLine(int32_t line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    SafeVsprintf(Sim->environment.DataScreenText[line], EnvironmentBlock::kDataScreenLineSize, format, args);
    va_end(args);
}

void CTerrain::ShowDiagnosticPages()
{
    EnvironmentBlock& screen = Sim->environment;
    if (screen.DataScreenPage != kDiagnosticPage) {
        return;
    }
    if (screen.DataScreenSubPage < 0 || screen.DataScreenSubPage > 2) {
        screen.DataScreenSubPage = 0;
    }
    if (screen.DataScreenSubPage == 0) {
        ShowModelPage();
    } else if (screen.DataScreenSubPage == 1) {
        ShowLocalModelPage();
    }
}

void CTerrain::ShowModelPage()
{
    const double heading = Sim->aircraftState.Heading;
    char ident[TerrainHostFields::kIdentSize];
    SafeCopy(ident, Host->NearestAirportIdent, sizeof(ident));
    SafeCopy(Sim->environment.DataScreenText[0], "     TERRAIN MODEL  (FEET)", EnvironmentBlock::kDataScreenLineSize);
    PrintLine(1, "GND ALT ... %6.2f", Feet(Elevation));
    PrintLine(2, "MAG VAR ... %6.2f", WorldVariation);
    PrintLine(3, "TYPE ... %10s", SurfaceText(Host->SurfaceType));
    PrintLine(4, "MAG HDG ... %6.2f", heading - WorldVariation);
    PrintLine(5, "TRU HDG ... %6.2f", heading);
    PrintLine(6, "HAT ...      %6.2f", Feet(Host->HeightAboveTerrain));
    PrintLine(7, "HELD GND TGT ... %6.2f", Feet(HeldGroundTarget));
    PrintLine(8, "APRT ALT ... %6.2f", Feet(NearestAirportElevation));
    for (int32_t i = 0; i < kReferenceAirports; ++i) {
        const TerrainNearbyEntry& entry = Host->NearbyAirports[i];
        PrintLine(9 + i, "%6.2f Km from...%s", entry.Distance / 1000.0, Airports.CopyIdent(entry.AirportIndex));
    }
    PrintLine(12, "NEAR ... %s", Airports.CopyName(NearestAirport));
    PrintLine(13, "ICAO ... %s", ident);
    PrintLine(14, "DIST ... %6.2f", DistDisplay);
    PrintLine(15, "RNW ALT ... %6.2f", Feet(Host->RunwayAltitude));
}

void CTerrain::ShowLocalModelPage()
{
    SafeCopy(Sim->environment.DataScreenText[0], "     LOCAL TERRAIN MODEL  (FT)", EnvironmentBlock::kDataScreenLineSize);
    for (int32_t i = 0; i < kReferenceAirports; ++i) {
        const TerrainNearbyEntry& entry = Host->NearbyAirports[i];
        PrintLine(1 + 4 * i, "%6.2f Km from...%s", entry.Distance / 1000.0, Airports.CopyIdent(entry.AirportIndex));
        PrintLine(2 + 4 * i, "Apt Alt (ft)...%6.2f", Feet(RefAirports[i].Elevation));
    }
    if (ExternalActive != 0) {
        PrintLine(12, "Using External Terrain Model");
        PrintLine(13, "External ft...%6.2f", Feet(ExternalElevation));
        PrintLine(14, "Lcl ft...%6.2f", Feet(LocalElevation));
    } else {
        PrintLine(12, "Using Base Terrain Model");
        PrintLine(13, "Raw Trn Value ft...%6.2f", Feet(RawElevation));
        PrintLine(14, "Elevation...%6.2f", Feet(ModelElevation));
    }
    PrintLine(15, "Terrain ft...%6.2f", Feet(Sim->aircraftState.TerrainElevation));
    PrintLine(17, "Xmtr Alt...%6.2f", Feet(Host->RunwayAltitude));
}
