/*
 * Builds complete navigation display scenes for one side of the shared record. WriteNdMapScene
 * looks up the scene's centre and mode, writes a base state with WriteNdState, and then overwrites
 * position, range, tuning and traffic display settings through the setters and directly. Rose
 * scenes stop there; the map scenes go on to write the route symbols and add the sample route to
 * the caller's feed. Traffic is separate: AddNdTrafficAround only fills an intruder feed, which
 * the caller has to send.
 */
#include "scenario/NdMapScenes.h"

#include "scenario/NdSetters.h"
#include "scenario/NdStates.h"

#include <cstring>

namespace {

constexpr double kAircraftLatitude = 51.47;
constexpr double kAircraftLongitude = -0.40;
constexpr double kPlanAircraftHeading = 270.0;
// The localiser course of runway 27R, degrees.
constexpr float kRunwayCourse = 271.0f;
// The unique id of WOD, the TO waypoint: the second point of the sample route, counted from 700.
constexpr uint16_t kToWaypointId = 702;

// Copies no terminator and leaves the rest of the field alone, so it relies on the record having
// been zeroed by NdRoutePoint.
void Text(char* field, size_t size, const char* text) { memcpy(field, text, strnlen(text, size)); }

void SetFloats(RoutePointRecord& p, int offset, std::initializer_list<float> values)
{
    // Offsets are counted from the start of the record, where LegData begins at 104; offset 156 is
    // therefore LegData byte 52. Callers must keep the offset at 104 or above and the values
    // inside LegData, as nothing is checked here.
    int at = offset - 104;
    for (const float value : values) {
        memcpy(p.LegData + at, &value, sizeof(value));
        at += 4;
    }
}

// The sample flight plan westbound out of Heathrow 27R.
void AddSampleRoute(RouteFeed& route)
{
    uint16_t id = 700;
    const auto Waypoint = [&id](uint32_t kind, const char* ident, double latitude, double longitude) {
        RoutePointRecord p = NdRoutePoint(kind, ident, latitude, longitude);
        // The id is raised before it is stored, so the runway gets 701 and WOD 702. Inserting a
        // point ahead of WOD would shift its id away from kToWaypointId, which the plan scene
        // names as its first waypoint.
        p.UniqueId = ++id;
        return p;
    };
    RoutePointRecord runway = Waypoint(8, "EGLL27R", 51.47772, -0.43096);
    // Longitude comes before latitude in these pairs, and they are doubles, unlike the floats that
    // SetFloats writes for the hold.
    const double ends[4] = {-0.48724, 51.47747, -0.43096, 51.47772}; // end, threshold
    memcpy(runway.LegData, ends, sizeof(ends));
    // Both turn points move from the threshold, where NdRoutePoint put them, to the far end of the
    // runway.
    runway.TurnStartLatitude = 51.47747f;
    runway.TurnStartLongitude = -0.48724f;
    runway.TurnEndLatitude = 51.47747f;
    runway.TurnEndLongitude = -0.48724f;
    route.AddRecord(runway);

    RoutePointRecord hold = Waypoint(1, "WOD", 51.4531, -0.8786);
    // Six latitude and longitude pairs and a final 0 make 13 floats, or 52 bytes, filling offsets
    // 104 to 155. The next float goes in at 156 and the direction letter at 160, straight after
    // it.
    SetFloats(hold, 104, {51.4531f, -0.8786f, 51.4781f, -0.8786f, 51.5031f, -0.8786f,
                          51.5031f, -1.0300f, 51.4781f, -1.0300f, 51.4531f, -1.0300f, 0.0f});
    SetFloats(hold, 156, {2780.0f});
    hold.LegData[160 - 104] = 'L';
    // Only the longitudes change; the turn latitudes stay at WOD's own, so the two points lie just
    // east and just west of it.
    hold.TurnStartLongitude = -0.86f;
    hold.TurnEndLongitude = -0.90f;
    Text(hold.Altitude, sizeof(hold.Altitude), "^4000");
    route.AddRecord(hold);

    RoutePointRecord sid = Waypoint(0, "D254F", 51.43, -1.06);
    const uint32_t procedure = 1;
    memcpy(sid.LegData, &procedure, sizeof(procedure));
    Text(sid.Altitude, sizeof(sid.Altitude), ":6000");
    Text(sid.Speed, sizeof(sid.Speed), "!220");
    route.AddRecord(sid);

    route.AddRecord(Waypoint(14, "(T/C)", 51.45, -1.16));
    route.AddRecord(Waypoint(25, "(SPD)", 51.47, -1.22));

    RoutePointRecord compton = Waypoint(6, "CPT", 51.4903, -1.2197);
    // This is the one point of the route with a radius, a centre and a direction, and its turn
    // starts and ends away from the waypoint itself.
    compton.TurnRadius = 4000.0f;
    compton.TurnStartLatitude = 51.483f;
    compton.TurnStartLongitude = -1.165f;
    compton.TurnCentreLatitude = 51.527f;
    compton.TurnCentreLongitude = -1.178f;
    compton.TurnEndLatitude = 51.515f;
    compton.TurnEndLongitude = -1.232f;
    compton.TurnDirection = 1;
    Text(compton.Altitude, sizeof(compton.Altitude), "FL120");
    route.AddRecord(compton);

    RoutePointRecord nedul = Waypoint(0, "NEDUL", 51.68, -1.40);
    Text(nedul.Altitude, sizeof(nedul.Altitude), "~FL150");
    route.AddRecord(nedul);
    route.AddRecord(Waypoint(13, "(T/D)", 51.78, -1.50));
    route.AddRecord(Waypoint(0, "KENET", 51.85, -1.60));
    route.AddRecord(Waypoint(7, "END", 51.85, -1.60));

    // These three are added after the END record and carry on its numbering: END is 710, they are
    // 711 to 713.
    route.AddRecord(Waypoint(27, "EGLL", 51.4706, -0.4619));
    route.AddRecord(Waypoint(26, "BNN", 51.7261, -0.5500));
    route.AddRecord(Waypoint(30, "EGSS", 51.8850, 0.2350));
}

void WriteRouteSymbols(GenericSimSharedMemory& r)
{
    FmgsRouteForNdBlock& route = r.cockpit.FmgsRouteForNd;
    route.NdLevelPoint[0] = 51.52f;
    route.NdLevelPoint[1] = -0.70f;
    route.NdLevelPointKind = 0;
    // 181 and 91 lie outside the ranges of longitude and latitude, so this pair cannot be a real
    // position.
    route.NdEnergyPoint[0] = 181.0f;
    route.NdEnergyPoint[1] = 91.0f;
    // Longitude comes first here, while NdLevelPoint above has latitude first.
    route.NdDeviationPoint[0] = -0.66f;
    route.NdDeviationPoint[1] = 51.43f;
    route.FmgsApproachKindNd = 1;
    memcpy(route.FmgsApproachFlags, "27R", 3);
    route.NdHoldState = 6;
    // Four pairs, longitude first, followed by the same 2780 that the hold record of WOD carries
    // at offset 156.
    const float entry[9] = {-0.80f, 51.44f, -0.84f, 51.42f, -0.8786f, 51.4531f, -0.86f, 51.437f, 2780.0f};
    memcpy(route.NdHoldData, entry, sizeof(entry));
    route.NdOffsetDistance = 740.0f;

    // Starting from zeros clears what the short copies below do not reach. The whole block then
    // replaces the bytes at a fixed offset in the shared record, so that offset must be kept in
    // step with the record's layout.
    FmgsToWaypointForNdBlock to{};
    memcpy(to.NdToIdent, "WOD", 3);
    to.NdToCourse = 254;
    to.NdToDistance = 123;
    to.NdTrueReference = 0;
    memcpy(to.NdToEta, "1234", 4);
    memcpy(reinterpret_cast<uint8_t*>(&r) + 73944, &to, sizeof(to));
}

} // namespace

