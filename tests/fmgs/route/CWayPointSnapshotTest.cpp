// The WAYPOINT, HOLD and ENDWPT snapshot lines written and read back, and the debug dump.
#include "fmgs/route/CWayPoint.h"

#include "base/files/SettingsFileClass.h"
#include "support/LogCapture.h"
#include "platform/Process.h"
#include "support/NumericLocaleGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Builds a waypoint through the nav record path, which gives it an identifier, airway, position
// and database id. The record starts zeroed, so the fields not set here are zero.
std::unique_ptr<CWayPoint> Point(int32_t kind, int32_t code = NO_CSTR)
{
    waypoint record{};
    strcpy(record.ident, "LAM");
    strcpy(record.airway, "UL10");
    record.type = kind;
    record.alt_constraint = code;
    record.lat = 51.646;
    record.lon = 0.151;
    record.database_id = 1234;
    auto point = std::make_unique<CWayPoint>();
    point->SetFromNavRecord(record);
    return point;
}

// The lines one store call writes, each without its line feed.
template <typename Store>
std::vector<std::string> StoredLines(Store store)
{
    TempFolder folder;
    const std::string path = folder.Path("snapshot.ini");
    {
        // The inner scope ends the writer before the file is read back.
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        store(&file);
    }
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The part after the first separator, which is what RestoreWaypoint and RestoreHold take. A line
// without a separator gives an empty text.
std::string Value(const std::string& line)
{
    const size_t at = line.find(" = ");
    return at == std::string::npos ? std::string() : line.substr(at + 3);
}

// Cuts a value at its bars. Two bars in a row give an empty field, but a bar at the very end adds
// none, so "a||b" has three fields and "a|" has one.
std::vector<std::string> Split(const std::string& value)
{
    std::vector<std::string> fields;
    std::stringstream in(value);
    for (std::string field; std::getline(in, field, '|');) {
        fields.push_back(field);
    }
    return fields;
}

// Returns the fields of the first line only, so the second line of a hold is left out. When
// nothing was written the result is empty, and the size check in the tests stops before a field is
// read.
std::vector<std::string> StoredFields(CWayPoint& point)
{
    const auto lines = StoredLines([&](SettingsFileClass* file) { point.StoreWaypoint(3, file); });
    return lines.empty() ? std::vector<std::string>() : Split(Value(lines[0]));
}

TEST(CWayPointSnapshotTest, AStandardWaypointWithABelowConstraintWritesItsAltitude)
{
    auto point = Point(STANDARD_WAYPOINT);
    point->SetTgtAlt(3048.0, BELOW_ALT);
    const auto lines = StoredLines([&](SettingsFileClass* file) { point->StoreWaypoint(3, file); });
    ASSERT_EQ(lines.size(), 1u);
    // Counting from 0, field 5 is the kind, 6 the constraint code, 7 the phase, 8 the target
    // altitude, 9 the target speed, 10 the database id and 11 the constraint altitude. Fields 12
    // to 14 are for a leg termination or turn, and are zero here.
    EXPECT_EQ(lines[0], "WAYPOINT3 = 1|UL10|LAM|51.646000|0.151000|6|4|0|3048.000000|0.000000|1234|3048.000000|"
                        "0.000000|0.000000|0.000000");

    CWayPoint restored;
    ASSERT_TRUE(restored.RestoreWaypoint(Value(lines[0]).c_str()));
    EXPECT_TRUE(restored.IsValid());
    EXPECT_STREQ(restored.GetName(), "LAM");
    EXPECT_EQ(restored.GetAltConstraint(), BELOW_ALT);
    EXPECT_EQ(restored.GetConstraintAlt(), 3048.0);
    EXPECT_EQ(restored.GetLatitude(true), 51.646);
    EXPECT_EQ(restored.GetLong(), 0.151);
    EXPECT_EQ(restored.GetDataBaseId(), 1234);
}

TEST(CWayPointSnapshotTest, SpeedAndAltitudeWritesTheTailValueAndDoesNotRestoreItAsConstraint)
{
    auto point = Point(STANDARD_WAYPOINT);
    point->SetTgtAlt(3048.0, SPD_ABOVE_ALT);
    const auto fields = StoredFields(*point);
    ASSERT_EQ(fields.size(), 15u);
    // With a code that joins speed and altitude, field 11 does not carry the constraint altitude,
    // although the target of 3048 was set with it.
    EXPECT_EQ(fields[11], "0.000000");

    CWayPoint restored;
    // The two altitudes differ on purpose, 3048.0 in field 8 and 1234.5 in field 11, so the result
    // shows which of them was taken.
    restored.RestoreWaypoint("1|UL10|LAM|51.6|0.15|6|8|6|3048.0|0.0|1234|1234.5|0|0|0");
    // The entry form of the target altitude still sets it, since the code carries an altitude.
    EXPECT_EQ(restored.GetConstraintAlt(), 3048.0);
}

TEST(CWayPointSnapshotTest, AnAltitudeTerminationRoundTrips)
{
    auto point = Point(SID_WAYPOINT);
    point->SetAltTermination(1500);
    const auto fields = StoredFields(*point);
    ASSERT_EQ(fields.size(), 15u);
    // 200 in field 12 marks an altitude termination. The next two fields hold the same altitude in
    // feet and in metres.
    EXPECT_EQ(fields[12], "200.000000");
    EXPECT_EQ(fields[13], "1500.000000");
    EXPECT_EQ(fields[14], "457.200000");

    CWayPoint restored;
    restored.RestoreWaypoint("1|UL10|LAM|51.6|0.15|0|5|2|0|0|1|0|200.000000|1500.000000|457.200000");
    EXPECT_TRUE(restored.HasAltTermination());
    EXPECT_EQ(restored.GetAltTerminationFt(), 1500);
    EXPECT_DOUBLE_EQ(restored.GetAltTerminationM(), 457.2);
}

TEST(CWayPointSnapshotTest, LegTurnsWrite210Or220AndRestoreTheirSide)
{
    for (int32_t side : {0, 1}) {
        auto point = Point(STANDARD_WAYPOINT);
        point->SetLegTurnDirection(side);
        const auto lines = StoredLines([&](SettingsFileClass* file) { point->StoreWaypoint(4, file); });
        ASSERT_EQ(lines.size(), 1u);
        const auto fields = Split(Value(lines[0]));
        // Field 12 carries the side as well: 210 for side 0 and 220 for side 1.
        EXPECT_EQ(fields[12], side == 0 ? "210.000000" : "220.000000");
        CWayPoint restored;
        restored.RestoreWaypoint(Value(lines[0]).c_str());
        // Side 0 is also what a waypoint without a leg turn answers, so the given flag has to be
        // checked along with the side.
        EXPECT_TRUE(restored.IsLegTurnGiven());
        EXPECT_EQ(restored.GetLegTurnDir(), side);
    }
}

TEST(CWayPointSnapshotTest, TheTargetAltitudeRestoresAsAWholeNumberAndTheSpeedIsNotRestored)
{
    auto point = Point(STANDARD_WAYPOINT);
    point->SetTgtAlt(3657.6);
    point->SetTgtIASSpd(128.6);
    const auto fields = StoredFields(*point);
    ASSERT_EQ(fields.size(), 15u);
    EXPECT_EQ(fields[8], "3657.600000");
    EXPECT_EQ(fields[9], "128.600000");

    CWayPoint restored;
    const auto lines = StoredLines([&](SettingsFileClass* file) { point->StoreWaypoint(0, file); });
    restored.RestoreWaypoint(Value(lines[0]).c_str());
    // The line holds 3657.600000, but reading it back drops the fraction. The speed in field 9 is
    // written and then ignored, so code that needs it must set it again after a restore.
    EXPECT_EQ(restored.GetTgtAlt(), 3657.0);
    EXPECT_EQ(restored.GetTgtIASSpd(), 0.0);
}

TEST(CWayPointSnapshotTest, ASecondaryHoldWritesAHoldLineButRestoresAsAnOrdinaryWaypoint)
{
    auto point = Point(SECHOLD);
    const auto lines = StoredLines([&](SettingsFileClass* file) { point->StoreWaypoint(7, file); });
    ASSERT_EQ(lines.size(), 2u);
    // A hold's waypoint line stops after the database id, giving 11 fields instead of 15. The
    // racetrack goes on a second line with the same slot number.
    EXPECT_EQ(Split(Value(lines[0])).size(), 11u);
    // Finding the text at position 0 checks that the line begins with it.
    EXPECT_EQ(lines[1].rfind("HOLD7 = ", 0), 0u);
    // A side byte that would cut the line short (a hold never defined has none) goes out as a blank.
    EXPECT_EQ(Split(Value(lines[1])).size(), 18u);

    CWayPoint restored;
    ASSERT_TRUE(restored.RestoreWaypoint(Value(lines[0]).c_str()));
    EXPECT_EQ(restored.GetType(), SECHOLD);
    // The kind survives, yet this kind does not count as a hold, even though it is stored with a
    // hold line.
    EXPECT_FALSE(restored.IsHold());
}

TEST(CWayPointSnapshotTest, LinesThatDoNotQualifyChangeNothing)
{
    CWayPoint point;
    // The first field must be 1. A line with another value, an empty line and a null pointer are
    // all refused before anything is stored.
    EXPECT_FALSE(point.RestoreWaypoint("2|UL10|LAM|51.6|0.15|6|5|6|0|0|1"));
    EXPECT_FALSE(point.RestoreWaypoint(""));
    EXPECT_FALSE(point.RestoreWaypoint(nullptr));
    EXPECT_STREQ(point.GetName(), "");
    // A missing identifier does not make the line fail. It is read, and the waypoint then reports
    // itself as not valid.
    EXPECT_TRUE(point.RestoreWaypoint("1|UL10||51.6|0.15|6|5|6|0|0|1"));
    EXPECT_FALSE(point.IsValid());  // no identifier

    auto hold = Point(HOLD_WAYPOINT);
    char name[10] = "unchanged";
    // This line has 16 fields where a stored hold line has 18. The caller's name buffer must stay
    // as it was when the restore fails.
    EXPECT_FALSE(hold->RestoreHold("LAM|1|2|3|4|5|6|R|7|8|9|10|11|12|0|90", name, sizeof(name)));
    EXPECT_STREQ(name, "unchanged");
}

TEST(CWayPointSnapshotTest, AHoldRoundTripsItsRacetrackSideFlagStateAndName)
{
    struct Case {
        double altitude;
        double speed;
        double legTime;
    };
    for (const Case c : {Case{3000.0, 110.0, 60.0}, Case{5000.0, 120.0, 90.0}}) {
        auto point = Point(HOLD_WAYPOINT);
        point->SetTgtAlt(c.altitude);
        point->SetTgtIASSpd(c.speed);
        // The definition uses the same speed as the target speed set above, so the stored
        // racetrack and the one rebuilt later can agree.
        HoldDefinition definition{270.0, c.legTime, c.speed, 51.646, 0.151, "LAM"};
        point->DefineHold(definition, true);
        point->SetHoldFlag(1);
        point->SetHoldState(3);
        const auto lines = StoredLines([&](SettingsFileClass* file) { point->StoreWaypoint(2, file); });
        ASSERT_EQ(lines.size(), 2u);

        CWayPoint restored;
        // The waypoint line comes first, because it sets the kind and position that the hold line
        // builds on.
        restored.RestoreWaypoint(Value(lines[0]).c_str());
        // The waypoint line does not bring back the target speed, and RestoreHold needs it to
        // compute the racetrack. Without this call the points would be those of a slower hold.
        restored.SetTgtIASSpd(c.speed);
        restored.SetHoldFlag(1);
        char name[10] = {};
        ASSERT_TRUE(restored.RestoreHold(Value(lines[1]).c_str(), name, sizeof(name)));
        EXPECT_STREQ(name, "LAM");
        EXPECT_STREQ(restored.GetHoldText(), "LAM");
        EXPECT_EQ(restored.GetHoldTurn(), 1);
        EXPECT_EQ(restored.GetHoldState(), 3);
        EXPECT_EQ(restored.GetHoldInboundCourse(), 270);
        EXPECT_EQ(restored.GetHoldTime(), c.legTime);
        const HoldDisplayBlock& before = point->Record().tail.Hold;
        const HoldDisplayBlock& after = restored.Record().tail.Hold;
        for (int i = 0; i < 12; ++i) {
            // The twelve values are latitude and longitude pairs. They are compared as floats
            // because both racetracks are computed separately, one of them from values that passed
            // through text.
            EXPECT_FLOAT_EQ(after.Points[i], before.Points[i]) << i;
        }
        EXPECT_EQ(after.TurnSide, 'L');
        EXPECT_EQ(after.Flag, before.Flag);
    }
}

TEST(CWayPointSnapshotTest, AHoldRestoredIntoAFreshWaypointFliesTheLowestSpeed)
{
    auto point = Point(HOLD_WAYPOINT);
    point->SetTgtIASSpd(120.0);
    HoldDefinition definition{270.0, 60.0, 120.0, 51.646, 0.151, "LAM"};
    point->DefineHold(definition, true);
    point->SetHoldState(2);
    const auto lines = StoredLines([&](SettingsFileClass* file) { point->StoreWaypoint(2, file); });
    ASSERT_EQ(lines.size(), 2u);

    CWayPoint restored;
    restored.RestoreWaypoint(Value(lines[0]).c_str());
    char name[10] = {};
    // Unlike in the test above, no speed is set before this call. Side, course, state and name
    // still come from the line.
    ASSERT_TRUE(restored.RestoreHold(Value(lines[1]).c_str(), name, sizeof(name)));
    EXPECT_EQ(restored.GetHoldTurn(), 1);
    EXPECT_EQ(restored.GetHoldInboundCourse(), 270);
    EXPECT_EQ(restored.GetHoldState(), 2);
    EXPECT_STREQ(restored.GetHoldText(), "LAM");
    // The target speed is not restored, so the racetrack is that of the lowest hold speed.
    auto slowest = Point(HOLD_WAYPOINT);
    // Only the speed changes, from 120 to 75, so side, position and leg time match the stored hold
    // and a difference in the points can come only from the speed.
    definition.Speed = 75.0;
    slowest->DefineHold(definition, true);
    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(restored.Record().tail.Hold.Points[i], slowest->Record().tail.Hold.Points[i]) << i;
    }
}

