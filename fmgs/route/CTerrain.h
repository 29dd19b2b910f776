#pragma once
// The terrain and magnetic-variation model. Every holder (route managers, MCDU pages, the
// procedure reader) default-constructs one for the variation lookup of the built-in world table,
// with which courses are turned from magnetic to true and back; that object is cheap and
// allocates nothing.
//
// Constructed with the shared record and the host's terrain fields, and stepped, it also
// estimates the terrain elevation under the aircraft: held at its initial or host-set value for
// 400 s of accumulated time, then taken from the three nearest airports (weighted by distance and
// filtered) or, while an external terrain provider is alive, moved toward the provider's value at
// a limited rate. Each step writes the elevation, the height above terrain, the nearest airport, a
// surface type and the filtered variation, and two diagnostic pages on data-screen page 32.
//
// Sources: CTerrain.cpp (life cycle, variation lookup), CTerrainUpdate.cpp (elevation model),
// CTerrainPages.cpp (diagnostic pages).
#include "fmgs/route/TerrainHostFields.h"
#include "navdata/CAirportManager.h"

#include <cstdint>
#include <memory>

class EngineeringFilter;
struct GenericSimSharedMemory;

class CTerrain {
public:
    static constexpr double kInitialElevation = 93.75;  // m
    static constexpr double kHoldTime = 400.0;          // s
    static constexpr int32_t kExternalTimeout = 50;     // updates
    static constexpr int32_t kDiagnosticPage = 32;
    static constexpr int32_t kReferenceAirports = 3;

    CTerrain();
    CTerrain(GenericSimSharedMemory* sim, TerrainHostFields* host);
    ~CTerrain();
    CTerrain(const CTerrain&) = delete;
    CTerrain& operator=(const CTerrain&) = delete;

    static void RegisterRevision();

    void Initialise();
    // One step of the elevation model; dt is the elevation filter's step. Nothing without the
    // shared record.
    void Update(double dt);

    // The table's variation, degrees east positive; a NaN coordinate counts as 0.
    double GetMagVar(double lat, double lon);
    double MagneticToTrue(double heading, double lat, double lon);
    double TrueToMagnetic(double heading, double lat, double lon);

    double GetNearestAirportElevation(double lat, double lon);
    void SearchAirport(const char* name);

    // For the diagnostic pages and tests.
    double GetElevation() const { return Elevation; }
    double GetWeight(int32_t i) const { return i >= 0 && i < kReferenceAirports ? RefAirports[i].Weight : 0.0; }
    bool IsExternalActive() const { return ExternalActive != 0; }
    bool IsInitialised() const { return Initialised != 0; }
    int32_t GetNearestAirport() const { return NearestAirport; }

private:
    struct ReferenceAirport {
        double Elevation;          // m
        double Distance;           // m, 20000..500000
        double Weight;
        double NormWeight;         // Weight / WeightSum
        double WeightedElevation;  // NormWeight * Elevation
    };
    struct VariationCell {
        int32_t LatIndex;
        int32_t LonIndex;
        int32_t SurfaceType;
        int32_t NextLatIndex;
        int32_t NextLonIndex;
        double Corner00, Corner01, Corner10, Corner11;
        double LatFrac;
        double LonFrac;
    };

    void UpdateElevation();
    double ComputeElevation(double lat, double lon);
    void UpdateNearby(double lat, double lon);
    void ReferenceModel();
    int32_t GetSurfaceType() const;
    void UpdateMagVar(double lat, double lon);
    double LookUpVariation(double lat, double lon);
    void ShowDiagnosticPages();
    void ShowModelPage();
    void ShowLocalModelPage();
    void PrintLine(int32_t line, const char* format, ...) __attribute__((format(printf, 3, 4)));

    ReferenceAirport RefAirports[kReferenceAirports]{};
    double WeightSum{};
    double ModelElevation{};
    double RawElevation{};
    GenericSimSharedMemory* Sim{};
    double Elevation{kInitialElevation};
    uint8_t PositionReceived{};
    uint8_t Initialised{};
    std::unique_ptr<EngineeringFilter> ElevationFilter;  // owned once Initialised
    double UpdateStep{2.0 / 15.0};
    double HeldGroundTarget{};
    double FlightTime{};
    double NearestAirportElevation{};
    double DistDisplay{100000.0};
    double NearestDistance{};
    double LocalElevation{};
    double FrameTime{};
    int32_t LastExternalCounter{-1};
    int32_t ExternalCountdown{};
    uint8_t ExternalActive{};
    double ExternalElevation{};
    int32_t NearestAirport{};
    CAirportManager Airports;
    NearbyAirport NearbyBuffer[TerrainHostFields::kNearbyEntries]{};
    int32_t Quadrant{};
    double WorldVariation{};
    double FilteredVariation{};
    std::unique_ptr<EngineeringFilter> VariationFilter;  // owned once Initialised
    VariationCell Cell{};
    // The host's terrain fields beside the shared record (null with it).
    TerrainHostFields* Host{};
};
