// The lines that carry a waypoint of either flight plan through the flight-management snapshot
// file across a reposition or a restart, and the waypoint's one-line debug dump.
//
// WAYPOINT and ENDWPT values: version 1, airway, ident, lat, lon, kind, constraint code, phase,
// target altitude, target speed, database id, then A, B, C, D. B tells what A to D carry: 200 an
// altitude termination (C feet, D metres), 210/220 a left/right leg turn (C and D the heading),
// anything up to 181 the four tail values (second, first, fourth, third).
#include "fmgs/route/CWayPoint.h"

#include "base/files/SettingsFileClass.h"
#include "base/text/FixedText.h"
#include "base/text/TextFunctions.h"
#include "base/text/ValueConversion.h"
#include "platform/Saturate.h"

#include <cstring>
#include <limits>

namespace {

constexpr int32_t kLineSize = 1024;
constexpr int32_t kWaypointFields = 16;
constexpr int32_t kHoldFields = 19;
constexpr int32_t kHoldMinimumFields = 17;
constexpr int32_t kLineVersion = 1;
constexpr double kAltTerminationCode = 200.0;
constexpr double kLeftTurnCode = 210.0;
constexpr double kRightTurnCode = 220.0;
constexpr double kLongHoldAltitude = 4267.2;  // m (14,000 ft): 90 s legs above, 60 s below
constexpr double kCWayPointSnapshotFeetPerMetre = 3.280839895;
constexpr double kKnotsPerMps = 1.94384;
// The order in which the HOLD line writes the twelve display-block point values (points 1, 3, 2,
// then 4, 6, 5); the turn character sits between the two halves.
constexpr int32_t kHoldPointOrder[12] = {0, 1, 4, 5, 2, 3, 6, 7, 10, 11, 8, 9};

bool IsRunwayKind(int32_t kind)
{
    return kind == RUNWAY_WAYPOINT || kind == END_RWY_WAYPOINT;
}

bool WritesShortLine(int32_t kind)
{
    return IsHoldKind(kind) || kind == SECHOLD;
}

bool CarriesConstraintAlt(int32_t code)
{
    return code >= ABOVE_ALT && code <= BELOW_ALT;
}

float ToFloat(double value)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(value > kMax ? kMax : (value < -kMax ? -kMax : value));
}

// A side byte that would end or split the line (a hold never defined has none) is written as a
// blank, which reads back as a right turn.
char TurnCharacter(char side)
{
    return side > ' ' && side <= '~' && side != '|' ? side : ' ';
}

// The value split at '|' into a copy of its own; fields past the line's end read as empty.
class Fields {
public:
    Fields(const char* value, int32_t capacity)
    {
        SafeCopy(Copy, value, kLineSize);
        Count = SplitAtChar(Copy, "|", Starts, capacity - 1);
    }
    int32_t Size() const { return Count; }
    char* Text(int32_t i) { return i < Count && Starts[i] != nullptr ? Starts[i] : Empty; }
    double Real(int32_t i) { return ValueToDouble(Text(i)); }
    int32_t Integer(int32_t i) { return ValueToInt32(Text(i)); }
    char* const* All() { return Starts; }

private:
    char Copy[kLineSize]{};
    char* Starts[kHoldFields + 1]{};
    char Empty[1]{};
    int32_t Count{};
};

constexpr double kIntegerLow = std::numeric_limits<int32_t>::min();
constexpr double kIntegerHigh = std::numeric_limits<int32_t>::max();
constexpr double kFloatHigh = std::numeric_limits<float>::max();
constexpr double kRealHigh = std::numeric_limits<double>::max();

} // namespace

