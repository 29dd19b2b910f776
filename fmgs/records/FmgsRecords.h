#pragma once
// The flight-management data record of one flight plan (RoutePageInterface) with the block behind
// it (RoutePerfInterface), the waypoint record, and every small record they embed. The route
// manager, the performance manager, the MCDU pages and the computer all read and write these
// fields in place, so this header holds plain structures only and includes no manager, page or
// computer header: each of those includes this one.
//
// Units unless a comment says otherwise: metres, m/s, kg, degrees, seconds; flags are u8 0 or 1;
// texts are NUL-terminated. Where the route or performance code knows a field under another name,
// the comment at the field gives that name ("also ...").
#include "base/record/FmgsHostInputs.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

class SettingsFileClass;

// ---- Entry fields, shared with the MCDU pages' own entry fields --------------------------------

// Entered: the pilot entered a value. Changed: entered or reset since its owner last looked.
struct FmgsTextField {
    uint8_t Entered;
    uint8_t Changed;
    char Text[25];
};
static_assert(sizeof(FmgsTextField) == 27);

struct FmgsNumericField {
    uint8_t Entered;
    uint8_t Changed;
    int32_t IntValue;
    double RealValue;
};
static_assert(sizeof(FmgsNumericField) == 16);
static_assert(offsetof(FmgsNumericField, IntValue) == 4 && offsetof(FmgsNumericField, RealValue) == 8);

// An integer entry: entered, a second flag (shown large where the page uses one) and the value.
struct FmgsIntegerEntry {
    uint8_t Entered;
    uint8_t Large;
    int32_t Value;
};
static_assert(sizeof(FmgsIntegerEntry) == 8);

// ---- The waypoint record ------------------------------------------------------------------------

// The hold's compact display block: six racetrack points as (latitude, longitude) in drawing order.
struct HoldDisplayBlock {
    float Points[12];
    float InboundCourse;
    float TurnRadius;
    char TurnSide;      // 'L' or 'R'
    uint8_t ExitArmed;
    uint8_t Phase;      // the route manager's hold-pattern state, 0..255
    uint8_t Flag;
};
static_assert(sizeof(HoldDisplayBlock) == 60);

// Kind-dependent tail of the waypoint record: the hold display block for hold kinds, the four
// runway values for RUNWAY and END_RWY, and for any other kind only the leg-turn flag in byte 0.
union WaypointTail {
    HoldDisplayBlock Hold;
    double RunwayValues[4];
    uint8_t LegTurnGiven;
};
static_assert(sizeof(WaypointTail) == 64);

// The navigation record of one flight-plan waypoint, copied whole between waypoints and into the
// data record.
struct waypoint {
    uint16_t unique_id;
    uint16_t slot;
    uint8_t marked;
    int32_t database_id;
    int32_t aux_index;
    char ident[10];
    char eta_text[6];
    uint8_t alt_entered;
    uint8_t from_procedure;
    int32_t alt_constraint;
    int32_t type;
    int32_t pof;
    double lat;
    double lon;
    double orig_lat;
    double orig_lon;
    uint8_t offset;
    uint8_t rta_set;
    double tgt_alt;
    double tgt_ias_spd;
    double tgt_vtas;
    double fl_alt;
    int32_t alt_int;
    int32_t leg_time;
    int32_t eta;
    double course;
    double dist_from_prev;
    double dist_to_next;
    double dist_from_start;
    double leg_start_lon;
    double leg_start_lat;
    double turn_centre_lon;
    double turn_centre_lat;
    double turn_exit_lon;
    double turn_exit_lat;
    double turn_distance;
    double turn_radius;
    uint8_t turn_right;
    char airway[10];
    WaypointTail tail;
};
static_assert(offsetof(waypoint, ident) == 16 && offsetof(waypoint, alt_constraint) == 36);
static_assert(offsetof(waypoint, lat) == 48 && offsetof(waypoint, tgt_alt) == 88);
static_assert(offsetof(waypoint, course) == 136 && offsetof(waypoint, dist_from_start) == 160);
static_assert(offsetof(waypoint, tail) == 248);
static_assert(sizeof(waypoint) == 312);

// A hold as the route manager defines it.
struct HoldDefinition {
    double InboundCourse;  // degrees true
    double LegTime;        // s
    double Speed;          // m/s
    double Latitude;
    double Longitude;
    char Name[10];
};

// A procedure leg's termination: kind 9 an altitude termination, 17 a manual termination.
struct LegTermination {
    int32_t Kind;
    int32_t TurnOrMode;
    double Altitude;       // m
    double Heading;        // degrees
};

// ---- Sub-records of the data record ----------------------------------------------------------

// A request to the procedure reader. The pointers are the calling page's buffers.
struct ProcedureRequest {
    char Path[1024];
    int32_t Found;          // procedures found; the page sets -1 beforehand
    const char* Airport;    // four-letter ident
    const char* Runway;     // blanks removed, e.g. "27L"
    int32_t Capacity;       // number of name buffers (30)
    char* Names[30];        // 20-character buffers: name, then transition, 10 characters each
};

// Prediction of a PERF page: speed, distance, time.
struct FmgsPredictionSlot {
    double Speed;
    double Distance;
    int32_t Time;
};

// The scratchpad message of one side, written by the message queue.
struct FmgsMessageRecord {
    uint32_t Colour;     // 0 white, 1 amber, 2 red, 3 cyan
    uint8_t NewMessage;
    char Text[25];
};

// One result of the stored WAYPOINT or NAVAID page (the WAYPOINT page fills name, kind and position).
struct StoredDataResult {
    char Name[25];
    char KindText[31];
    double Frequency;   // MHz
    double Elevation;   // ft
    double Range;       // NM
    double Latitude;
    double Longitude;
};
static_assert(sizeof(StoredDataResult) == 96);
static_assert(offsetof(StoredDataResult, KindText) == 25 && offsetof(StoredDataResult, Frequency) == 56);
static_assert(offsetof(StoredDataResult, Elevation) == 64 && offsetof(StoredDataResult, Range) == 72);
static_assert(offsetof(StoredDataResult, Latitude) == 80 && offsetof(StoredDataResult, Longitude) == 88);

// One entry of a departure or arrival selection table.
struct SelectionEntry {
    int32_t Level;       // place in the hierarchy
    uint8_t Temporary;   // chosen but not yet inserted
    uint8_t Active;      // the name is the flight plan's
    char Name[10];       // at most 7 characters stored
};

