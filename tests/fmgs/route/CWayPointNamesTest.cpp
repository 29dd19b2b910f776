/*
 * Checks the texts a waypoint gives for its kind, phase, constraint, name and arrival time, and
 * the log line of a phase change. Kinds, phases and codes are looked up by number, so the tests
 * cover values with a name, values without one and values outside the tables. The kind and phase
 * texts come back in a shared buffer, which limits how long a returned pointer can be used.
 */
#include "fmgs/route/CWayPoint.h"

#include "support/LogCapture.h"
#include "base/text/TextFunctions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CWayPointNamesTest, KindNamesIncludingTheUnnamedAndOutOfRangeKinds)
{
    struct Case {
        int32_t kind;
        const char* name;
        const char* shortName;
    };
    // A kind without a long name, such as 30, still has a short one. From 48 on and below zero
    // there is neither, and both texts carry the number.
    const Case cases[] = {
        {0, "SID_WAYPOINT", "SID"},           {9, "TEMPORAY_WAYPOINT", "TMP"},
        {14, "TOC_WAYPOINT", "TOCT"},         {19, "DATABASE_HOLD_WYPT", "DBHLD"},
        {20, "TEMP_DECCEL_WAYPOINT", "TMPDECL"}, {21, "DECCEL_WAYPOINT", "DECEL"},
        {24, "DES_DECCEL_WAYPOINT", "DECEL"}, {25, "CLB_ACCELL_WAYPOINT", "ACCEL"},
        {30, "UNKNOWN TYPE 30", "ALTNRTE"},   {35, "UNKNOWN TYPE 35", "SECSTAR"},
        {44, "UNKNOWN TYPE 44", "MAPPFIX"},   {45, "END_OF_ALTN_RTE_WPT", "ALTN_END"},
        {47, "UNKNOWN TYPE 47", "TEMP_DEST"}, {48, "UNKNOWN TYPE 48", "X>48"},
        {-3, "UNKNOWN TYPE -3", "X>-3"},      {-2147483647 - 1, "UNKNOWN TYPE -2147483648", "X>-2147483648"},
    };
    for (const Case& test : cases) {
        CWayPoint point;
        point.SetType(test.kind);
        EXPECT_STREQ(point.GetTypeName(), test.name) << test.kind;
        EXPECT_STREQ(point.GetTypeShortName(), test.shortName) << test.kind;
    }
}

TEST(CWayPointNamesTest, EveryKindHasAShortNameAndTheNamedOnesALongName)
{
    int named = 0;
    for (int32_t kind = 0; kind < kWaypointKindCount; ++kind) {
        ASSERT_NE(kWaypointKindShortNames[kind], nullptr) << kind;
        named += kWaypointKindNames[kind] != nullptr ? 1 : 0;
    }
    // Of the 48 kinds, 13 have no long name. A kind that gains or loses one changes this count.
    EXPECT_EQ(named, 48 - 13);
}

TEST(CWayPointNamesTest, PhaseAndConstraintNames)
{
    const char* const phases[] = {"T/O", "RNWY", "CLIMB", "CRZ", "DESCENT", "APPRCH", "UNKNOWN", "C LEVEL", "D LEVEL"};
    CWayPoint point;
    for (int32_t pof = 0; pof < 9; ++pof) {
        point.SetPhase(pof);
        EXPECT_STREQ(point.GetPhaseName(), phases[pof]) << pof;
    }
    for (int32_t pof : {-1, 9, 1000}) {
        point.SetPhase(pof);
        EXPECT_STREQ(point.GetPhaseName(), "UNKNOWN") << pof;
    }
    const char* const codes[] = {"ABOVE ALT", "AT ALT",    "BELOW ALT",  "NO CSTR",   "CSTR UNABLE",
                                 "CSTR IGNORE", "SPD + ALT", "SPD AT ALT", "SPD - ALT", "CSTR UNKNOWN"};
    for (int32_t code = 2; code <= 11; ++code) {
        point.SetAltConstraint(code);
        // The codes start at 2, hence the shifted index. Code 11 has no text of its own and reads
        // like a code outside the range.
        EXPECT_STREQ(point.GetConstraintName(), codes[code - 2]) << code;
    }
    for (int32_t code : {1, 12, -7}) {
        point.SetAltConstraint(code);
        EXPECT_STREQ(point.GetConstraintName(), "CSTR UNKNOWN") << code;
    }
}

TEST(CWayPointNamesTest, TwoNamesInARowShareTheTextBuffer)
{
    CWayPoint point;
    point.SetType(HOLD_WAYPOINT);
    const char* first = point.GetTypeName();
    // The text has to be copied before the next call, which overwrites it. Afterwards the first
    // pointer shows the phase text.
    const std::string kept = first;
    const char* second = point.GetPhaseName();
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "UNKNOWN");
    EXPECT_EQ(kept, "HOLD_WAYPOINT");
}

TEST(CWayPointNamesTest, NameAndEtaText)
{
    CWayPoint point;
    point.SetName("ABCDEFGHIJKLMN");
    // Nine characters are kept, in the name and in the original identifier.
    EXPECT_STREQ(point.GetName(), "ABCDEFGHI");
    EXPECT_STREQ(point.GetOrigIdent(), "ABCDEFGHI");
    char text[kUtcTimeTextSize];
    // Zero and negative times mean no prediction, so midnight shows from second 1 on.
    EXPECT_STREQ(CWayPoint::FormatEtaText(text, 0), "--:--");
    EXPECT_STREQ(CWayPoint::FormatEtaText(text, -5), "--:--");
    EXPECT_STREQ(CWayPoint::FormatEtaText(text, 1), "00:00");
    // Seconds are dropped, not rounded: 13:07:59 shows as 13:07.
    EXPECT_STREQ(CWayPoint::FormatEtaText(text, 13 * 3600 + 7 * 60 + 59), "13:07");
    point.SetEta(3600 * 25 + 60);
    EXPECT_EQ(point.GetEta(), 3600 * 25 + 60);
    // The text wraps after 24 hours, so 25 h 1 min shows as 01:01, while GetEta keeps the full
    // count of seconds.
    EXPECT_STREQ(point.Record().eta_text, "01:01");
}

TEST(CWayPointNamesTest, SetPhaseLogsTheNewPhaseOnlyWhileLogging)
{
    // This phase change runs before the log capture starts and must still take effect.
    CWayPoint quiet;
    quiet.SetPhase(POF_CRUISE);
    EXPECT_EQ(quiet.GetPhase(), POF_CRUISE);
    LogCapture log;
    CWayPoint point;
    point.SetName("LAM");
    point.SetPhase(POF_DESCENT);
    EXPECT_NE(log.Text().find("CWayPoint::SetPhase->Setting Phase to DESCENT for LAM\n"), std::string::npos);
}

} // namespace
