#pragma once
// The small records the MCDU page base hands between its writers, its parsers and the pages: the
// text item every screen writer takes, the page's scratchpad entry, the results of the time and
// altitude-constraint parsers, the init record of the fifth Initialise, the entry limit table and
// the reference to the entry field a line-select key acts on. Plain records in process memory,
// never part of the shared record.
#include "fmgs/records/FmgsRecords.h"

#include <cstdint>

class CWayPointManager;
class CAirportManager;
class CRunwayManager;
class CRouteManager;
class CPerformanceManager;

// One text for the screen block. Row 0 is beside LSK 1L/1R; Column counts from 0 at the left.
struct McduTextItem {
    char Text[25];      // at most 24 characters and the terminator
    uint8_t Colour;     // colour code of the cell attribute
    uint8_t Large;      // 1: large font
    int32_t Row;        // 0..5
    int32_t Column;
    uint8_t SmallLine;  // 1: the row's label line; 0: its data line
    uint8_t Dashes;     // the fillers: 1 shows dashes instead of boxes for a value not entered
};

// The page's copy of the scratchpad and the values the parsers read from it.
struct McduScratchPadEntry {
    uint8_t Present;    // 1 when Text is not empty
    char Text[26];      // 25 characters and a terminator
    double RealValue;
    int32_t IntValue;
};

// A time entry "HHMMSS" with an optional sign.
struct TimeEntry {
    int32_t Sign;       // 0 without a sign, -1 for '-', +1 for '+'
    int32_t Hours;
    int32_t Minutes;
    int32_t Seconds;
    int32_t TotalSeconds;  // without the sign
};

// An altitude constraint read from a scratchpad entry; neither flag set means "at".
struct AltitudeConstraintEntry {
    const McduScratchPadEntry* Entry;
    double Altitude;    // m
    uint8_t AtOrAbove;
    uint8_t AtOrBelow;
};

// What the fifth Initialise takes besides the shared record.
struct McduPageInitRecord {
    int32_t Side;
    uint8_t SecondaryPlan;
    RoutePageInterface* DataRecord;
    CWayPointManager* NavAidManager;
    CAirportManager* AirportManager;
    CRunwayManager* RunwayManager;
    CRouteManager* RouteManager;
    CPerformanceManager* PerformanceManager;
};

// The weight, CG and fuel limits of the crew's entries for the aircraft type the MCDU was set to:
// weights in tonnes, CG in percent, every value 0.0 until a type is set.
struct EntryLimitTable {
    double MaxZfw;
    double MinZfw;
    double MaxFuel;
    double MinFuel;
    double MaxCg;
    double MinCg;
    double MaxGrossWeight;
    double MinGrossWeight;
    double MaxTaxi;
    double MinTaxi;
    double MaxRouteReserve;
    double MinRouteReserve;
    double MaxFinal;
    double MinFinal;
    double MaxAltn;
    double MinAltn;
};
static_assert(sizeof(EntryLimitTable) == 16 * sizeof(double));

// A place found by ident: the waypoint record of a flight-plan waypoint, or for an airport its
// ident (9 characters) and position, with the airport's elevation, variation and ident beside it.
struct McduPlaceRecord {
    waypoint Point;
    double Elevation;           // m; airports only
    double MagneticVariation;   // degrees; airports only, -999.9 when the database has none
    char AirportIdent[5];
};

// The list scrolling of one MCDU side: the scroll index and the window it gives.
inline constexpr int32_t kScrollLines = 6;
struct ScrollWindow {
    int32_t FirstVisible;
    int32_t LowerBound;
    int32_t Positions;              // list length less the lines shown
    int32_t Visible[kScrollLines];  // FirstVisible, FirstVisible + 1, ...
};
struct McduScrollState {
    int32_t ScrollIndex;
    ScrollWindow Window;
};

// The entry field a line-select key acts on: a text field or a numeric field, or none. A field
// type that needs the other kind of field finds a null pointer and changes nothing.
struct McduFieldRef {
    FmgsTextField* Text = nullptr;
    FmgsNumericField* Numeric = nullptr;

    McduFieldRef() = default;
    McduFieldRef(FmgsTextField* text) : Text(text) {}          // NOLINT: a field converts
    McduFieldRef(FmgsNumericField* numeric) : Numeric(numeric) {}  // NOLINT
    bool IsNull() const { return Text == nullptr && Numeric == nullptr; }
};
