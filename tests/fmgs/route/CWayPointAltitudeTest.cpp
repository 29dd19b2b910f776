/*
 * Checks how a waypoint's target altitude, constraint code, speed constraint and step altitude
 * affect one another. The constraint code is the shared state: it decides whether a target also
 * becomes the constraint altitude, which later targets are accepted, and what remains when the
 * speed or altitude part is cleared. An unable constraint keeps the former code aside so that it
 * can be restored. Altitudes are in metres, while the log lines show feet.
 */
#include "fmgs/route/CWayPoint.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CWayPointAltitudeTest, TheThreeTargetFormsAndTheirLogLines)
{
    LogCapture log;
    CWayPoint entry;
    entry.SetName("LAM");
    entry.SetType(STANDARD_WAYPOINT);
    // The code has to be set first: the one-argument SetTgtAlt copies the altitude to the
    // constraint only when the current code carries one.
    entry.SetAltConstraint(AT_ALT);
    entry.SetTgtAlt(3048.0);
    EXPECT_EQ(entry.GetTgtAlt(), 3048.0);
    EXPECT_EQ(entry.GetConstraintAlt(), 3048.0);
    EXPECT_TRUE(entry.IsAltEntered());

    CWayPoint phase;
    phase.SetName("BNN");
    phase.SetTgtAlt(1000.0, POF_CLIMB);
    EXPECT_EQ(phase.GetTgtAlt(), 1000.0);
    EXPECT_EQ(phase.GetConstraintAlt(), 1.0e7);  // NO CSTR has no altitude
    EXPECT_FALSE(phase.IsAltEntered());
    // The phase passed with the altitude is not stored as the waypoint's phase.
    EXPECT_EQ(phase.GetPhase(), POF_UNKNOWN);

    CWayPoint code;
    code.SetName("OCK");
    code.SetType(SID_WAYPOINT);
    code.SetTgtAlt(1524.0, BELOW_ALT);
    EXPECT_EQ(code.GetAltConstraint(), BELOW_ALT);
    EXPECT_EQ(code.GetConstraintAlt(), 1524.0);
    EXPECT_TRUE(code.IsAltEntered());
    code.SetTgtAlt(2000.0, NO_CSTR);
    // A later target without a constraint leaves the earlier constraint altitude in place.
    EXPECT_EQ(code.GetConstraintAlt(), 1524.0);

    const std::string text = log.Text();
    EXPECT_NE(text.find("CWayPoint::SetTgtAlt->For waypoint LAM of type STANDARD_WAYPOINT at alt 10000.000000 ft\n"),
              std::string::npos);
    // No type was set on this waypoint, so the log shows kind 0, SID_WAYPOINT. The altitude is
    // left out of the match because 1000 m is no round number of feet.
    EXPECT_NE(text.find("CWayPoint::SetTgtAlt::enum waypoint_pof Pof->For waypoint BNN of type SID_WAYPOINT at alt "),
              std::string::npos);
    EXPECT_NE(text.find("CWayPoint::SetTgtAlt::enum wpt_alt_constraint->For waypoint OCK of type SID_WAYPOINT at alt "
                        "5000.000000 ft\n"),
              std::string::npos);
}