std::string CWayPoint::SnapshotLineFault(const char* value, bool hold)
{
    if (value == nullptr) {
        return "no value";
    }
    struct Check {
        int32_t field;
        const char* what;
        double low;
        double high;
    };
    // A waypoint line's fields 1 and 2 are names; 9, the target speed, is not restored.
    static const Check kWaypointChecks[] = {
        {0, "line version", kLineVersion, kLineVersion},
        {3, "latitude", -90.0, 90.0},
        {4, "longitude", -180.0, 180.0},
        {5, "kind", 0, kWaypointKindCount - 1},
        {6, "constraint code", kIntegerLow, kIntegerHigh},
        {7, "phase", 0, kWaypointPhaseCount - 1},
        {8, "target altitude", kIntegerLow, kIntegerHigh},
        {10, "database id", kIntegerLow, kIntegerHigh},
        {11, "value A", -kRealHigh, kRealHigh},
        {12, "value B", -kRealHigh, kRealHigh},
        {13, "value C", kIntegerLow, kIntegerHigh},  // an altitude in feet, read as a whole number
        {14, "value D", -kRealHigh, kRealHigh},
    };
    // A hold line's field 0 is its name and 7 its turn side; 14 and 17 are whole numbers.
    static const Check kHoldChecks[] = {
        {1, "hold point", -kFloatHigh, kFloatHigh},   {2, "hold point", -kFloatHigh, kFloatHigh},
        {3, "hold point", -kFloatHigh, kFloatHigh},   {4, "hold point", -kFloatHigh, kFloatHigh},
        {5, "hold point", -kFloatHigh, kFloatHigh},   {6, "hold point", -kFloatHigh, kFloatHigh},
        {8, "hold point", -kFloatHigh, kFloatHigh},   {9, "hold point", -kFloatHigh, kFloatHigh},
        {10, "hold point", -kFloatHigh, kFloatHigh},  {11, "hold point", -kFloatHigh, kFloatHigh},
        {12, "hold point", -kFloatHigh, kFloatHigh},  {13, "hold point", -kFloatHigh, kFloatHigh},
        {14, "hold flag", kIntegerLow, kIntegerHigh}, {15, "inbound course", -kFloatHigh, kFloatHigh},
        {16, "turn radius", -kFloatHigh, kFloatHigh}, {17, "hold state", kIntegerLow, kIntegerHigh},
    };
    Fields fields(value, hold ? kHoldFields : kWaypointFields);
    if (hold && fields.Size() < kHoldMinimumFields) {
        return "fewer than 17 fields";
    }
    const auto run = [&](const auto& checks) {
        for (const Check& check : checks) {
            // A field the line does not hold reads as empty, which is 0: only a field given counts,
            // and the version, which every line gives.
            if (check.field < fields.Size() || check.field == 0) {
                std::string fault = ValueRangeFault(check.what, fields.Text(check.field), check.low, check.high);
                if (!fault.empty()) {
                    return fault;
                }
            }
        }
        return std::string{};
    };
    return hold ? run(kHoldChecks) : run(kWaypointChecks);
}