// The procedure names kept with an inserted departure or arrival: a flag (0 none), then the names
// of selection entries 0, 2, 1 and 3 in this order, 7 characters each, unterminated when full.
struct ProcedureSelectionRecord {
    uint8_t Inserted;
    char Names[4][7];
};
static_assert(sizeof(ProcedureSelectionRecord) == 29);
static_assert(offsetof(ProcedureSelectionRecord, Names) == 1);

struct WindEntry {
    double WindToDirection;  // the direction the wind blows towards, 0 to below 360
    double Speed;
    double Altitude;
    char AltitudeText[7];    // feet, or "FL%03d" above the transition altitude
    uint8_t Valid;
    uint8_t Entered;         // crew entry, drawn large
};

// VOR or ADF tuning of one side (ADF: kHz, no course).
struct NavRadioSlot {
    uint8_t Tuned;
    uint8_t Manual;
    char Ident[10];
    int32_t NavaidId;
    double Frequency;   // MHz
    uint16_t Course;
};

// The tuned ILS, and in the same layout the ILS of the selected approach, so that one is copied
// over the other whole. Runway ids above 99999 are offset ILS; -1 none.
struct IlsGroup {
    int32_t IlsRunwayId;
    uint8_t IlsTuned;
    uint8_t IlsManual;      // entered by the crew
    char IlsIdent[10];
    double IlsFrequency;    // MHz
    int32_t DepartureIlsRunway;
    int32_t ArrivalIlsRunway;
    uint16_t IlsCourse;     // degrees; 400 when none
};

struct SpeedLimitRecord {
    uint8_t SpeedEntered;
    double Speed;
    uint8_t AltitudeEntered;
    double Altitude;
};

// One STEP ALTS row. Also called StepAltitudeEntries: IsDescent is Descent, StepWaypointId is
// StepWaypointUid, ReferenceWaypointId is PlaceUid.
struct StepAltRecord {
    char Name[10];       // waypoint ident, or "PD%0d"
    char FlText[6];      // "FL%03d"
    double Altitude;
    double Distance;     // signed, from the waypoint
    uint8_t PositionEntered;
    uint8_t AltitudeEntered;
    uint8_t DistanceEntered;
    uint8_t TimeValid;
    uint8_t DistanceValid;
    uint8_t Descent;
    int32_t StepWaypointUid;
    int32_t PlaceUid;
};

struct AlternateEntry {
    uint8_t Selectable;    // shown with the "<-" prompt; 0 the selected entry
    char Ident[5];
    int16_t Track;         // from the destination, degrees 0..359
    double ExtraFuel;      // kg
    int16_t Distance;      // NM
    int32_t AirportIndex;  // -1 an empty entry
    double Latitude;
    double Longitude;
    double Elevation;
};
static_assert(sizeof(AlternateEntry) == 48);
static_assert(offsetof(AlternateEntry, Track) == 6 && offsetof(AlternateEntry, Distance) == 16);
static_assert(offsetof(AlternateEntry, AirportIndex) == 20 && offsetof(AlternateEntry, Elevation) == 40);

// The temporary entry and its index, saved before a temporary selection.
struct AlternateSaveRecord {
    AlternateEntry Entry;
    uint32_t Index;
};
static_assert(sizeof(AlternateSaveRecord) == 56);

struct FuelTimeRecord {
    double Fuel;         // kg
    uint8_t FuelLarge;
    int32_t Time;        // HHMM
    uint8_t TimeLarge;
};

// One reference of the equal-time point. The position, ETA, unique id and sequenced flag after Slot
// are the route manager's: a sequenced reference keeps its stored ETA.
struct EtpReference {
    uint8_t Valid;          // also Set
    char Ident[10];
    double Distance;        // from the aircraft; also DistFromAircraft
    double Bearing;         // from the aircraft; also BrgFromAircraft
    uint32_t ArrivalTime;   // clock time flying direct from the aircraft; also TimeFromAircraft
    int32_t Slot;           // written by the page
    double Latitude;
    double Longitude;
    uint32_t Eta;           // along the route
    int32_t UniqueId;
    uint8_t Sequenced;
};

// From the equal-time point to one reference. Also called EtpRefViaEtp.
struct EtpToReferenceRecord {
    double Distance;
    double Bearing;
    uint32_t ArrivalTime;   // clock time
};

// The RTA entry, handed whole to the performance manager. Also called RtaEntry (RtaTimeSet is
// RtaTimeEntered).
struct RtaBlock {
    uint8_t RtaWaypointSet;
    uint8_t RtaTimeEntered;
    uint8_t EttEntered;
    uint32_t RtaTime;             // clock seconds
    uint8_t reserved8[4];
    uint32_t EstimatedTakeOffTime;
    uint32_t RtaWaypointEta;
    int32_t RtaWaypointId;        // unique id, -1 none
    char RtaTimeText[10];         // "%c%02d:%02d:%02d"
    char EttText[10];
    char RtaWaypointName[10];
    uint32_t RtaKind;             // 2 at, 3 at or before, 4 at or after
};

// Segments 1 to 6 of the flight plan. Also AltnSection* and MappSection*.
struct RouteSegment {
    uint8_t Empty;
    int32_t FirstSlot;
    int32_t LastSlot;
};

// Type I scratchpad message requests of one side.
struct TypeOneRequestBlock {
    uint8_t TypeOneFormatError;   // "FORMAT ERROR"
    uint8_t TypeOneOutOfRange;    // "OUT OF RANGE" or "ENTRY OUT OF RANGE"
    uint8_t TypeOneNotAllowed;    // "NOT ALLOWED"
    uint8_t TypeOnePending;
    uint8_t TypeOneTimeToExit;    // "TIME TO EXIT"
    char TypeOnePendingText[25];
};

// The last waypoint overflown, filled at every sequencing.
struct OverheadReportRecord {
    waypoint Waypoint;
    int32_t Valid;        // counts the reports
    char UtcText[10];     // passage time
    double Altitude;
    double Sat;           // degrees C
    double WindDirection;
    double WindSpeed;
    double Fob;           // kg
};

// Actual values at one waypoint passed, for the flight reports.
struct ActualWaypointRecord {
    char Ident[10];
    char TimeText[10];
    uint8_t reserved20[4];
    double CalibratedAirspeed;  // m/s, from the true airspeed at the altitude; not read by the reports
    double Altitude;
    double FuelOnBoard;
    double WindComponent;     // negative for a headwind
    double Speed;
    double Sat;               // degrees C
    double Course;
    double Distance;
};
static_assert(sizeof(ActualWaypointRecord) == 88);

