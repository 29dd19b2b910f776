#pragma once
// Typed setters over one side's ND block and ND common record: degrees, knots and nautical miles
// in, the host's units written. Each value setter also writes its status as valid.
#include "base/record/NdBlocks.h"

#include <cstdint>

// One tuned navaid for the pointers and the corner data.
struct NavaidSetting {
    uint32_t Kind = 1;       // 1 VOR, 4 not shown, others ADF
    const char* Ident = "";  // at most four characters are written
    char Mark = ' ';
    double DistanceNm = 0.0; // 0: no distance
    double Bearing = 0.0;    // degrees
    bool Valid = true;
    float Frequency = 0.0f;
};

// Which layout's navaid records a setter writes.
enum class NdNavaidLayout { Map, RoseVor, RoseIls };

class NdSetters {
public:
    NdSetters(NdDataBlock& block, NdCommonBlock& common) : b(block), c(common) {}

    // The ND mode word: 1 ROSE VOR, 2 ROSE ILS, 3 ARC, 4 ROSE NAV, 5 PLAN, 32 engine block.
    NdSetters& Mode(uint32_t mode);
    // The time readout's host text (the first four characters show as hh:mm).
    NdSetters& Time(const char* text);
    NdSetters& Heading(double degrees);
    NdSetters& SelectedHeading(double degrees);
    NdSetters& Track(double degrees);
    NdSetters& GroundSpeed(double knots);
    NdSetters& TrueAirspeed(double knots);
    // Navaid 1 or 2 of the layout.
    NdSetters& Navaid(NdNavaidLayout layout, int navaid, const NavaidSetting& setting);
    NdSetters& Range(uint16_t nm);
    // The ROSE VOR and ILS layouts (both hold these at +80, +84, +88): range and present position.
    NdSetters& RosePosition(double latitude, double longitude, uint16_t rangeNm);
    // The ROSE VOR layout's station (ident of at most seven characters) and deviation (degrees).
    NdSetters& VorStation(const char* ident, double frequency, double course, double deviation, bool deviationValid,
                          bool to);
    // The ROSE ILS layout's station and deviations (dots).
    NdSetters& IlsStation(const char* ident, double frequency, double course, double localiser, double glideSlope,
                          bool received, bool localiserValid);
    NdSetters& Position(double latitude, double longitude);
    NdSetters& LateralManaged(bool managed, bool interceptActive);
    NdSetters& MapAvailable(bool available);
    NdSetters& NavaidMagenta(bool magenta);
    // Traffic display mode (0 and 4 all, 1 advisories as traffic, others none) and identifiers.
    NdSetters& Traffic(int32_t mode, bool showIdentifiers);
    // The terrain picture selected at an aircraft altitude (metres) and a resolution, with no-data
    // cells drawn as such (reference altitude -200 m); false clears the terrain inputs.
    NdSetters& Terrain(bool selected, double altitudeMetres = 1000.0, uint32_t resolution = 50);

private:
    NdDataBlock& b;
    NdCommonBlock& c;
};