TEST(CWayPointSnapshotTest, AnEndRunwayKeepsItsFourTailValuesOnBothLines)
{
    waypoint runway{};
    strcpy(runway.ident, "RW26R");
    runway.lat = 48.35;
    runway.lon = 11.78;
    runway.tail.RunwayValues[0] = 3000.0;
    runway.tail.RunwayValues[1] = 45.0;
    runway.tail.RunwayValues[2] = 263.5;
    runway.tail.RunwayValues[3] = 1487.0;
    CWayPoint point;
    // The argument true makes this the runway at the end of the route.
    point.SetFromRunway(true, runway);
    const auto slotLine = StoredLines([&](SettingsFileClass* file) { point.StoreWaypoint(9, file); });
    const auto endLine = StoredLines([&](SettingsFileClass* file) { point.StoreEndWaypoint(file); });
    ASSERT_EQ(slotLine.size(), 1u);
    ASSERT_EQ(endLine.size(), 1u);
    EXPECT_EQ(endLine[0].rfind("ENDWPT = 1|", 0), 0u);
    // Both lines have the same layout after the equals sign, so one restore call reads either of
    // them.
    for (const std::string& line : {slotLine[0], endLine[0]}) {
        CWayPoint restored;
        restored.RestoreWaypoint(Value(line).c_str());
        // The fields after the database id also carry the 200, 210 and 220 marks of other kinds.
        // For a runway they must go back to the tail as plain numbers, without setting a
        // termination or a leg turn.
        EXPECT_FALSE(restored.HasAltTermination());
        EXPECT_FALSE(restored.IsLegTurnGiven());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(restored.Record().tail.RunwayValues[i], runway.tail.RunwayValues[i]) << line;
        }
    }
}