// An entry of the pseudo-waypoint table. It is copied unchanged into the navigation display's
// mailbox, so it follows the shared-record rules. Byte 0 carries the entry's kind (its index in the
// table); the display reads the item from byte 8: reference fixes (kinds 1 and 2) as a
// PseudoReferencePoint, radials (kinds 5 to 7 and 9 to 11) as a PseudoRadialLine.
struct PseudoReferencePoint {
    uint8_t Shown;
    uint8_t NavaidType;          // 8 an airport
    char Ident[10];
    float Longitude;
    float Latitude;
    uint16_t AbeamWayPointId;    // inserted waypoints, 0 none
    uint16_t RadialWayPointIds[3];
};
static_assert(sizeof(PseudoReferencePoint) == 28);

struct PseudoRadialLine {
    uint8_t Shown;
    char Ident[10];              // of the reference
    uint8_t reserved11;
    float ReferenceLongitude;
    float ReferenceLatitude;
    float EndLongitude;          // 100000 m out along the true radial
    float EndLatitude;
    int32_t EnteredRadial;
};
static_assert(sizeof(PseudoRadialLine) == 32);

struct PseudoWayPointEntry {
    uint8_t Kind;
    uint8_t reserved1[7];
    union {
        PseudoReferencePoint Reference;
        PseudoRadialLine Radial;
    } Item;
    uint8_t reserved40[8];
};
static_assert(sizeof(PseudoWayPointEntry) == 48);
static_assert(offsetof(PseudoWayPointEntry, Item) == 8);
static_assert(offsetof(PseudoWayPointEntry, Item.Reference.Longitude) == 20);
static_assert(offsetof(PseudoWayPointEntry, Item.Reference.RadialWayPointIds) == 30);
static_assert(offsetof(PseudoWayPointEntry, Item.Radial.EndLatitude) == 32);
// Every byte the navigation display reads, as the FIX INFO page writes it.
static_assert(offsetof(PseudoWayPointEntry, Kind) == 0);
static_assert(offsetof(PseudoWayPointEntry, Item.Reference.Shown) == 8);
static_assert(offsetof(PseudoWayPointEntry, Item.Reference.NavaidType) == 9);
static_assert(offsetof(PseudoWayPointEntry, Item.Reference.Ident) == 10);
static_assert(offsetof(PseudoWayPointEntry, Item.Reference.Latitude) == 24);
static_assert(offsetof(PseudoWayPointEntry, Item.Reference.AbeamWayPointId) == 28);
static_assert(offsetof(PseudoWayPointEntry, Item.Radial.Shown) == 8);
static_assert(offsetof(PseudoWayPointEntry, Item.Radial.Ident) == 9);
static_assert(offsetof(PseudoWayPointEntry, Item.Radial.reserved11) == 19);
static_assert(offsetof(PseudoWayPointEntry, Item.Radial.ReferenceLongitude) == 20);
static_assert(offsetof(PseudoWayPointEntry, Item.Radial.ReferenceLatitude) == 24);
static_assert(offsetof(PseudoWayPointEntry, Item.Radial.EndLongitude) == 28);
static_assert(offsetof(PseudoWayPointEntry, Item.Radial.EnteredRadial) == 36);

// FIX INFO: one found point, one crossing of the flight plan, and one sub-page's block.
struct FixInfoPoint {
    double Longitude;
    double Latitude;
};

struct FixInfoCrossing {
    double Bearing;        // true radial; radials only
    int32_t Time;          // UTC s
    double Dtg;
    double Alt;
    double Distance;       // along the leg
    int32_t LegWayPointId; // the abeam: the leg's start id (InsertedId its end id until the page inserts)
    int32_t InsertedId;
    uint8_t Valid;
    int32_t Phase;
};

struct FixInfoBlock {
    int32_t RefId;              // navigation-database id of the reference; -1000 an airport
    uint8_t RefSet;
    char RefIdent[25];
    double RefLat;
    double RefLong;
    int32_t AbeamState;         // 1 requested, 2 working, 3 found, 4 failed, 5 idle
    int32_t RadialState[3];
    int32_t RadialTrue[3];      // whole degrees
    int32_t RadialEntered[3];   // magnetic, as entered
    FixInfoPoint AbeamPoint;
    FixInfoPoint RadialPoint[3];
    FixInfoCrossing Abeam;
    FixInfoCrossing Radial[3];
};

// One row of the AIRWAYS page.
struct AirwayRow {
    uint8_t ViaSet;
    char ViaText[25];
    uint8_t ToSet;
    char ToText[25];
};

// One sensor's speed.
struct SensorSpeedRecord {
    float Speed;
    uint8_t Valid;
};

// A place/bearing/distance or place/distance entry of the MCDU pages; the parsers leave the flag
// byte as it was. The place ident holds at most 9 characters.
struct PbdEntry {
    uint8_t Flag;
    double Bearing;   // degrees
    double Distance;  // m
    char Place[10];
};

// An entry of the route page table: the waypoint's unique id, -1 none.
struct RoutePageEntry {
    int32_t UniqueId;
};

// The sequencing check that asks for a performance update after a sequencing.
struct SequencePerfUpdateRecord {
    uint8_t Armed;
    int32_t CycleCounter;
    uint8_t UpdateDue;
};

inline constexpr int kFmgsMaxWayPoints = 250;
inline constexpr int kFmgsPseudoWayPoints = 25;
inline constexpr int kFmgsWindLists = 4;
inline constexpr int kFmgsWindsPerList = 5;
inline constexpr int kFmgsAlternates = 7;
inline constexpr int kFmgsArrivalRunways = 20;
inline constexpr int kFmgsApproachVias = 20;

// ---- The data record ---------------------------------------------------------------------------

