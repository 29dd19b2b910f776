#pragma once
// The waypoint vocabulary that the route manager, the performance manager, the MCDU pages and the
// snapshot lines share: the kinds of waypoint.type with their long and short names, the flight
// phases of waypoint.pof and the constraint codes of waypoint.alt_constraint, and the families of
// kinds and codes that the route code tests. The long names keep their historical spellings
// (TEMPORAY, DECCEL, ACCELL, WYPT): they appear in the logs and the debug dump as they stand.
#include <cstdint>

// Kinds without a long name are named by their short name.
enum WaypointKind : int32_t {
    SID_WAYPOINT = 0,
    HOLD_WAYPOINT = 1,
    STAR_WAYPOINT = 2,
    FIRST_WAYPOINT = 3,
    DISC_WAYPOINT = 4,
    END_WAYPOINT = 5,
    STANDARD_WAYPOINT = 6,
    END_OF_ROUTE_WAYPOINT = 7,
    RUNWAY_WAYPOINT = 8,
    TEMPORAY_WAYPOINT = 9,
    END_RWY_WAYPOINT = 10,
    TEMP_SID_WAYPOINT = 11,
    TEMP_STAR_WAYPOINT = 12,
    TOD_WAYPOINT = 13,
    TOC_WAYPOINT = 14,
    ILS_INCPT_WAYPOINT = 15,
    STEP_CLIMB_WAYPOINT = 16,
    STEP_DESCENT_WAYPOINT = 17,
    TEMP_HOLD_WAYPOINT = 18,
    DATABASE_HOLD_WYPT = 19,
    TEMP_DECCEL_WAYPOINT = 20,
    DECCEL_WAYPOINT = 21,
    HOLD_FIX_WAYPOINT = 22,
    XING_WAYPOINT = 23,
    DES_DECCEL_WAYPOINT = 24,
    CLB_ACCELL_WAYPOINT = 25,
    ALTERNATE_WAYPOINT = 26,
    ALTN_ORIGIN_WAYPOINT = 27,
    PRESENT_POS_WAYPOINT = 28,
    ETP_WAYPOINT = 29,
    ALTNRTE = 30,
    SPEED_LIMIT_WAYPOINT = 31,
    V2_WAYPOINT = 32,
    ILS_DECEL_WAYPOINT = 33,
    COMPUTED_WAYPOINT = 34,
    SECSTAR = 35,
    SECWPT = 36,
    SECEND = 37,
    SECHOLD = 38,
    SECPSD = 39,
    SECRWY = 40,
    TMPPPOS = 41,
    MAPPWPT = 42,
    MAPPHOLD = 43,
    MAPPFIX = 44,
    END_OF_ALTN_RTE_WPT = 45,
    TEMP_ALTN = 46,
    TEMP_DEST = 47,
};
inline constexpr int32_t kWaypointKindCount = 48;

