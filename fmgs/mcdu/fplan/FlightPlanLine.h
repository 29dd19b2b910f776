#pragma once
// One flight-plan line as the flight-plan line formatter draws it: rebuilt for every row, and
// read by the page base's waypoint altitude field.
#include <cstdint>

struct FlightPlanLine {
    const char* Ident;          // the waypoint's ident (10 bytes, not always terminated)
    int32_t Eta;                // s, the waypoint's predicted time; 0 none
    int32_t Row;                // 0..5
    int32_t LabelRow;           // Row + 1: the label line under the data line
    int32_t AltitudeColumn;
    double ReferenceAltitude;   // m: the altitude the ditto mark compares with
    double DistanceToNext;      // NM
    int32_t LegTermination;     // procedure-leg termination kind; 9 a course to an altitude
};