// The hold being flown, as the route manager keeps it for the guidance, the navigation display and
// the diagnostic page; copied whole by CRouteManager::GetHoldData. The three flags come first and
// are cleared together.
struct RouteHoldBlock {
    uint8_t RouteStateFlag;         // 1 while a hold is flown; also HoldActive, InHold
    uint8_t HoldExitArmed;          // the crew asked to leave the hold
    uint8_t HoldExitNow;            // the hold ends at the next crossing of the fix
    uint8_t TurnDirection;          // 1 left-hand pattern, 0 right-hand
    int32_t HoldCircuit;            // -1 when a hold starts, +1 at each pass over the fix
    double FixEndLongitude;         // end of the inbound leg
    double FixEndLatitude;
    double OutboundEndLongitude;    // end of the outbound leg
    double OutboundEndLatitude;
    int32_t HoldState;              // 0..10, 8 not in a hold
    double InboundCourse;           // degrees
    double OutboundCourse;          // inbound - 180, + 360 when negative
    double CommandedCourse;         // degrees, the course the guidance flies
};
static_assert(offsetof(RouteHoldBlock, HoldCircuit) == 4 && offsetof(RouteHoldBlock, HoldState) == 40);

// One flight plan's data record, in process memory only: it is never part of the shared record nor
// written to a file whole, so it may hold pointers and its layout beyond the sub-records is free.
struct RoutePageInterface {
    // Page dispatch.
    int32_t DisplayedPageId[2];     // by side: the page id dispatched last

    // Approach and go-around entries.
    double GoAroundThrRedAltitude;  // also GoAroundThrustReduction
    double GoAroundAccAltitude;
    double GoAroundEngOutAccAltitude;
    uint8_t GoAroundThrRedEntered;
    uint8_t GoAroundAccEntered;
    uint8_t GoAroundEngOutAccEntered;
    uint8_t Config3;                // CONF3, 0 FULL; also LandingConf3
    char QnhText[6];
    uint8_t QnhEntered;
    int32_t Qnh;                    // hPa
    uint8_t ApproachTempEntered;
    int32_t ApproachTemp;           // degrees C
    uint8_t MagWindEntered;
    double LandingWindDirection;    // also DestinationWindDirection
    double LandingWindSpeed;        // also DestinationWindSpeed
    double Mda;                     // -1 not set
    double Dh;                      // 0 NO, -1 not set

    // Descent, cruise and climb entries.
    double DescentPredToAltitude;
    uint8_t DescentPreselEntered;
    int32_t DescentPresel;
    FmgsPredictionSlot DescentManagedPrediction;
    FmgsPredictionSlot DescentSelectedPrediction;
    FmgsPredictionSlot DescentExpeditePrediction;
    int32_t DescentCabinRate;       // ft/min, positive
    uint8_t CruisePreselEntered;
    int32_t CruisePresel;           // knots, or Mach x 1000 above 400
    uint8_t DerateD1;
    uint8_t DerateD2;
    uint8_t ClimbPreselEntered;
    int32_t ClimbPresel;
    double ClimbPredToAltitude;
    FmgsPredictionSlot ClimbManagedPrediction;
    FmgsPredictionSlot ClimbSelectedPrediction;
    FmgsPredictionSlot ClimbExpeditePrediction;

    // Take-off entries.
    uint8_t V1Entered;
    int32_t V1;                     // knots
    uint8_t VrEntered;
    int32_t Vr;
    uint8_t V2Entered;
    int32_t V2;                     // also V2Speed
    uint8_t FlexTempEntered;
    int32_t FlexTemp;               // degrees C
    FmgsIntegerEntry EngOutAccField;  // bound to LSK 5R of PERF TAKE OFF
    double TakeOffThrRedAltitude;   // also ThrustReductionEntry
    double TakeOffAccAltitude;      // also AccelerationEntry
    double TakeOffEngOutAccAltitude;
    uint8_t TakeOffThrRedEntered;
    uint8_t TakeOffAccEntered;
    uint8_t TakeOffEngOutAccEntered;
    int32_t TakeOffFlaps;           // 1, 2, 3, or 4 for any other entry
    char TakeOffFlapsText[10];
    char TakeOffThsText[10];
    uint8_t TakeOffFlapsEntered;
    uint8_t TakeOffThsEntered;

    // MCDU messages, by side.
    FmgsMessageRecord MessageRecord[2];

    // INIT A entries and the city pair.
    FmgsTextField CoRouteField;
    FmgsTextField CityPairField;    // "%s/%s"; also CityPairSet and CityPairText
    FmgsTextField AltnRouteField;
    FmgsTextField AltnField;
    FmgsTextField FlightNumberField;  // also FlightNumberSet
    FmgsIntegerEntry CostIndexEntry;  // 0..999; also CostIndexSet
    FmgsNumericField LatitudeField;   // the reference position; also OriginLatitude
    FmgsNumericField LongitudeField;  // also OriginLongitude
    FmgsIntegerEntry TropoEntry;      // feet
    FmgsTextField CruiseFlField;      // "FLnnn"; also CruiseFlSet
    FmgsIntegerEntry CruiseTempEntry; // whole degrees C
    uint8_t PositionUpdateRequest;
    uint8_t AlignStarted;
    double CruiseAltitude;
    double CruiseTemperature;       // degrees C
    uint8_t OriginElevationValid;
    char OriginIdent[5];
    char DestinationIdent[5];
    int32_t OriginAirportIndex;     // also OriginAirportId; -1 none
    int32_t DestinationAirportIndex;  // also DestinationAirportId; -1 none
    double CityPairDistance;
    uint32_t CityPairDirection;     // octant 0 N .. 7 NW; also RouteDirection
    double OriginElevation;
    double DestinationElevation;
    char LastDestinationIdent[5];
    char LastOriginIdent[5];
    uint32_t CoRouteState;          // 1..6
    char CoRouteText[12];
    char CoRoutePreviousText[12];

    // INIT B entries (tonnes).
    FmgsNumericField TaxiFuelEntry;
    FmgsNumericField ZfwEntry;      // also ZfwSet
    FmgsNumericField ZfwCgEntry;    // percent MAC
    FmgsNumericField BlockFuelEntry;
    FmgsNumericField TripWindEntry; // tail wind positive

    // DIR TO.
    int32_t RadialIn;
    int32_t RadialOut;
    uint8_t DirToDone;              // also DirToComplete
    FmgsTextField DirToField;

    // Stored data pages.
    StoredDataResult WaypointResults[4];
    FmgsTextField WaypointIdentField;
    StoredDataResult NavaidResults[4];
    FmgsTextField NavaidIdentField;
    FmgsTextField RunwayIdentField;
    double RunwayLatitude;
    double RunwayLongitude;
    double RunwayCourse;
    double RunwayLength;            // feet
    char RunwayIlsIdent[5];
    FmgsTextField StoredRouteField;
    FmgsTextField FromToField;      // "XXXX/XXXX"