void CWayPoint::StoreWaypoint(int32_t slot, SettingsFileClass* file)
{
    if (file == nullptr) {
        return;
    }
    char line[kLineSize];
    const FixedText lat(Nav.orig_lat), lon(Nav.orig_lon), alt(Nav.tgt_alt), speed(Nav.tgt_ias_spd);
    if (WritesShortLine(Nav.type)) {
        SafeSprintf(line, kLineSize, "WAYPOINT%0d = %d|%s|%s|%s|%s|%d|%d|%d|%s|%s|%d\n", slot, kLineVersion,
                    Nav.airway, Nav.ident, lat.c_str(), lon.c_str(), Nav.type, Nav.alt_constraint, Nav.pof,
                    alt.c_str(), speed.c_str(), Nav.database_id);
        file->WriteToSettingsFile(line);

        const HoldDisplayBlock& hold = Nav.tail.Hold;
        char block[kLineSize] = {};
        int32_t used = 0;
        for (int32_t i = 0; i < 12; ++i) {
            if (i == 6) {
                used += SafeSprintf(block + used, kLineSize - used, "%c|", TurnCharacter(hold.TurnSide));
            }
            used += SafeSprintf(block + used, kLineSize - used, i == 11 ? "%s" : "%s|",
                                FixedText(hold.Points[kHoldPointOrder[i]]).c_str());
        }
        SafeSprintf(line, kLineSize, "HOLD%d = %s|%s|%d|%s|%s|%d\n", slot, GetHoldText(), block, hold.Flag,
                    FixedText(hold.InboundCourse).c_str(), FixedText(hold.TurnRadius).c_str(), GetHoldState());
        file->WriteToSettingsFile(line);
        return;
    }

    const double* tail = Nav.tail.RunwayValues;
    const bool runway = IsRunwayKind(Nav.type);
    double a = !runway && CarriesConstraintAlt(Nav.alt_constraint) ? ConstraintAlt : tail[1];
    double b = 0.0, c = 0.0, d = 0.0;
    if (AltTerminationGiven != 0) {
        b = kAltTerminationCode;
        c = static_cast<double>(AltTerminationFt);
        d = AltTerminationM;
    } else if (LegTurnGiven != 0) {
        b = LegTurnDir == 0 ? kLeftTurnCode : kRightTurnCode;
        c = d = LegHeading;
    } else if (runway) {
        b = tail[0];
        c = tail[3];
        d = tail[2];
    }
    SafeSprintf(line, kLineSize, "WAYPOINT%0d = %d|%s|%s|%s|%s|%d|%d|%d|%s|%s|%d|%s|%s|%s|%s\n", slot,
                kLineVersion, Nav.airway, Nav.ident, lat.c_str(), lon.c_str(), Nav.type, Nav.alt_constraint,
                Nav.pof, alt.c_str(), speed.c_str(), Nav.database_id, FixedText(a).c_str(), FixedText(b).c_str(),
                FixedText(c).c_str(), FixedText(d).c_str());
    file->WriteToSettingsFile(line);
}

void CWayPoint::StoreEndWaypoint(SettingsFileClass* file)
{
    if (file == nullptr) {
        return;
    }
    const double* tail = Nav.tail.RunwayValues;
    char line[kLineSize];
    SafeSprintf(line, kLineSize, "ENDWPT = %d|%s|%s|%s|%s|%d|%d|%d|%s|%s|%d|%s|%s|%s|%s\n", kLineVersion,
                Nav.airway, Nav.ident, FixedText(Nav.orig_lat).c_str(), FixedText(Nav.orig_lon).c_str(), Nav.type,
                Nav.alt_constraint, Nav.pof, FixedText(Nav.tgt_alt).c_str(), FixedText(Nav.tgt_ias_spd).c_str(),
                Nav.database_id, FixedText(tail[1]).c_str(), FixedText(tail[0]).c_str(), FixedText(tail[3]).c_str(),
                FixedText(tail[2]).c_str());
    file->WriteToSettingsFile(line);
}

