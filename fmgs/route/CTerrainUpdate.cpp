// The elevation half of the terrain model: one step per Update.
#include "fmgs/route/CTerrain.h"

#include "base/numerics/EngineeringFilter.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kFeetToMetres = 0.3048;
constexpr double kNoStoredElevation = -990.0;
constexpr double kMaxLatitude = 89.9;
constexpr double kMaxLongitude = 189.9;
constexpr double kNearAirport = 6000.0;  // m: the external branch follows the airport inside it
constexpr double kNoDistance = 1000000.0;

// std::clamp with NaN left as NaN would poison the filters: a NaN coordinate counts as 0.
double CTerrainUpdateLimit(double value, double low, double high)
{
    return std::isnan(value) ? 0.0 : std::clamp(value, low, high);
}
} // namespace

void CTerrain::Update(double dt)
{
    if (Sim == nullptr || Host == nullptr) {
        return;
    }
    FrameTime = dt;
    if (Host->TerrainInitRequest != 0) {
        if (Host->StoredTerrainElevation < kNoStoredElevation) {
            const double altitude = Host->InitAltitudeValid != 0 ? Host->InitAltitude : Sim->aircraftState.Altitude;
            Elevation = altitude - Host->HeightAboveTerrain;
        } else {
            Elevation = Host->StoredTerrainElevation;
        }
        ElevationFilter->Initialise(Elevation);
        FlightTime = 0.0;
    }
    // The hold timer runs on the fixed step whatever dt is given.
    FlightTime += UpdateStep;
    if (Sim->aircraftState.GroundContact[1] != 0) {
        FlightTime = 0.0;
    }
    UpdateElevation();
    SafeCopy(Host->NearestAirportIdent, Airports.CopyIdent(NearestAirport), TerrainHostFields::kIdentSize);
    Host->StoredTerrainElevation = Sim->aircraftState.TerrainElevation;

    ExternalCountdown = Host->ExternalTerrainCounter > LastExternalCounter ? kExternalTimeout : ExternalCountdown - 1;
    LastExternalCounter = Host->ExternalTerrainCounter;
    ExternalActive = ExternalCountdown > 0 ? 1 : 0;
    ExternalElevation = Host->ExternalTerrainElevation;
    Host->ExternalTerrainActive = ExternalActive;
}

void CTerrain::UpdateElevation()
{
    ShowDiagnosticPages();
    double lat = Sim->aircraftState.Latitude;
    double lon = Sim->aircraftState.Longitude;
    if (Host->InitLatitudeValid != 0 || Host->InitLongitudeValid != 0) {
        lat = Host->InitLatitude;
        lon = Host->InitLongitude;
        PositionReceived = 1;
    }
    lat = CTerrainUpdateLimit(lat, -kMaxLatitude, kMaxLatitude);
    lon = CTerrainUpdateLimit(lon, -kMaxLongitude, kMaxLongitude);

    if (PositionReceived == 0) {
        ElevationFilter->Initialise(Elevation);
        Sim->aircraftState.TerrainElevation = Elevation;
        Host->HeightAboveTerrain = Sim->aircraftState.AltitudeMetres - Elevation;
        Host->SurfaceType = 0;
        Host->MagneticVariation = 0.0;
    } else if (Host->SetTerrainElevationRequest != 0) {
        Elevation = Host->SetTerrainElevationValue;
        HeldGroundTarget = Elevation;
        ElevationFilter->Initialise(Elevation);
        Host->SetTerrainElevationRequest = 0;
        Host->MagneticVariation = 0.0;
    } else {
        Sim->aircraftState.TerrainElevation = ComputeElevation(lat, lon);
        Host->HeightAboveTerrain = Sim->aircraftState.AltitudeMetres - Elevation;
        Host->SurfaceType = GetSurfaceType();
        UpdateMagVar(lat, lon);
        Host->MagneticVariation = FilteredVariation;
    }
}

void CTerrain::UpdateNearby(double lat, double lon)
{
    if (!Airports.UpdateNearbyAirports(lat, lon)) {
        return;
    }
    Airports.CopyNearbyList(NearbyBuffer, TerrainHostFields::kNearbyEntries);
    const int32_t count = Airports.GetNumberOfAirports();
    for (int32_t i = 0; i < TerrainHostFields::kNearbyEntries; ++i) {
        const NearbyAirport& entry = NearbyBuffer[i];
        TerrainNearbyEntry& out = Host->NearbyAirports[i];
        if (entry.Index < 0 || entry.Index >= count) {
            out = TerrainNearbyEntry{-1, kNoDistance, 0.0};
        } else {
            out = TerrainNearbyEntry{entry.Index, entry.Distance, entry.Bearing};
        }
    }
    NearestAirport = Airports.GetNearestAirport();
    NearestAirportElevation = Airports.GetElevation(NearestAirport) * kFeetToMetres;
    NearestDistance = Host->NearbyAirports[0].Distance;
}

double CTerrain::ComputeElevation(double lat, double lon)
{
    UpdateNearby(lat, lon);
    if (FlightTime < kHoldTime) {
        return Elevation;
    }
    ReferenceModel();
    Host->NearestAirportElevation = Airports.GetElevation(Host->NearbyAirports[0].AirportIndex) * kFeetToMetres;
    if (ExternalActive != 0) {
        LocalElevation = NearestDistance < kNearAirport ? Host->NearestAirportElevation : ExternalElevation;
        const double step = std::clamp(Elevation / 500.0, 0.25, 5.0);
        Elevation += std::clamp(LocalElevation - Elevation, -step, step);
    } else {
        Elevation = ModelElevation;
    }
    return Elevation;
}

void CTerrain::ReferenceModel()
{
    double sum = 0.0;
    for (int32_t i = 0; i < kReferenceAirports; ++i) {
        ReferenceAirport& airport = RefAirports[i];
        airport.Distance = std::clamp(Host->NearbyAirports[i].Distance, 20000.0, 500000.0);
        airport.Weight = -2.083e-6 * airport.Distance + 1.04166;
        sum += airport.Weight;
    }
    WeightSum = std::clamp(sum, 0.1, 3.0);
    RawElevation = 0.0;
    for (int32_t i = 0; i < kReferenceAirports; ++i) {
        ReferenceAirport& airport = RefAirports[i];
        airport.NormWeight = airport.Weight / WeightSum;
        airport.Elevation = Airports.GetElevation(Host->NearbyAirports[i].AirportIndex) * kFeetToMetres;
        airport.WeightedElevation = airport.NormWeight * airport.Elevation;
        RawElevation += airport.WeightedElevation;
    }
    ModelElevation = ElevationFilter->Filter(RawElevation, FrameTime);
}

int32_t CTerrain::GetSurfaceType() const
{
    return Cell.SurfaceType == 5 && std::fabs(NearestDistance) < 50000.0 ? 7 : Cell.SurfaceType;
}