    // Flight-plan page state.
    int32_t FplnFirstSlot;          // also FplnTopSlot
    int32_t LateralRevisionSlot;    // also LatRevSlot
    int32_t LateralRevisionId;      // unique id of the waypoint under revision, 0 none
    int32_t VerticalRevisionSlot;   // also VertRevSlot
    uint32_t IrsSelected;           // 0 left, 1 right, 2 centre

    // Departure and arrival procedures. The third tables belong to a procedure kind no page uses;
    // they keep the arrival tables in place.
    FmgsTextField DepartureProcedureNames[4];  // also DepartureTexts
    SelectionEntry DepartureSelection[4];
    FmgsTextField ThirdProcedureNames[4];
    FmgsTextField ArrivalProcedureNames[4];    // also ArrivalTexts
    SelectionEntry ThirdSelection[4];
    SelectionEntry ArrivalSelection[4];  // entry 0's name is ApproachName (also ApproachRunway)
    uint32_t ArrivalPageState;      // also ArrivalStage
    uint32_t ApproachKind;          // 1 ILS, 3 other; also ApproachTypeInUse
    uint8_t ApproachFlags[3];

    // Winds: lists climb, cruise, descent, history.
    WindEntry WindLists[kFmgsWindLists][kFmgsWindsPerList];  // also WindEntries
    int32_t WindCount[kFmgsWindLists];
    uint32_t WindChangeCounter;     // also WindEntryCounter

    // Radio navigation.
    uint32_t RadioSelectedLeft;
    uint32_t RadioSelectedRight;
    NavRadioSlot VorRadio[2];       // by side
    NavRadioSlot AdfRadio[2];
    IlsGroup Ils;                   // also TakeOffIls
    IlsGroup ApproachTuningRequest; // also ApproachIls

    // Vertical revision and steps.
    double CmsMach;                 // also ConstantMach
    char CmsStartWpt[10];           // also ConstantMachStart
    char CmsEndWpt[10];             // also ConstantMachEnd
    uint8_t CmsMachEntered;         // also ConstantMachSet
    uint8_t CmsStartEntered;        // also ConstantMachStartSet
    uint8_t CmsEndEntered;          // also ConstantMachEndSet
    // Also ClimbSpeedLimitEntered, ClimbSpeedLimitEntrySpeed and ClimbSpeedLimitEntryAltitude, and
    // for descent SpeedLimitEntered, SpeedLimitEntrySpeed and SpeedLimitEntryAltitude.
    SpeedLimitRecord ClimbSpeedLimitEntry;
    SpeedLimitRecord DescentSpeedLimitEntry;
    uint8_t OptStepAvailable;
    uint8_t OptStepValid;
    double OptStepFuel;
    int32_t OptStepTime;
    double MaxStepAltitude;         // feet
    double LastStepAltitude;
    StepAltRecord StepAlts[4];      // also StepAltitudeEntries
    uint8_t StepRowOpen[4];

    // Crossing entries.
    char XingStartText[5];
    int32_t XingStep;               // also XingIncrement
    int32_t XingCount;

    // New destination.
    int32_t NewDestinationAirportIndex;  // also NewDestAirportId; -1 none
    char NewDestinationIdent[5];    // also NewDestIdent
    uint8_t NewDestinationEvent;    // also NewDestApplied
    uint8_t NewDestinationPending;  // also NewDestRequested
    int32_t NewDestinationSlot;     // also NewDestSlot
    int32_t NewDestinationDistanceNm;  // also NewDestDistance
    double NewDestinationLatitude;  // also NewDestLat
    double NewDestinationLongitude; // also NewDestLong
    uint32_t NewDestinationDiscontinuity;  // unique id of the DISC (not NewDestWayPointId)
    uint8_t NewDestinationApplied[2];  // by side; also NewDestInserted
    double NewDestinationElevation; // also NewDestElevation

    // Alternate. The alternate's position and elevation are AlternateTemp's (also AltnLat, AltnLong,
    // AltnElevation).
    char AlternateFromIdent[5];     // also AltnFromIdent
    uint16_t AlternateSavedIndex;
    uint16_t AlternateSelected;     // 0..6
    int16_t AlternateAirportIndex;  // also AltnAirportId; -1 none
    char RequestedAlternate[5];     // also AltnSelIdent
    uint8_t AlternatePageInitialised;
    uint8_t AlternateInserted;      // also AlternateAvailable
    uint8_t AlternateEnabled;       // also TempAlternatePending
    char AlternateIdent[5];         // "NONE" when none
    uint32_t AlternateStatus;       // 1 none, 2 inserted, 3 temporary selection
    int16_t AlternateCount;         // 0..5
    AlternateEntry AlternateList[kFmgsAlternates];  // 6 the pilot's other alternate
    AlternateSaveRecord AlternateSave;
    AlternateEntry AlternateTemp;
    uint32_t AlternateTempIndex;
    uint32_t AlternateTime;         // s; also AltnTime
    double AlternateFuel;           // tonnes; also AltnFuelTonnes
    uint8_t AlternateRouteRequested;
    char AlternateRouteName[25];

    // Equal-time point.
    EtpReference EtpReferences[2];  // also EtpRef
    EtpToReferenceRecord EtpToReference[2];
    uint8_t EtpComputed;            // also EtpExists
    uint8_t EtpFailed;
    double EtpDistance;
    uint32_t EtpTime;               // clock time at the ETP; also EtpClockTime
    double EtpLocationOffset;       // also EtpNextDistance
    char EtpLocationIdent[10];      // a waypoint ident like any other; also EtpNextIdent
    uint8_t EtpRemoved;             // also EtpSuspended

    // Lateral offset, RTA, navigation accuracy and route segments.
    uint8_t OffsetPending;
    RtaBlock Rta;
    double RequiredAccuracy;        // NM
    double EstimatedAccuracy;       // NM
    uint8_t RequiredAccuracyEntered;
    char AccuracyText[5];           // "HIGH" or "LOW"
    // Also AltnSectionEmpty, AltnFirstSlot, AltnLastSlot, MappSectionEmpty and MappFirstSlot.
    RouteSegment RouteSegments[6];

    // Type I message requests, by side.
    TypeOneRequestBlock TypeOneRequests[2];