TEST(CWayPointSnapshotTest, ANullFileWritesNothing)
{
    // A hold is used because it would otherwise write two lines. The test passes if both calls
    // return.
    auto point = Point(HOLD_WAYPOINT);
    point->StoreWaypoint(1, nullptr);
    point->StoreEndWaypoint(nullptr);
}

TEST(CWayPointSnapshotTest, TheDumpEndsInMachOrKnots)
{
    struct Case {
        double speed;
        const char* ending;
    };
    // A small target speed is taken as Mach and printed with three decimals. Otherwise it is
    // metres per second: 128.6 is 249.98 knots, printed as 249 because the fraction is dropped.
    for (const Case c : {Case{0.78, "0.780 Mach\n"}, Case{128.6, " 249 knots\n"}}) {
        LogCapture log;
        auto point = Point(STANDARD_WAYPOINT);
        point->SetTgtIASSpd(c.speed);
        point->Dump();
        const std::string text = log.Text();
        // The length check comes first, since the subtraction below would wrap around for a text
        // shorter than the ending.
        ASSERT_GE(text.size(), strlen(c.ending));
        EXPECT_EQ(text.substr(text.size() - strlen(c.ending)), c.ending) << text;
    }
}

TEST(CWayPointSnapshotTest, AnUnknownKindIsKeptAndDumped)
{
    CWayPoint point;
    // Kind 99, code 77 and phase 42 lie outside the name tables. They are stored as read, so the
    // dump has to find a text for them without a table entry.
    point.RestoreWaypoint("1|UL10|LAM|51.6|0.15|99|77|42|0|0|1");
    EXPECT_EQ(point.GetType(), 99);
    EXPECT_EQ(point.GetPhase(), 42);
    LogCapture log;
    point.Dump();
    EXPECT_NE(log.Text().find("UNKNOWN TYPE 99"), std::string::npos);
}