// GetTypeName's text by kind; null for the kinds that have none.
inline constexpr const char* kWaypointKindNames[kWaypointKindCount] = {
    "SID_WAYPOINT", "HOLD_WAYPOINT", "STAR_WAYPOINT", "FIRST_WAYPOINT", "DISC_WAYPOINT", "END_WAYPOINT",
    "STANDARD_WAYPOINT", "END_OF_ROUTE_WAYPOINT", "RUNWAY_WAYPOINT", "TEMPORAY_WAYPOINT",
    "END_RWY_WAYPOINT", "TEMP_SID_WAYPOINT", "TEMP_STAR_WAYPOINT", "TOD_WAYPOINT", "TOC_WAYPOINT",
    "ILS_INCPT_WAYPOINT", "STEP_CLIMB_WAYPOINT", "STEP_DESCENT_WAYPOINT", "TEMP_HOLD_WAYPOINT",
    "DATABASE_HOLD_WYPT", "TEMP_DECCEL_WAYPOINT", "DECCEL_WAYPOINT", "HOLD_FIX_WAYPOINT",
    "XING_WAYPOINT", "DES_DECCEL_WAYPOINT", "CLB_ACCELL_WAYPOINT", "ALTERNATE_WAYPOINT",
    "ALTN_ORIGIN_WAYPOINT", "PRESENT_POS_WAYPOINT", "ETP_WAYPOINT", nullptr, "SPEED_LIMIT_WAYPOINT",
    "V2_WAYPOINT", "ILS_DECEL_WAYPOINT", "COMPUTED_WAYPOINT", nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "END_OF_ALTN_RTE_WPT", nullptr, nullptr,
};
// GetTypeShortName's text by kind.
inline constexpr const char* kWaypointKindShortNames[kWaypointKindCount] = {
    "SID", "HOLD", "STAR", "FIRST", "DISC", "END", "STND", "RTE_END", "RNWY", "TMP", "RNWYEND",
    "TMPSID", "TMPSTAR", "TOD", "TOCT", "ILS", "STEPUP", "STEPDN", "TMPHLD", "DBHLD", "TMPDECL",
    "DECEL", "HOLDFIX", "XING", "DECEL", "ACCEL", "ALTN", "ALTN_O", "PPOS", "ETP", "ALTNRTE", "LIM",
    "V2", "APP_D", "CMPTED", "SECSTAR", "SECWPT", "SECEND", "SECHOLD", "SECPSD", "SECRWY", "TMPPPOS",
    "MAPPWPT", "MAPPHOLD", "MAPPFIX", "ALTN_END", "TEMP_ALTN", "TEMP_DEST",
};

enum waypoint_pof : int32_t {
    POF_TAKEOFF = 0,
    POF_RUNWAY = 1,
    POF_CLIMB = 2,
    POF_CRUISE = 3,
    POF_DESCENT = 4,
    POF_APPROACH = 5,
    POF_UNKNOWN = 6,  // not yet assigned
    POF_CLIMB_LEVEL = 7,
    POF_DESCENT_LEVEL = 8,
};
inline constexpr int32_t kWaypointPhaseCount = 9;
// GetPhaseName's text by phase; every other value reads "UNKNOWN" as well.
inline constexpr const char* kWaypointPhaseNames[kWaypointPhaseCount] = {
    "T/O", "RNWY", "CLIMB", "CRZ", "DESCENT", "APPRCH", "UNKNOWN", "C LEVEL", "D LEVEL",
};

// Codes 0 and 1 are not used: setting 0 gives NO_CSTR.
enum wpt_alt_constraint : int32_t {
    ABOVE_ALT = 2,
    AT_ALT = 3,
    BELOW_ALT = 4,
    NO_CSTR = 5,
    CSTR_UNABLE = 6,
    CSTR_IGNORE = 7,
    SPD_ABOVE_ALT = 8,  // speed and at-or-above altitude
    SPD_AT_ALT = 9,
    SPD_BELOW_ALT = 10,
    SPD_ONLY = 11,
};
inline constexpr int32_t kFirstConstraintCode = 2;
inline constexpr int32_t kConstraintCodeCount = 10;
// GetConstraintName's text for codes 2 to 11; every other code reads "CSTR UNKNOWN" as well.
inline constexpr const char* kConstraintNames[kConstraintCodeCount] = {
    "ABOVE ALT", "AT ALT", "BELOW ALT", "NO CSTR", "CSTR UNABLE",
    "CSTR IGNORE", "SPD + ALT", "SPD AT ALT", "SPD - ALT", "CSTR UNKNOWN",
};

// ---- Families of kinds ----