    // Route state kept by the route manager.
    uint8_t NextIsDiscontinuity;
    uint8_t TakeOffTransAltEntered;
    uint8_t ApproachTransAltEntered;
    double TakeOffTransitionAltitude;   // also TransitionAltitude
    double ApproachTransitionAltitude;  // also TransitionLevel
    double RouteDistanceA;
    double DistanceToDestination;
    OverheadReportRecord OverheadReport;  // the last sequenced block
    int32_t ActualWaypointCount;    // 0..250
    ActualWaypointRecord ActualWaypoints[kFmgsMaxWayPoints];  // the sequencing history

    // Performance results.
    uint8_t NoPredictions;          // also PredictionsUnavailable
    int32_t OptimumFl;
    int32_t RecMaxFl;
    double DestinationEfob;         // kg
    // F, S and green dot of the take-off, approach and go-around sets; also
    // CharacteristicSpeedsTakeOff, CharacteristicSpeedsLanding, CharacteristicSpeedsLanding2.
    double CharacteristicSpeeds[3][3];
    double Vapp;                    // below 0 when not computed
    double Vls;
    double ConfigSpeedA;
    double ConfigSpeedB;
    uint8_t ApproachSpeedOverride;
    double ClimbSpeedLimitSpeed;
    double ClimbSpeedLimitAltitude;
    double DescentSpeedLimitSpeed;  // also SpeedLimitSpeed
    double DescentSpeedLimitAltitude;  // also SpeedLimitAltitude

    // Fuel and weights.
    double FuelOnBoard;
    double TaxiFuel;
    double TripFuel;
    double RouteReserveFuel;
    double RouteReservePercent;
    FuelTimeRecord AlternateFuelRecord;  // also AlternateFuelEntered
    FuelTimeRecord ExtraFuelRecord;      // also ExtraFuel and ExtraTime
    double BlockFuelKg;
    FuelTimeRecord FinalFuelRecord;      // also FinalFuel and FinalTime
    double PlannedBlockFuel;        // also RequiredFuel
    int32_t TripTime;               // HHMM
    uint32_t FuelPlanningState;     // 0 idle .. 4 failed; also FuelPlanState
    double ZeroFuelWeightKg;        // also ZeroFuelWeight
    double GrossWeight;
    uint8_t GrossWeightLarge;       // also GrossWeightEntered
    double GrossWeightCg;
    uint8_t GrossWeightCgLarge;     // also GrossWeightCgSet

    // Descent profile and managed speeds.
    double DeviationRate;           // also VerticalDeviationRate
    double VerticalDeviation;
    uint8_t VerticalDeviationValid;
    double ManagedClimbMach;        // also ClimbMachOut
    double ManagedClimbSpeed;       // also ClimbCasOut
    double ManagedCruiseMach;       // also CruiseMachOut
    double ManagedCruiseSpeed;      // also CruiseCasOut
    double ManagedDescentMach;      // also DescentMach
    double DescentPredictionSpeed;
    double ClimbPredToLimit;
    double DescentPredToLimit;
    double ManagedDescentSpeed;     // also DescentCas
    float DeviationPointA;          // also InterceptLongitude; passed on as stored
    float DeviationPointB;          // also InterceptLatitude
    double GreenDotTas;
    double GreenDotMach;
    double GreenDotCas;

    // The host's FMGS input block, copied whole from the shared record at the start of every frame
    // into both records: a value written here lasts one frame. Also known by the route code as
    // UtcTime (CurrentTime), HostFuelUsed (HostFuelOnBoard), HostFuelFlow (TotalFuelFlow),
    // HostCourse (AircraftTrack), OutsideAirTemperature (StaticAirTemperature),
    // AircraftVerticalSpeed (VerticalSpeed), SecondAircraftAltitude (PathAltitude), FcuAltitude
    // (CruiseFlNumber), InManagedProfile (ProfileManaged), TrackSourceCode (SecCheckMode).
    FmgsHostInputs HostInputs;

    // MCDU sides, requests and computer state.
    uint8_t SteeringReset;
    uint8_t ClrPressed[2];          // by side
    uint8_t ClearMessageWanted[2];
    uint8_t WayPointSequenced;
    uint8_t WayPointSequencedLatch;
    uint8_t ChooserArrowFlag[2];    // also ScrollArrows
    uint32_t OwnerValueB;
    char* HelpTextBuffer;           // 500 characters and a new-text byte; may be null; also HelpText
    uint8_t RouteFlagA;
    uint8_t RouteFlagB;
    uint32_t OwnerWindowHandle;
    uint8_t ApproachPhaseRequest;
    char ScratchpadCopy[25];
    char PreflightTimeText[6];      // "HH:MM"; also UtcTimeText
    char DataBaseCycleText[17];
    double SteerCourseOut;
    double SteerOffsetOut;
    RouteHoldBlock HoldData;        // its first byte RouteStateFlag is also InHold
    double CurrentHeading;
    double ModelTime;               // accumulated powered time; also ElapsedTime
    char DepartureRunwayIdent[10];
    double DepartureRunwayLength;   // also TakeOffRunwayLength
    uint8_t DepartureRunwayValid;   // also TakeOffRunwaySet
    uint8_t CityPairResetFlags[4];  // two per side
    uint8_t SecToWayPointMatch;
    double GlidePathAngle;
    uint8_t EfobRecomputeRequest;
    PseudoWayPointEntry PseudoWayPoints[kFmgsPseudoWayPoints];  // also FixInfoNdItems
    uint8_t FmgcAvailable[2];       // by side: the MCDU is powered