TEST(CWayPointSnapshotTest, AGermanLocaleStillWritesDecimalPoints)
{
    // The name is copied because the returned pointer may no longer be valid after the next
    // setlocale call.
    const std::string previous = setlocale(LC_NUMERIC, nullptr);
    TempFolder folder;
    if (!SetGermanNumbers(folder)) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this system";
    }
    char probe[16];
    snprintf(probe, sizeof(probe), "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");  // the locale really is in force
    auto point = Point(STANDARD_WAYPOINT);
    point->SetTgtAlt(3048.0, BELOW_ALT);
    const auto fields = StoredFields(*point);
    CWayPoint restored;
    // Under this locale a plain number parser would stop at the point and read 3048. Getting
    // 3048.5 back shows that the point is understood, and that field 11 rather than field 8 gives
    // the constraint altitude for this code.
    restored.RestoreWaypoint("1|UL10|LAM|51.646|0.151|6|4|6|3048|0|1|3048.5|0|0|0");
    // The locale is put back before the checks, because a failing ASSERT leaves the test at once
    // and would carry German numbers into the tests that follow.
    setlocale(LC_NUMERIC, previous.c_str());
    unsetenv("LOCPATH");
    ASSERT_EQ(fields.size(), 15u);
    EXPECT_EQ(fields[11], "3048.000000");
    EXPECT_EQ(restored.GetConstraintAlt(), 3048.5);
    EXPECT_EQ(restored.GetLat(), 51.646);
}

} // namespace
