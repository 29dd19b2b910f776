#pragma once
// The named map scenes of the scenario, near London Heathrow over the sample navigation data: one
// side's ND block and common record, the TO-waypoint block, the route block's symbols, and the
// flight plan that the route feed streams (a runway departure, a hold at the TO waypoint with its
// entry, a SID leg, climb, speed and descent points, constraints, a turn, the route end and an
// alternate route).
#include "scenario/IntruderFeed.h"
#include "scenario/RouteFeed.h"
#include "scenario/ScenarioRecord.h"

enum class NdMapScene {
    ArcSample,       // ARC 40 NM, heading 270, every option on, managed guidance
    RoseNavSample,   // ROSE NAV 20 NM, the same route
    PlanSample,      // PLAN 40 NM, north up, centred on the TO waypoint
    MapNotAvailable, // ARC 40 NM with the map-available byte 0
    RoseTraffic,     // ROSE geometry 20 NM, heading 271, nine intruders around the aircraft
    ArcTerrain,      // ArcSample with the terrain picture selected (1000 m, resolution 50)
    RoseVor,         // ROSE VOR 20 NM, heading 271: the VOR bearings and distances of NdState::RoseVor
    RoseIls,         // ROSE ILS 20 NM, heading 271: the ILS and navaids of NdState::RoseIls
};

// The spacing of the test terrain (scenario/TerrainRecordGenerator.h) that the scenes with terrain
// are drawn over, centred on the scene's map centre.
constexpr double kNdSceneTerrainSpacingNm = 2.5;

// Where the scene's map is centred, degrees.
// The aircraft on its take-off roll from Heathrow's 27R at 120 kt: some 950 m from the threshold
// (51.47772 N, 0.43096 W) along the runway to its far end, what an A320's 2 m/s2 or so of
// acceleration covers from a standing start to 62 m/s.
inline constexpr double kTakeOffRollLatitude = 51.47766;
inline constexpr double kTakeOffRollLongitude = -0.44466;

struct NdMapCentre {
    double Latitude;
    double Longitude;
    double Heading;
    uint16_t Range;
};

// Clears the side's ND blocks and writes the scene; the route goes into the feed.
void WriteNdMapScene(ScenarioRecord& record, int side, NdMapScene scene, RouteFeed& route);
NdMapCentre NdMapCentreOf(NdMapScene scene);
// The ND mode word the scene writes: 3 ARC, 4 ROSE NAV, 5 PLAN, 1 ROSE VOR (and the ROSE
// traffic), 2 ROSE ILS.
uint32_t NdMapSceneMode(NdMapScene scene);
const char* NdMapSceneName(NdMapScene scene);
// The scene of the name; false for a name no scene has.
bool NdMapSceneFromName(const char* name, NdMapScene& scene);
// A route point at a position, with its label, turn start and turn end there too; unique id and
// index 0.
RoutePointRecord NdRoutePoint(uint32_t kind, const char* ident, double latitude, double longitude);
// Nine intruders of every threat level placed around a position, within 10 NM.
void AddNdTrafficAround(IntruderFeed& feed, double latitude, double longitude);