TEST(CWayPointAltitudeTest, TargetThatTheConstraintAllows)
{
    struct Case {
        int32_t code;
        double alt;
        double want;
    };
    // Constraint at 3000 m, previous target 1000 m (handed over, which leaves the constraint).
    const Case cases[] = {
        {ABOVE_ALT, 3500.0, 3500.0},     {ABOVE_ALT, 2500.0, 1000.0},     {SPD_ABOVE_ALT, 3000.0, 3000.0},
        {AT_ALT, 9999.0, 3000.0},        {SPD_AT_ALT, 0.0, 3000.0},       {BELOW_ALT, 2500.0, 2500.0},
        {BELOW_ALT, 3000.0, 1000.0},     {SPD_BELOW_ALT, 3500.0, 1000.0}, {NO_CSTR, 4000.0, 4000.0},
        {CSTR_UNABLE, 4000.0, 4000.0},   {SPD_ONLY, 500.0, 500.0},
    };
    for (const Case& test : cases) {
        CWayPoint point;
        point.SetTgtAlt(3000.0, static_cast<wpt_alt_constraint>(test.code));
        CWayPoint previous;
        previous.SetTgtAlt(1000.0);
        // The call goes to the waypoint that gives the value, and the argument receives it. This
        // puts the target at 1000 without touching the 3000 of the constraint.
        previous.InheritTgtAlt(&point);
        point.SetTgtAltByConstraint(test.alt);
        EXPECT_EQ(point.GetTgtAlt(), test.want) << test.code << " " << test.alt;
    }
}

TEST(CWayPointAltitudeTest, UnableKeepsTheCodeItHadForRestore)
{
    CWayPoint point;
    point.SetAltConstraint(ABOVE_ALT);
    point.SetAltConstraint(CSTR_UNABLE);
    point.SetAltConstraint(AT_ALT);
    // The code saved when the constraint became unable is ABOVE_ALT, and the AT_ALT set afterwards
    // does not replace it.
    EXPECT_EQ(point.GetPrevAltConstraint(), ABOVE_ALT);
    point.RestoreAltConstraint();
    EXPECT_EQ(point.GetAltConstraint(), ABOVE_ALT);
    point.SetAltConstraint(0);
    // Code 0 is stored as NO_CSTR.
    EXPECT_EQ(point.GetAltConstraint(), NO_CSTR);
}

TEST(CWayPointAltitudeTest, SpeedPartComesAndGoes)
{
    struct Case {
        int32_t code;
        int32_t withSpeed;
        int32_t cleared;
    };
    // Adding a speed moves an altitude code to its speed and altitude form, and clearing it goes
    // back. NO_CSTR becomes SPD_ONLY, while an ignored constraint keeps its code throughout.
    const Case cases[] = {
        {ABOVE_ALT, SPD_ABOVE_ALT, ABOVE_ALT}, {AT_ALT, SPD_AT_ALT, AT_ALT},
        {BELOW_ALT, SPD_BELOW_ALT, BELOW_ALT}, {NO_CSTR, SPD_ONLY, NO_CSTR},
        {CSTR_IGNORE, CSTR_IGNORE, CSTR_IGNORE},
    };
    for (const Case& test : cases) {
        CWayPoint point;
        point.SetAltConstraint(test.code);
        point.SetSpdConstraint(130.0);
        EXPECT_EQ(point.GetAltConstraint(), test.withSpeed) << test.code;
        point.ClearSpdConstraint();
        EXPECT_EQ(point.GetAltConstraint(), test.cleared) << test.code;
        EXPECT_EQ(point.GetTgtIASSpd(), 0.0);
    }
}

TEST(CWayPointAltitudeTest, ClearingTheSpeedOfAnUnableConstraintMapsTheSavedCode)
{
    CWayPoint point;
    point.SetAltConstraint(BELOW_ALT);
    point.SetSpdConstraint(130.0);
    point.SetAltConstraint(CSTR_UNABLE);
    EXPECT_EQ(point.GetPrevAltConstraint(), SPD_BELOW_ALT);
    // The current code stays unable, so the speed part has to be removed from the saved code.
    // Otherwise a restore would bring back a speed limit that has been cleared.
    point.ClearSpdConstraint();
    EXPECT_EQ(point.GetAltConstraint(), CSTR_UNABLE);
    EXPECT_EQ(point.GetPrevAltConstraint(), BELOW_ALT);
}

