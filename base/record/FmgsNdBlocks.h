#pragma once
// The two blocks that the flight-management computer writes for the navigation display: the
// TO-waypoint block (73944..74007) and the route block (74112..74479), which streams the flight
// plan one route point per frame together with the flight-management symbols. The ND only reads
// them; every text is read bounded by its field.
#include <cstddef>
#include <cstdint>

// One point of the flight plan as the ND draws it.
struct RoutePointRecord {
    uint16_t UniqueId;
    uint16_t Index;             // 0..249 in the route list: 0 the FROM, 1 the TO waypoint
    char Ident[10];
    uint8_t reserved14[2];
    float Latitude;             // of the point on the path, degrees
    float Longitude;
    float LabelLatitude;
    float LabelLongitude;
    uint8_t ConnectFlag;
    uint8_t reserved33[3];
    uint16_t Course;
    uint16_t Distance;          // metres, shown under the ident on the PLAN map
    uint8_t reserved40[1];
    char Text[7];               // a marker character, then a text; '#' means no text
    char Altitude[8];           // altitude constraint, a code character first
    char Speed[8];              // speed constraint, at most 4 characters
    float TurnRadius;           // metres
    float TurnStartLongitude;
    float TurnStartLatitude;
    float TurnCentreLongitude;
    float TurnCentreLatitude;
    float TurnEndLongitude;
    float TurnEndLatitude;
    uint8_t TurnDirection;      // 0: from start to end; step points: 0 white, else blue
    uint8_t reserved93[3];
    uint32_t Kind;
    uint8_t reserved100[4];
    uint8_t LegData[64];        // by kind: runway points, hold turns, procedure-leg mark
};
static_assert(sizeof(RoutePointRecord) == 168);
static_assert(offsetof(RoutePointRecord, Index) == 2);
static_assert(offsetof(RoutePointRecord, Ident) == 4);
static_assert(offsetof(RoutePointRecord, Latitude) == 16);
static_assert(offsetof(RoutePointRecord, ConnectFlag) == 32);
static_assert(offsetof(RoutePointRecord, Distance) == 38);
static_assert(offsetof(RoutePointRecord, Text) == 41);
static_assert(offsetof(RoutePointRecord, Altitude) == 48);
static_assert(offsetof(RoutePointRecord, Speed) == 56);
static_assert(offsetof(RoutePointRecord, TurnRadius) == 64);
static_assert(offsetof(RoutePointRecord, TurnEndLatitude) == 88);
static_assert(offsetof(RoutePointRecord, TurnDirection) == 92);
static_assert(offsetof(RoutePointRecord, Kind) == 96);
static_assert(offsetof(RoutePointRecord, LegData) == 104);

// The TO waypoint of the active leg.
struct FmgsToWaypointForNdBlock {
    uint16_t NdToUniqueId;
    uint8_t reserved2[2];       // not written by the computer
    char NdToIdent[10];         // the TO ident or "PPOS"
    uint8_t reserved14[22];
    uint16_t NdToCourse;        // degrees: the ND shows it as the bearing to the TO waypoint
    uint16_t NdToDistance;      // tenths of a nautical mile
    uint8_t NdTrueReference;    // non-zero: the bearing is true
    char NdToEta[7];            // time text, "----" when none
    char NdToAltitude[8];
    char NdToSpeed[5];
    uint8_t reserved61[3];
};
static_assert(sizeof(FmgsToWaypointForNdBlock) == 64);
static_assert(offsetof(FmgsToWaypointForNdBlock, NdToIdent) == 4);
static_assert(offsetof(FmgsToWaypointForNdBlock, NdToCourse) == 36);
static_assert(offsetof(FmgsToWaypointForNdBlock, NdTrueReference) == 40);
static_assert(offsetof(FmgsToWaypointForNdBlock, NdToEta) == 41);
static_assert(offsetof(FmgsToWaypointForNdBlock, NdToSpeed) == 56);

// The flight-management symbol mailbox: one symbol record per frame.
struct FmgsSymbolRecord {
    uint8_t Type;               // 1, 2: reference points; 5..19: reference lines
    uint8_t reserved1[7];
    uint8_t Data[40];
};
static_assert(sizeof(FmgsSymbolRecord) == 48);

// The route for the ND. Positions are f32 degrees; 91 and 181 mean none.
struct FmgsRouteForNdBlock {
    float NdPseudoPointA[2];
    uint8_t NdPseudoPointAFlag; // the ND draws the top-of-descent symbol white when non-zero
    uint8_t reserved9[15];
    float NdPseudoPointB[2];
    uint8_t NdPseudoPointBFlag;
    uint8_t reserved33[3];
    float NdLevelPoint[2];      // level-off symbol: latitude, longitude
    uint32_t NdLevelPointKind;  // 0 climb, 1 descent, 2 none
    FmgsSymbolRecord NdPseudoWayPoint;
    uint16_t NdWayPointCount;   // route points of the active and secondary plans
    uint16_t NdFirstWayPointId[2]; // per side
    uint8_t reserved102[2];
    float NdOffsetDistance;     // metres, signed: the ND shows it as the cross-track error
    uint32_t FmgsApproachKindNd; // 1 ILS, 2 VOR, 3 RNAV, other none
    // The approach name as the ND reads it (three characters and a terminator).
    uint8_t FmgsApproachFlags[3];
    uint8_t FmgsApproachSpare;  // always 0
    float NdEnergyPoint[2];     // range-to-altitude point: longitude, latitude
    float NdDeviationPoint[2];  // intercept point: longitude, latitude
    uint32_t NdRouteChangeCounter;
    uint8_t NdDirectToUpdate;
    uint8_t reserved137[1];
    uint8_t NdSecPageShown[2];  // per side: the secondary flight plan is shown
    uint32_t NdHoldState;       // 6, 7 entry shown, 8 no hold, 9 entry finished
    float NdHoldData[9];        // hold entry: three points and the turn centre, then the radius
    uint8_t reserved180[12];
    uint32_t NdMailChangeCounter;
    uint8_t reserved196[4];
    RoutePointRecord NdMail;    // the route point of this frame
};
static_assert(sizeof(FmgsRouteForNdBlock) == 368);
static_assert(offsetof(FmgsRouteForNdBlock, NdPseudoPointAFlag) == 8);
static_assert(offsetof(FmgsRouteForNdBlock, NdLevelPoint) == 36);
static_assert(offsetof(FmgsRouteForNdBlock, NdPseudoWayPoint) == 48);
static_assert(offsetof(FmgsRouteForNdBlock, NdWayPointCount) == 96);
static_assert(offsetof(FmgsRouteForNdBlock, NdOffsetDistance) == 104);
static_assert(offsetof(FmgsRouteForNdBlock, FmgsApproachFlags) == 112);
static_assert(offsetof(FmgsRouteForNdBlock, NdRouteChangeCounter) == 132);
static_assert(offsetof(FmgsRouteForNdBlock, NdHoldData) == 144);
static_assert(offsetof(FmgsRouteForNdBlock, NdMailChangeCounter) == 192);
static_assert(offsetof(FmgsRouteForNdBlock, NdMail) == 200);