RoutePointRecord NdRoutePoint(uint32_t kind, const char* ident, double latitude, double longitude)
{
    // Fields not set here stay zero. The label and both turn points default to the point itself,
    // so callers change only those that differ. A null ident gives an empty one.
    RoutePointRecord p{};
    const char* text = ident != nullptr ? ident : "";
    memcpy(p.Ident, text, strnlen(text, sizeof(p.Ident)));
    p.Latitude = static_cast<float>(latitude);
    p.Longitude = static_cast<float>(longitude);
    p.LabelLatitude = p.Latitude;
    p.LabelLongitude = p.Longitude;
    p.TurnStartLatitude = p.Latitude;
    p.TurnStartLongitude = p.Longitude;
    p.TurnEndLatitude = p.Latitude;
    p.TurnEndLongitude = p.Longitude;
    p.Kind = kind;
    return p;
}

NdMapCentre NdMapCentreOf(NdMapScene scene)
{
    switch (scene) {
    case NdMapScene::RoseNavSample: return {kAircraftLatitude, kAircraftLongitude, 270.0, 20};
    // This is WOD's position in AddSampleRoute; the two have to be changed together.
    case NdMapScene::PlanSample: return {51.4531, -0.8786, 0.0, 40};
    case NdMapScene::RoseTraffic:
    case NdMapScene::RoseVor:
    case NdMapScene::RoseIls: return {kAircraftLatitude, kAircraftLongitude, 271.0, 20};
    case NdMapScene::ArcSample:
    case NdMapScene::MapNotAvailable:
    case NdMapScene::ArcTerrain: break;
    }
    // Serves the arc scenes, the scene without a map and any value outside the enumeration.
    return {kAircraftLatitude, kAircraftLongitude, 270.0, 40};
}

