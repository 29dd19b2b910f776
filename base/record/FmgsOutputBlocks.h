#pragma once
// Records of the flight-management output area that have more than one field: the lateral
// steering block the host's guidance reads, and the copy of one flight-plan waypoint for the
// navigation display.
#include <cstddef>
#include <cstdint>

// The point and course the host's lateral guidance steers to (73640..73661). The position is the
// TO waypoint's in leg mode and the hold's leg end point while holding, latitude first in both.
struct FmgsLateralSteeringBlock {
    double FmgsSteerLatitude;     // degrees
    double FmgsSteerLongitude;    // degrees
    float FmgsSteerCourse;        // degrees; -1 or below when not valid in a hold
    uint8_t FmgsNavValid;
    uint8_t FmgsDeviationValid;   // a lateral deviation may be shown
    uint8_t reserved22[2];
};
static_assert(sizeof(FmgsLateralSteeringBlock) == 24);
static_assert(offsetof(FmgsLateralSteeringBlock, FmgsSteerCourse) == 16);
static_assert(offsetof(FmgsLateralSteeringBlock, FmgsNavValid) == 20);
static_assert(offsetof(FmgsLateralSteeringBlock, FmgsDeviationValid) == 21);

// One flight-plan waypoint as the computer copies it for the navigation display: the route
// manager's waypoint record field by field, in the 336-byte interprocess layout. The fields up to
// the distance from the start keep the waypoint record's offsets; bytes 168 to 191 are spare
// (written 0) and every later field lies 24 bytes further on. Names are the waypoint record's.
struct NdWayPointRecordBlock {
    uint16_t unique_id;
    uint16_t slot;
    uint8_t marked;
    uint8_t reserved5[3];
    int32_t database_id;
    int32_t aux_index;
    char ident[10];
    char eta_text[6];
    uint8_t alt_entered;
    uint8_t from_procedure;
    uint8_t reserved34[2];
    int32_t alt_constraint;
    int32_t type;
    int32_t pof;
    double lat;                   // degrees
    double lon;
    double orig_lat;
    double orig_lon;
    uint8_t offset;
    uint8_t rta_set;
    uint8_t reserved82[6];
    double tgt_alt;               // m
    double tgt_ias_spd;           // m/s, or a Mach number when at most 1
    double tgt_vtas;              // m/s
    double fl_alt;
    int32_t alt_int;
    int32_t leg_time;             // s
    int32_t eta;                  // s, 0 none
    uint8_t reserved132[4];
    double course;                // degrees true
    double dist_from_prev;        // m
    double dist_to_next;
    double dist_from_start;
    uint8_t reserved168[24];
    double leg_start_lon;         // degrees
    double leg_start_lat;
    double turn_centre_lon;
    double turn_centre_lat;
    double turn_exit_lon;
    double turn_exit_lat;
    double turn_distance;         // m
    double turn_radius;           // m
    uint8_t turn_right;
    char airway[10];
    uint8_t reserved267[5];
    uint8_t tail[64];             // by kind: hold display block, runway values or the leg-turn flag
};
static_assert(sizeof(NdWayPointRecordBlock) == 336);
static_assert(offsetof(NdWayPointRecordBlock, ident) == 16 && offsetof(NdWayPointRecordBlock, eta_text) == 26);
static_assert(offsetof(NdWayPointRecordBlock, alt_constraint) == 36 && offsetof(NdWayPointRecordBlock, type) == 40);
static_assert(offsetof(NdWayPointRecordBlock, lat) == 48 && offsetof(NdWayPointRecordBlock, lon) == 56);
static_assert(offsetof(NdWayPointRecordBlock, orig_lat) == 64 && offsetof(NdWayPointRecordBlock, orig_lon) == 72);
static_assert(offsetof(NdWayPointRecordBlock, offset) == 80 && offsetof(NdWayPointRecordBlock, tgt_alt) == 88);
static_assert(offsetof(NdWayPointRecordBlock, tgt_ias_spd) == 96 && offsetof(NdWayPointRecordBlock, tgt_vtas) == 104);
static_assert(offsetof(NdWayPointRecordBlock, course) == 136 && offsetof(NdWayPointRecordBlock, dist_from_start) == 160);
static_assert(offsetof(NdWayPointRecordBlock, leg_start_lon) == 192 && offsetof(NdWayPointRecordBlock, turn_exit_lat) == 232);
static_assert(offsetof(NdWayPointRecordBlock, turn_distance) == 240 && offsetof(NdWayPointRecordBlock, turn_radius) == 248);
static_assert(offsetof(NdWayPointRecordBlock, turn_right) == 256 && offsetof(NdWayPointRecordBlock, airway) == 257);
static_assert(offsetof(NdWayPointRecordBlock, tail) == 272);