    // ---- Fields named only by the route manager's and the performance manager's own code. Their
    // layout is this header's choice.
    uint8_t OnGround;
    double HostCg;                  // % MAC
    float AircraftTas;              // the host's true airspeed is HostInputs.HostTrueAirspeed
    SensorSpeedRecord SensorSpeed[3];
    double AircraftCourse;          // degrees
    uint32_t TakeOffTime;           // s
    SettingsFileClass* DebugFile;   // debug lines; may be null
    uint8_t DestinationChanged;
    double CurrentCruiseAltitude;   // at the TO waypoint
    uint8_t CompanyRouteChosen;
    char CompanyRouteName[12];
    FmgsTextField SaveRouteName;
    uint8_t SaveRequest;
    uint8_t TempFlightPlanPending;
    uint8_t OffsetActive;
    uint8_t OffsetWasActive;
    char OffsetText[4];
    char PreviousOffsetText[4];
    double OffsetDistance;          // positive to the left
    AirwayRow AirwayRows[5];
    uint8_t ActivateAllowed;        // in the SEC record
    uint8_t NearNextWaypoint;       // within 5000 m of the waypoint about to be sequenced
    int32_t SequencedToId;          // unique id of the new TO waypoint
    uint32_t HoldEntryCounter;
    uint8_t RouteRebuilt;
    int32_t NewDestWayPointId;      // unique id of the temporary destination waypoint
    uint8_t NewDestKeepAltn;
    uint8_t AltnRouteEntered;
    char AltnIdent[10];             // ident of the alternate route
    int32_t AltnSelAirportId;       // -1 none
    double AltnSelElevation;
    ProcedureSelectionRecord DepartureInserted;  // runway, SID, spare, transition
    ProcedureSelectionRecord ArrivalInserted;  // approach, STAR, via, transition
    uint8_t ApproachRunwaySet;      // the approach item is selected; its text is ApproachName
    double ApproachRunwayParameter;
    int32_t ApproachCourse;         // degrees
    // The kind of the approach chosen on the ARRIVAL page, 1 ILS, 3 RNAV; it becomes ApproachKind
    // at INSERT.
    int32_t IlsApproach;
    // Runways of the arrival airport by runway-database index (also ArrivalRunways), -1 none.
    int32_t ArrivalRunwayIndex[kFmgsArrivalRunways];
    uint8_t NoApproach;
    int32_t ChosenApproach;
    int32_t FoundStarCount;
    int32_t ChosenStar;
    int32_t ApproachViaCount;
    char ApproachVias[kFmgsApproachVias][16];
    ProcedureRequest StarRequest;
    int32_t TakeOffApproachType;    // 0 none, 1 ILS, 2 RNAV copy, 3 other
    char SidProcedureName[10];
    FixInfoBlock FixInfo[2];        // FIX INFO 1/2 and 2/2
    uint8_t EtpRefIsAirport;
    int32_t EtpWayPointId;
    uint32_t EtpEtaTime;            // the ETP's time interpolated from the waypoint ETAs
    double EtpLong;
    double EtpLat;
    double EtpDistanceEstimate;
    double EtpBearing;
    double HostFuelValue;
    double TripFuelSum;
    uint8_t RouteReserveAsPercent;
    uint8_t FinalEnteredAsWeight;
    uint8_t FinalEnteredAsTime;
    double HoldExitFuel;
    uint32_t HoldExitTime;          // UTC s
    int32_t FuelPlanIndex;
    int32_t FuelPlanCount;
    int32_t FuelPlanFailCount;
    int32_t FuelPlanPass;
    uint8_t FuelPlanningActive;     // the fuel-planning-in-progress flag of the sequencing checks
    double TakeOffWeight;
    double LandingWeight;
    double WeightsEchoFob;
    double WeightsEchoGrossWeight;
    double WeightsEchoCg;
    double VappConf3;
    double VappFull;
    uint8_t VappEntered;
    double ClimbTasAtCrossoverOut;
    double CruiseTasOut;
    double DescentCrossoverTas;
    double DescentCasAtCruise;
    double DescentTasAtCruise;
    double ThrustReductionEcho;
    double AccelerationEcho;
    double CruiseAltitudeEcho;
    double StepAltitudeEcho;
    double DescentCruiseAltitudeEcho;
    RoutePageEntry RoutePageTable[kFmgsMaxWayPoints];
    uint8_t StepDeleted;
    uint8_t TodSequenced;
    uint8_t DecelSequenced;
    uint8_t RunwayEndSequenced;
    uint8_t LocaliserSequenced;
    uint8_t PredictionsComplete;
    uint8_t EtpHold;
    uint8_t SpeedEntered;
    int32_t EnteredSpeed;           // knots
    double EnteredDestinationElevation;
    SequencePerfUpdateRecord SequencePerfUpdate;
    double IrsFirstAngle;           // the heading source's first angle as the IRS gives it, -180..180
    double IrsFirstAngle360;        // the same, 0..360
    double IrsSecondAngle360;       // the heading source's second angle, 0..360
    double SequencingReferenceAltitude;  // reference altitude of the last sequenced block
    double RouteDistance;           // the route distance of the last route cycle
    double TimeToTo;                // s, distance to TO at the ground speed
    uint8_t ApproachDestinationDataEntered;  // PERF APPR destination data entered
};

// The block behind each data record.
struct RoutePerfInterface {
    double ZfwCopy;
    double PerformanceValueCopy;
    uint8_t FlagA;
    uint8_t FlagB;
    uint8_t FlagC;
    int32_t PredictionState;        // 0 initialised, 5 not possible, -1 after a recomputation
    uint8_t PerformanceInhibit;
    double ReferenceSpeed;          // 170 kt with the ZFW set, else 210 kt
    double TakeOffSpeed;
    double DestinationEfob;         // kg
    double ThrustReductionAltitude;
    double AccelerationAltitude;
    uint8_t AboveThrustReduction;
    uint8_t AboveAcceleration;
    double IlsInterceptSpeed;       // target speed of the ILS intercept point, m/s
};

// The clears are byte fills and the records are copied whole. Both properties pass on to a record
// only from its members, so the data record's check covers every sub-record it embeds.
template <typename T>
inline constexpr bool kFmgsPlainRecord = std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T>;
static_assert(kFmgsPlainRecord<FmgsTextField> && kFmgsPlainRecord<FmgsNumericField>);
static_assert(kFmgsPlainRecord<FmgsIntegerEntry> && kFmgsPlainRecord<waypoint>);
static_assert(kFmgsPlainRecord<HoldDefinition> && kFmgsPlainRecord<LegTermination>);
static_assert(kFmgsPlainRecord<RouteHoldBlock>);
static_assert(kFmgsPlainRecord<PseudoWayPointEntry> && kFmgsPlainRecord<IlsGroup>);
static_assert(kFmgsPlainRecord<RoutePageInterface> && kFmgsPlainRecord<RoutePerfInterface>);

// ---- Names for the members of entry fields ----------------------------------------------------

// Each accessor names a member of an entry field, for a const or a mutable record.
template <typename R>
concept FmgsRecordRef = std::is_same_v<std::remove_const_t<R>, RoutePageInterface>;