uint32_t NdMapSceneMode(NdMapScene scene)
{
    switch (scene) {
    case NdMapScene::RoseNavSample: return 4;
    case NdMapScene::PlanSample: return 5;
    case NdMapScene::RoseTraffic:
    case NdMapScene::RoseVor: return 1;
    case NdMapScene::RoseIls: return 2;
    case NdMapScene::ArcSample:
    case NdMapScene::MapNotAvailable:
    case NdMapScene::ArcTerrain: break;
    }
    return 3;
}

const char* NdMapSceneName(NdMapScene scene)
{
    switch (scene) {
    case NdMapScene::ArcSample: return "ArcSample";
    case NdMapScene::RoseNavSample: return "RoseNavSample";
    case NdMapScene::PlanSample: return "PlanSample";
    case NdMapScene::MapNotAvailable: return "MapNotAvailable";
    case NdMapScene::RoseTraffic: return "RoseTraffic";
    case NdMapScene::ArcTerrain: return "ArcTerrain";
    case NdMapScene::RoseVor: return "RoseVor";
    case NdMapScene::RoseIls: return "RoseIls";
    }
    return "?";
}

bool NdMapSceneFromName(const char* name, NdMapScene& scene)
{
    // The bound relies on RoseIls being the last enumerator and on values running from 0 without
    // gaps; a scene added after it would not be found. On failure the caller's scene is left
    // unchanged, and name must not be null.
    for (int k = 0; k <= static_cast<int>(NdMapScene::RoseIls); ++k) {
        if (strcmp(NdMapSceneName(static_cast<NdMapScene>(k)), name) == 0) {
            scene = static_cast<NdMapScene>(k);
            return true;
        }
    }
    return false;
}