bool CWayPoint::RestoreWaypoint(const char* value)
{
    if (value == nullptr) {
        return false;
    }
    Fields fields(value, kWaypointFields);
    if (fields.Size() < 1 || fields.Integer(0) != kLineVersion) {
        return false;
    }
    const int32_t kind = fields.Integer(5);
    const int32_t code = fields.Integer(6);
    const int32_t phase = fields.Integer(7);
    const int32_t altitude = fields.Integer(8);  // whole metres: the fraction is dropped
    // Field 9, the target speed, is not restored: the route cycle sets the speeds again.
    SetAltConstraint(code);
    SetPhase(phase);
    SetType(kind);
    if (altitude > 0) {
        SetTgtAlt(static_cast<double>(altitude));
    }
    if (CarriesConstraintAlt(code)) {
        ConstraintAlt = fields.Real(11);
    }
    SafeCopy(Nav.ident, fields.Text(2), kIdentSize);
    SafeCopy(Nav.airway, fields.Text(1), kIdentSize);
    Nav.lat = Nav.orig_lat = fields.Real(3);
    Nav.lon = Nav.orig_lon = fields.Real(4);
    Nav.database_id = fields.Integer(10);

    if (IsHoldKind(kind)) {
        Nav.tail = WaypointTail{};
    } else {
        double* tail = Nav.tail.RunwayValues;
        const double b = fields.Real(12);
        // A runway's first tail value is written as B and may well be above 181: the runway kinds
        // always take the four values back, or their runway data would be lost across a snapshot.
        if (IsRunwayKind(kind) || !(b > 181.0)) {
            tail[1] = fields.Real(11);
            tail[0] = b;
            tail[3] = fields.Real(13);
            tail[2] = fields.Real(14);
        } else if (b < 205.0) {
            AltTerminationM = fields.Real(14);
            AltTerminationFt = plat::SaturateToInt<int32_t>(fields.Real(13));
            AltTerminationGiven = 1;
        } else if (b < 225.0) {
            LegHeading = fields.Real(14);
            LegTurnGiven = 1;
            LegTurnDir = b < 215.0 ? 0 : 1;
        }
    }
    Valid = Nav.ident[0] != '\0' ? 1 : 0;
    return true;
}

bool CWayPoint::RestoreHold(const char* value, char* nameOut, int32_t size)
{
    if (value == nullptr) {
        return false;
    }
    Fields fields(value, kHoldFields);
    if (fields.Size() < kHoldMinimumFields) {
        return false;
    }
    HoldDisplayBlock& block = Nav.tail.Hold;
    for (int32_t i = 0; i < 12; ++i) {
        block.Points[kHoldPointOrder[i]] = ToFloat(fields.Real(i < 6 ? 1 + i : 2 + i));
    }
    char* turn = fields.Text(7);
    block.TurnSide = turn[0];
    block.Flag = fields.Integer(14) != 0 ? 1 : 0;
    block.InboundCourse = ToFloat(fields.Real(15));
    block.TurnRadius = ToFloat(fields.Real(16));
    const int32_t state = fields.Integer(17);

    HoldDefinition definition{block.InboundCourse, Nav.tgt_alt > kLongHoldAltitude ? 90.0 : 60.0, Nav.tgt_ias_spd,
                              Nav.lat, Nav.lon, {}};
    SafeCopy(definition.Name, fields.Text(0), sizeof(definition.Name));
    DefineHold(definition, std::strcmp(RemoveSpaces(turn), "L") == 0);
    SetHoldState(state);
    if (nameOut != nullptr && size > 0) {
        SafeCopy(nameOut, fields.Text(0), size);
    }
    return true;
}

void CWayPoint::Dump()
{
    char phase[20];
    char constraint[20];
    char kind[30];
    SafeCopy(phase, GetPhaseName(), sizeof(phase));
    SafeCopy(constraint, GetConstraintName(), sizeof(constraint));
    SafeCopy(kind, GetTypeName(), sizeof(kind));
    const int32_t predFeet = plat::SaturateToInt<int32_t>(PredAlt * kCWayPointSnapshotFeetPerMetre);
    const int32_t tgtFeet = plat::SaturateToInt<int32_t>(Nav.tgt_alt * kCWayPointSnapshotFeetPerMetre);
    if (Nav.tgt_ias_spd <= 1.0) {
        Log.Log("%-8s %-20s %-30s %-20s %5d ft %5d ft %4s Mach", GetName(), phase, kind, constraint, predFeet,
                tgtFeet, FixedText(Nav.tgt_ias_spd, 3).c_str());
    } else {
        Log.Log("%-8s %-20s %-30s %-20s %5d ft %5d ft %4d knots", GetName(), phase, kind, constraint, predFeet,
                tgtFeet, plat::SaturateToInt<int32_t>(Nav.tgt_ias_spd * kKnotsPerMps));
    }
}
