#pragma once
// The records of the procedure reader: one leg of a SID, STAR or missed approach, a procedure of up
// to 20 legs, and an entry of the list of procedure names that the pages show.
#include <cstdint>

struct ProcedureLeg {
    char Ident[10];        // the fix, blanks removed, or the made-up name of a computed point
    double Latitude;       // degrees, north positive
    double Longitude;      // degrees, east positive
    int32_t Kind;          // path-terminator code
    int32_t Turn;          // 0 left, 1 right, 2 none
    int32_t Constraint;    // 2 at or above, 3 at, 4 at or below, 5 none
    double Altitude;       // m
    uint8_t AltTermination;
    int32_t AltTerminationValue;     // ft
    uint8_t ManualTermination;
    int32_t ManualTerminationValue;
    int32_t ManualTerminationMode;   // always 2
    uint8_t Dropped;       // repeats its neighbour's fix
    uint8_t Hold;
    uint8_t HoldTurnsLeft;
    double HoldInboundCourse;        // degrees
};

struct SidStarProcedure {
    int32_t LegCount;
    ProcedureLeg Legs[20];
};

struct ProcedureTransition {
    int32_t Procedure;     // index into the 30 procedures
    char Name[10];
};

struct ProcedureListEntry {
    int32_t Reserved;      // always 0
    char Name[10];
    int32_t TransitionCount;  // 1 to 20
    ProcedureTransition Transitions[20];
    uint8_t Several;       // more than one transition
};
