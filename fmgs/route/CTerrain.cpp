#include "fmgs/route/CTerrain.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/EngineeringFilter.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/CRevisionGroup.h"
#include "fmgs/route/WorldVariationTable.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% RouteManager QX4214:01 Terrain.cpp $Revision: 1.6 $",
    "%Z% RouteManager QX4214:02 Terrain.h $Revision: 1.3 $",
    "%Z% RouteManager QX4214:03 WorldVariationTable.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("Terrain", kRevisions);

constexpr double kElevationLag = 25.0;   // s
constexpr double kVariationLag = 5.0;    // s
constexpr double kElevationStep = 2.0 / 15.0;  // s

int32_t Quadrant(double lat, double lon)
{
    if (lat >= 0.0) {
        return lon < 0.0 ? 0 : 3;
    }
    return lon < 0.0 ? 1 : 2;
}

// A coordinate's table index (truncated, within 0..last) and the fraction of the cell (0..1).
void IndexAndFraction(double magnitude, int32_t last, int32_t& index, int32_t& next, double& fraction)
{
    index = std::clamp(plat::SaturateToInt<int32_t>(magnitude / 10.0), 0, last);
    next = index == last ? index : index + 1;
    fraction = std::clamp((magnitude - 10.0 * index) / 10.0, 0.0, 1.0);
}

double Interpolate(double c00, double c01, double c10, double c11, double latFrac, double lonFrac)
{
    const double a = c00 + (c01 - c00) * latFrac;
    const double b = c10 + (c11 - c10) * latFrac;
    return a + (b - a) * lonFrac;
}
} // namespace

void CTerrain::RegisterRevision()
{
    g_revisions.Register();
}

CTerrain::CTerrain() = default;

CTerrain::CTerrain(GenericSimSharedMemory* sim, TerrainHostFields* host) : Sim(sim), Host(host)
{
    RegisterRevision();
    Initialise();
    Initialised = 1;
}

// The filters, owned once Initialised, go with their unique pointers; then the airport manager.
CTerrain::~CTerrain() = default;

void CTerrain::Initialise()
{
    Elevation = kInitialElevation;
    if (Sim != nullptr) {
        Sim->aircraftState.TerrainElevation = Elevation;
    }
    HeldGroundTarget = Elevation;
    PositionReceived = 0;
    DistDisplay = 100000.0;
    NearestAirport = 0;
    NearestAirportElevation = LocalElevation = FlightTime = NearestDistance = 0.0;
    LastExternalCounter = -1;
    ExternalCountdown = 0;
    ExternalActive = 0;
    UpdateStep = 2.0 / 15.0;
    ElevationFilter = std::make_unique<EngineeringFilter>(kElevationLag);
    ElevationFilter->SetDt(kElevationStep);
    ElevationFilter->Initialise(Elevation);
    VariationFilter = std::make_unique<EngineeringFilter>(kVariationLag);
    VariationFilter->SetDt(0.1);
    for (ReferenceAirport& airport : RefAirports) {
        airport = ReferenceAirport{};
    }
    WeightSum = ModelElevation = RawElevation = 0.0;
}

double CTerrain::LookUpVariation(double lat, double lon)
{
    // Positions come from host records, files and pilot entries: NaN counts as 0, and an infinite
    // coordinate ends in the last row or column with a fraction of 1.
    lat = std::isnan(lat) ? 0.0 : lat;
    lon = std::isnan(lon) ? 0.0 : lon;
    Quadrant = ::Quadrant(lat, lon);
    IndexAndFraction(std::fabs(lat), kVariationColumns - 1, Cell.LatIndex, Cell.NextLatIndex, Cell.LatFrac);
    IndexAndFraction(std::fabs(lon), kVariationRows - 1, Cell.LonIndex, Cell.NextLonIndex, Cell.LonFrac);
    const auto& table = kWorldVariationTable[Quadrant];
    Cell.SurfaceType = table[Cell.LonIndex][Cell.LatIndex].SurfaceType;
    Cell.Corner00 = table[Cell.LonIndex][Cell.LatIndex].Variation;
    Cell.Corner01 = table[Cell.LonIndex][Cell.NextLatIndex].Variation;
    Cell.Corner10 = table[Cell.NextLonIndex][Cell.LatIndex].Variation;
    Cell.Corner11 = table[Cell.NextLonIndex][Cell.NextLatIndex].Variation;

    double corners[4] = {Cell.Corner00, Cell.Corner01, Cell.Corner10, Cell.Corner11};
    const auto [low, high] = std::minmax_element(corners, corners + 4);
    if (*high - *low <= 180.0) {
        return Interpolate(corners[0], corners[1], corners[2], corners[3], Cell.LatFrac, Cell.LonFrac);
    }
    // Next to a magnetic pole the variation wraps through 180 degrees inside the cell (178.5
    // beside -171.8): interpolated as plain numbers it would point the other way.
    for (double& corner : corners) {
        corner += corner < 0.0 ? 360.0 : 0.0;
    }
    const double result = Interpolate(corners[0], corners[1], corners[2], corners[3], Cell.LatFrac, Cell.LonFrac);
    return result > 180.0 ? result - 360.0 : result;
}

double CTerrain::GetMagVar(double lat, double lon)
{
    return LookUpVariation(lat, lon);
}

double CTerrain::MagneticToTrue(double heading, double lat, double lon)
{
    return Normalise360(heading + GetMagVar(lat, lon));
}

double CTerrain::TrueToMagnetic(double heading, double lat, double lon)
{
    return Normalise360(heading - GetMagVar(lat, lon));
}

void CTerrain::UpdateMagVar(double lat, double lon)
{
    WorldVariation = LookUpVariation(lat, lon);
    FilteredVariation = VariationFilter->Filter(WorldVariation, 0.1);
}

double CTerrain::GetNearestAirportElevation(double lat, double lon)
{
    if (Airports.UpdateNearbyAirports(lat, lon)) {
        NearestAirport = Airports.GetNearestAirport();
    }
    return Airports.GetElevation(NearestAirport) * 0.3048;
}

void CTerrain::SearchAirport(const char* name)
{
    NearestAirport = Airports.SearchAirportIdent(name);
}