constexpr bool IsHoldKind(int32_t kind)
{
    return kind == HOLD_WAYPOINT || kind == TEMP_HOLD_WAYPOINT || kind == DATABASE_HOLD_WYPT || kind == MAPPHOLD;
}
// The holds a crew flies from the plan and leaves by a hold exit (not the temporary or missed-approach
// ones).
constexpr bool IsExitableHoldKind(int32_t kind)
{
    return kind == HOLD_WAYPOINT || kind == DATABASE_HOLD_WYPT;
}
constexpr bool IsMissedApproachKind(int32_t kind)
{
    return kind == MAPPWPT || kind == MAPPHOLD || kind == MAPPFIX;
}
constexpr bool IsDatabaseHoldKind(int32_t kind)
{
    return kind == DATABASE_HOLD_WYPT || kind == MAPPHOLD;
}
constexpr bool IsTemporaryKind(int32_t kind)
{
    return kind == TEMPORAY_WAYPOINT || kind == TEMP_SID_WAYPOINT || kind == TEMP_STAR_WAYPOINT ||
           kind == TEMP_HOLD_WAYPOINT || kind == TEMP_DECCEL_WAYPOINT;
}
constexpr bool IsMarkerKind(int32_t kind)
{
    return kind == DISC_WAYPOINT || kind == END_OF_ROUTE_WAYPOINT || kind == END_OF_ALTN_RTE_WPT;
}
constexpr bool IsDiscOrEndKind(int32_t kind)
{
    return IsMarkerKind(kind) || kind == END_WAYPOINT;
}
constexpr bool IsAlternateKind(int32_t kind)
{
    return kind == ALTERNATE_WAYPOINT || kind == ALTN_ORIGIN_WAYPOINT || kind == ALTNRTE || kind == END_OF_ALTN_RTE_WPT;
}
// The route manager asks for a performance update on sequencing only when neither the FROM nor the
// TO waypoint is one of these.
constexpr bool IsPseudoOrTemporaryKind(int32_t kind)
{
    return kind == TEMPORAY_WAYPOINT || kind == TOD_WAYPOINT || kind == TOC_WAYPOINT || kind == STEP_CLIMB_WAYPOINT ||
           kind == STEP_DESCENT_WAYPOINT || kind == DES_DECCEL_WAYPOINT || kind == CLB_ACCELL_WAYPOINT;
}
// The points the computer places itself from its predictions and settings; their creation never
// holds sequencing up, and they are no part of the plan the ETP is placed on.
constexpr bool IsComputedKind(int32_t kind)
{
    switch (kind) {
    case TOD_WAYPOINT: case TOC_WAYPOINT: case ILS_INCPT_WAYPOINT: case STEP_CLIMB_WAYPOINT:
    case STEP_DESCENT_WAYPOINT: case TEMP_DECCEL_WAYPOINT: case DECCEL_WAYPOINT: case DES_DECCEL_WAYPOINT:
    case CLB_ACCELL_WAYPOINT: case ETP_WAYPOINT: case SPEED_LIMIT_WAYPOINT: case V2_WAYPOINT:
    case ILS_DECEL_WAYPOINT:
        return true;
    default:
        return false;
    }
}
// The kinds that may carry a step altitude.
constexpr bool CanCarryStepKind(int32_t kind)
{
    switch (kind) {
    case STANDARD_WAYPOINT: case TEMPORAY_WAYPOINT: case STEP_CLIMB_WAYPOINT: case STEP_DESCENT_WAYPOINT:
    case TEMP_HOLD_WAYPOINT: case DATABASE_HOLD_WYPT: case TEMP_DECCEL_WAYPOINT: case HOLD_FIX_WAYPOINT:
    case XING_WAYPOINT: case ETP_WAYPOINT: case COMPUTED_WAYPOINT:
        return true;
    default:
        return false;
    }
}
// Kinds whose predicted altitude is the acceleration or deceleration altitude, set on its own.
constexpr bool IsAccelDecelKind(int32_t kind)
{
    return kind == DES_DECCEL_WAYPOINT || kind == CLB_ACCELL_WAYPOINT;
}

// ---- Families of constraint codes ----

constexpr bool HasAltConstraintCode(int32_t code)
{
    return (code >= ABOVE_ALT && code <= BELOW_ALT) || code == CSTR_UNABLE ||
           (code >= SPD_ABOVE_ALT && code <= SPD_BELOW_ALT);
}
constexpr bool HasSpdConstraintCode(int32_t code)
{
    return code >= SPD_ABOVE_ALT && code <= SPD_ONLY;
}