TEST(CWayPointAltitudeTest, ClearingTheAltitudePart)
{
    // Pairs of the code before and after. Codes 8 to 10 carry a speed and fall to 11, speed only.
    // Codes 2 to 4, and also 6 and 7, fall to 5, no constraint. Codes 5 and 11 have no altitude
    // part and stay.
    const int32_t codes[][2] = {{2, 5}, {3, 5}, {4, 5}, {6, 5}, {7, 5}, {8, 11}, {9, 11}, {10, 11}, {11, 11}, {5, 5}};
    for (const auto& code : codes) {
        CWayPoint point;
        point.SetTgtAlt(3000.0, static_cast<wpt_alt_constraint>(code[0]));
        point.ClearAltPart();
        EXPECT_EQ(point.GetAltConstraint(), code[1]) << code[0];
        EXPECT_EQ(point.GetTgtAlt(), 0.0);
        EXPECT_FALSE(point.IsAltEntered());
    }
}

TEST(CWayPointAltitudeTest, ClearConstraintsSetsRtaKindZero)
{
    CWayPoint point;
    point.SetTgtAlt(3000.0, SPD_AT_ALT);
    point.SetSpdConstraint(0.7);
    point.SetRta(5000, 3);
    point.ClearConstraints();
    EXPECT_EQ(point.GetAltConstraint(), NO_CSTR);
    EXPECT_FALSE(point.IsAltEntered());
    EXPECT_EQ(point.GetTgtAlt(), 0.0);
    EXPECT_EQ(point.GetTgtIASSpd(), 0.0);
    EXPECT_EQ(point.GetSpdConstraint(), 0.0);
    EXPECT_FALSE(point.IsSpdConstraintMach());
    // A cleared constraint altitude reads 100000, unlike the 1.0e7 of a waypoint whose constraint
    // was never given an altitude.
    EXPECT_EQ(point.GetConstraintAlt(), 100000.0);
    EXPECT_FALSE(point.IsRtaSet());
    EXPECT_EQ(point.Record().rta_set, 0);
    point.ClearRtaFlag();
    EXPECT_EQ(point.GetRtaKind(), 5);
}

TEST(CWayPointAltitudeTest, StepOnlyOnItsKindsAndCancelledOnlyByItsId)
{
    CWayPoint end;
    end.SetType(END_WAYPOINT);
    end.SetStepAlt(1, 11000.0);
    EXPECT_FALSE(end.HasStepId());
    EXPECT_FALSE(end.HasStepAlt());
    // The end kind takes no step, so the id stays unset and the altitude reads -1.
    EXPECT_EQ(end.GetStepAlt(), -1.0);

    CWayPoint point;
    point.SetType(STEP_CLIMB_WAYPOINT);
    point.SetStepAlt(2, 11000.0);
    EXPECT_TRUE(point.HasStepId());
    EXPECT_TRUE(point.HasStepAlt());
    EXPECT_EQ(point.GetStepRef(), 2);
    point.SetStepStartAlt(99, 10000.0);
    // The start altitude is taken although 99 is not the id of the step.
    EXPECT_EQ(point.GetStepStartAlt(), 10000.0);
    point.CancelStepAlt(3, 9000.0);
    // Cancelling with id 3 leaves step 2 alone. With the matching id the step goes, and the
    // altitude passed becomes both the entered target and the predicted altitude.
    EXPECT_EQ(point.GetStepId(), 2);
    point.CancelStepAlt(2, 9000.0);
    EXPECT_FALSE(point.HasStepId());
    EXPECT_EQ(point.GetStepAlt(), -1.0);
    EXPECT_EQ(point.GetTgtAlt(), 9000.0);
    EXPECT_TRUE(point.IsAltEntered());
    EXPECT_EQ(point.GetStepStartAlt(), 0.0);
    EXPECT_EQ(point.GetPredAlt(), 9000.0);
    point.SetStepAlt(4, 0.5);
    // A step altitude of half a metre does not count as one.
    EXPECT_FALSE(point.HasStepAlt());
    point.ClearStepAlt();
    EXPECT_EQ(point.GetStepRef(), -1);
}

} // namespace