constexpr auto& CityPairEntered(FmgsRecordRef auto& r) { return r.CityPairField.Entered; }
constexpr auto& FlightNumber(FmgsRecordRef auto& r) { return r.FlightNumberField.Text; }
constexpr auto& CostIndexEntered(FmgsRecordRef auto& r) { return r.CostIndexEntry.Entered; }
constexpr auto& CostIndex(FmgsRecordRef auto& r) { return r.CostIndexEntry.Value; }
constexpr auto& PositionValid(FmgsRecordRef auto& r) { return r.LatitudeField.Entered; }
constexpr auto& PositionUpdateLatitude(FmgsRecordRef auto& r) { return r.LatitudeField.RealValue; }
constexpr auto& PositionReference(FmgsRecordRef auto& r) { return r.LongitudeField.Entered; }
constexpr auto& PositionUpdateLongitude(FmgsRecordRef auto& r) { return r.LongitudeField.RealValue; }
constexpr auto& TropoEntered(FmgsRecordRef auto& r) { return r.TropoEntry.Entered; }
constexpr auto& TropoLarge(FmgsRecordRef auto& r) { return r.TropoEntry.Large; }
constexpr auto& Tropopause(FmgsRecordRef auto& r) { return r.TropoEntry.Value; }
constexpr auto& CruiseFlEntered(FmgsRecordRef auto& r) { return r.CruiseFlField.Entered; }
constexpr auto& CruiseFlText(FmgsRecordRef auto& r) { return r.CruiseFlField.Text; }
constexpr auto& CruiseTempEntered(FmgsRecordRef auto& r) { return r.CruiseTempEntry.Entered; }
constexpr auto& CruiseTempLarge(FmgsRecordRef auto& r) { return r.CruiseTempEntry.Large; }
constexpr auto& CruiseTempValue(FmgsRecordRef auto& r) { return r.CruiseTempEntry.Value; }
constexpr auto& TaxiFuelFieldEntered(FmgsRecordRef auto& r) { return r.TaxiFuelEntry.Entered; }
constexpr auto& TaxiFuelField(FmgsRecordRef auto& r) { return r.TaxiFuelEntry.RealValue; }
constexpr auto& WeightsEntered(FmgsRecordRef auto& r) { return r.ZfwEntry.Entered; }
constexpr auto& Zfw(FmgsRecordRef auto& r) { return r.ZfwEntry.RealValue; }
constexpr auto& CgEntered(FmgsRecordRef auto& r) { return r.ZfwCgEntry.Entered; }
constexpr auto& ZfwCg(FmgsRecordRef auto& r) { return r.ZfwCgEntry.RealValue; }
constexpr auto& BlockFuelEntered(FmgsRecordRef auto& r) { return r.BlockFuelEntry.Entered; }
constexpr auto& BlockFuel(FmgsRecordRef auto& r) { return r.BlockFuelEntry.RealValue; }
constexpr auto& TripWindEntered(FmgsRecordRef auto& r) { return r.TripWindEntry.Entered; }
constexpr auto& TripWind(FmgsRecordRef auto& r) { return r.TripWindEntry.RealValue; }
constexpr auto& DirToEntered(FmgsRecordRef auto& r) { return r.DirToField.Entered; }
constexpr auto& DirToText(FmgsRecordRef auto& r) { return r.DirToField.Text; }
constexpr auto& EngOutAccFieldEntered(FmgsRecordRef auto& r) { return r.EngOutAccField.Entered; }
constexpr auto& EngOutAccFieldValue(FmgsRecordRef auto& r) { return r.EngOutAccField.Value; }
constexpr auto& TakeOffRunwayIdent(FmgsRecordRef auto& r) { return r.DepartureProcedureNames[0].Text; }
constexpr auto& ApproachName(FmgsRecordRef auto& r) { return r.ArrivalSelection[0].Name; }
constexpr auto& ClimbWindListEntered(FmgsRecordRef auto& r) { return r.WindLists[0][0].Valid; }
constexpr auto& CruiseWindListEntered(FmgsRecordRef auto& r) { return r.WindLists[1][0].Valid; }
constexpr auto& DescentWindListEntered(FmgsRecordRef auto& r) { return r.WindLists[2][0].Valid; }
constexpr auto& HistoryWindList(FmgsRecordRef auto& r) { return r.WindLists[3]; }

// ---- Clears --------------------------------------------------------------------------------------

inline constexpr double kFmgsDefaultAccelerationAltitude = 457.2;  // 1500 ft

// Every byte 0, then the six acceleration altitudes at their default. Fields that hold an airport,
// runway, fix or navaid index read -1 ("none"): index 0 is a real database record.
inline void ClearFmgsRecord(RoutePageInterface& r)
{
    memset(static_cast<void*>(&r), 0, sizeof(r));
    r.GoAroundThrRedAltitude = kFmgsDefaultAccelerationAltitude;
    r.GoAroundAccAltitude = kFmgsDefaultAccelerationAltitude;
    r.GoAroundEngOutAccAltitude = kFmgsDefaultAccelerationAltitude;
    r.TakeOffThrRedAltitude = kFmgsDefaultAccelerationAltitude;
    r.TakeOffAccAltitude = kFmgsDefaultAccelerationAltitude;
    r.TakeOffEngOutAccAltitude = kFmgsDefaultAccelerationAltitude;

    r.OriginAirportIndex = -1;
    r.DestinationAirportIndex = -1;
    r.NewDestinationAirportIndex = -1;
    r.AlternateAirportIndex = -1;
    r.AltnSelAirportId = -1;
    for (AlternateEntry& entry : r.AlternateList) {
        entry.AirportIndex = -1;
    }
    r.AlternateSave.Entry.AirportIndex = -1;
    r.AlternateTemp.AirportIndex = -1;
    IlsGroup* const ilsGroups[] = {&r.Ils, &r.ApproachTuningRequest};
    for (IlsGroup* ils : ilsGroups) {
        ils->IlsRunwayId = -1;
        ils->DepartureIlsRunway = -1;
        ils->ArrivalIlsRunway = -1;
    }
    NavRadioSlot* const radios[] = {&r.VorRadio[0], &r.VorRadio[1], &r.AdfRadio[0], &r.AdfRadio[1]};
    for (NavRadioSlot* radio : radios) {
        radio->NavaidId = -1;
    }
    for (int32_t& runway : r.ArrivalRunwayIndex) {
        runway = -1;
    }
    for (FixInfoBlock& fix : r.FixInfo) {
        fix.RefId = -1;
    }
}

// Every byte 0.
inline void ClearRoutePerf(RoutePerfInterface& block)
{
    memset(static_cast<void*>(&block), 0, sizeof(block));
}