void WriteNdMapScene(ScenarioRecord& record, int side, NdMapScene scene, RouteFeed& route)
{
    // Any side other than 1 is treated as side 0.
    const int s = side == 1 ? 1 : 0;
    const NdMapCentre centre = NdMapCentreOf(scene);
    const bool rose = scene == NdMapScene::RoseTraffic || scene == NdMapScene::RoseVor || scene == NdMapScene::RoseIls;
    const bool plan = scene == NdMapScene::PlanSample;
    // The base state goes in first so that the more specific writes below come last and stand. The
    // plan and rose map scenes also start from ArcMap and get their own mode further down.
    WriteNdState(record, s,
                 scene == NdMapScene::RoseIls ? NdState::RoseIls : rose ? NdState::RoseVor : NdState::ArcMap);
    GenericSimSharedMemory& r = *record.Get();
    NdDataBlock& block = r.cockpit.NdData[s];
    NdSetters nd(block, r.cockpit.NdCommonData[s]);
    // On the PLAN page the aircraft flies the route westbound out of Heathrow while the map is
    // centred, north up, on the TO waypoint that the flight-management computer names.
    const double latitude = plan ? kAircraftLatitude : centre.Latitude;
    const double longitude = plan ? kAircraftLongitude : centre.Longitude;
    const double heading = plan ? kPlanAircraftHeading : centre.Heading;
    nd.Heading(heading).Track(heading);
    // From +80 each mode reads its own layout of the block: the rose pages take their range and
    // position there, the map pages further on. The first officer has the next range down
    // selected, so that each side shows a picture of its own.
    const uint16_t range = s == 1 ? static_cast<uint16_t>(centre.Range / 2) : centre.Range;
    if (rose) {
        nd.RosePosition(latitude, longitude, range);
    } else {
        nd.Range(range).Position(latitude, longitude);
    }
    nd.MapAvailable(scene != NdMapScene::MapNotAvailable).Mode(NdMapSceneMode(scene)).Time("1435");
    // The localiser of the runway of the sample route, 27R, is tuned in every scene.
    block.IlsCourse = kRunwayCourse;
    block.IlsCourseStatus = 0;
    if (scene == NdMapScene::RoseIls) {
        // The traffic scene takes the other branch, so it has the same VOR station as RoseVor.
        nd.IlsStation("ILL", 109.50, kRunwayCourse, 0.4, -0.3, true, true);
    } else if (rose) {
        nd.VorStation("LON", 113.60, 275.0, 3.0, true, true);
    }
    // The map turns with the heading the rose shows; the other side's number asks for no
    // offside selection.
    block.MapOrientation = static_cast<float>(heading);
    block.MapOrientationStatus = 0;
    NdCommonBlock& common = r.cockpit.NdCommonData[s];
    common.SideNumber = static_cast<uint8_t>(1 - s);
    common.Tcas.TcasDisplay = 1;
    common.Tcas.ShowIdentifiers = scene == NdMapScene::RoseTraffic ? 1 : 0;
    // The rose scenes leave the route feed untouched and the route block unwritten by the steps
    // below.
    if (rose) {
        return;
    }
    nd.LateralManaged(true, true);
    if (scene == NdMapScene::ArcTerrain) {
        nd.Terrain(true);
    }
    memset(block.Modes.Map.MapOptions, 1, sizeof(block.Modes.Map.MapOptions));
    r.cockpit.FmgsRouteForNd.NdSecPageShown[s] = 0;
    // On the plan page this must equal the id that AddSampleRoute gives WOD, 702.
    r.cockpit.FmgsRouteForNd.NdFirstWayPointId[s] = plan ? kToWaypointId : 0;
    // This block is not held per side, so preparing the second side writes the same values again.
    WriteRouteSymbols(r);
    AddSampleRoute(route);
}

void AddNdTrafficAround(IntruderFeed& feed, double latitude, double longitude)
{
    // The last two numbers of each entry are offsets in degrees from the given centre. Around
    // 51.47, -0.40 the first intruder lands at 51.53, -0.38. The nine entries exactly fill an
    // empty feed.
    const IntruderSetting traffic[] = {
        {0, 12, false, true, "AFR123", 0.06, 0.02},   {1, -3, true, false, "BAW45", -0.05, -0.08},
        {2, 0, false, false, "DLH9", 0.10, -0.12},    {3, -12, false, true, "EZY77", -0.12, 0.10},
        {3, 5, true, true, "RYR4321", 0.02, -0.20},   {2, -25, true, false, "IBE02", 0.14, 0.12},
        {1, 31, false, false, "KLM1001", -0.09, 0.18}, {0, -1, false, false, "SWR8", 0.03, 0.25},
        {3, 99, false, true, "N123456AB", -0.15, -0.22},
    };
    // The loop takes a copy of each entry, so adding the centre leaves the table's offsets as they
    // are.
    for (IntruderSetting intruder : traffic) {
        intruder.Latitude += latitude;
        intruder.Longitude += longitude;
        feed.Add(intruder);
    }
}
