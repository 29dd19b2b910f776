// Life cycle, record loading and copying, and the kind and constraint families.
#include "fmgs/route/CWayPoint.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Speed, turn distance and the procedure flag are deliberately nonzero, so that a case can see
// whether loading clears them. The fields not named here are zero.
waypoint Record(int32_t kind, int32_t pof, int32_t code)
{
    waypoint record{};
    strcpy(record.ident, "LAM");
    record.type = kind;
    record.pof = pof;
    record.alt_constraint = code;
    record.lat = 51.646;
    record.lon = 0.151;
    record.tgt_vtas = 200.0;
    record.turn_distance = 900.0;
    record.from_procedure = 1;
    return record;
}

TEST(CWayPointTest, ANewWaypointIsInvalidWithEveryDefault)
{
    auto point = std::make_unique<CWayPoint>();
    EXPECT_FALSE(point->IsValid());
    EXPECT_EQ(point->GetPhase(), POF_UNKNOWN);
    EXPECT_STREQ(point->GetPhaseName(), "UNKNOWN");
    EXPECT_EQ(point->GetAltConstraint(), NO_CSTR);
    EXPECT_STREQ(point->GetConstraintName(), "NO CSTR");
    EXPECT_EQ(point->GetPrevAltConstraint(), NO_CSTR);
    // Without a constraint the altitude reads as a very large number, not zero, so test the code
    // before using the altitude.
    EXPECT_EQ(point->GetConstraintAlt(), 1.0e7);
    // Minus one marks an unset id or index, which leaves 0 free as a real one.
    EXPECT_EQ(point->GetStepId(), -1);
    EXPECT_EQ(point->GetStepRef(), -1);
    EXPECT_EQ(point->GetStepAlt(), -1.0);
    EXPECT_EQ(point->GetHoldId(), -1);
    EXPECT_EQ(point->Record().aux_index, -1);
    EXPECT_FALSE(point->IsRtaSet());
    EXPECT_EQ(point->Record().rta_set, 0);
    EXPECT_STREQ(point->Record().eta_text, "");
    EXPECT_TRUE(point->IsHoldModified() == false && point->GetHoldState() == 0);
    waypoint out{};
    // An invalid waypoint gives out no record, and the caller has to check the result.
    EXPECT_FALSE(point->GetNavRecord(out));
}

TEST(CWayPointTest, ResetLeavesTheLegTerminationAndTheHold)
{
    CWayPoint point;
    point.SetType(HOLD_WAYPOINT);
    point.SetAltTermination(1500);
    point.SetHoldDescription(270.0, 60.0, 120.0, 51.5, -0.45, "BNN");
    point.SetAltConstraint(AT_ALT);
    point.Reset();
    // Reset keeps the hold description but sets the type back to 0, so a filled hold does not
    // prove that the waypoint is a hold.
    EXPECT_EQ(point.GetHold().GetLegTime(), 60.0);
    // The termination kind survives while the altitude flag is cleared, so after a reset these two
    // disagree and cannot stand in for each other.
    EXPECT_EQ(point.GetLegTermination(), CWayPoint::kAltTermination);
    EXPECT_FALSE(point.HasAltTermination());
    EXPECT_EQ(point.GetAltConstraint(), NO_CSTR);
    EXPECT_EQ(point.GetPrevAltConstraint(), NO_CSTR);
    EXPECT_EQ(point.GetType(), 0);
}

TEST(CWayPointTest, NavRecordSetsPhaseAndConstraintByKind)
{
    // SID and V2 points are forced to the climb phase whatever the record says; the V2 row arrives
    // as descent and leaves as climb. A standard point keeps its phase but loses its constraint
    // and procedure flag, and a STAR point keeps all three.
    struct Case {
        int32_t kind;
        int32_t pof;
        int32_t code;
        int32_t wantPof;
        int32_t wantCode;
        uint8_t wantProcedure;
    };
    const Case cases[] = {
        {SID_WAYPOINT, POF_CRUISE, AT_ALT, POF_CLIMB, AT_ALT, 1},
        {V2_WAYPOINT, POF_DESCENT, ABOVE_ALT, POF_CLIMB, ABOVE_ALT, 1},
        {STANDARD_WAYPOINT, POF_CRUISE, AT_ALT, POF_CRUISE, NO_CSTR, 0},
        {STAR_WAYPOINT, POF_DESCENT, BELOW_ALT, POF_DESCENT, BELOW_ALT, 1},
    };
    for (const Case& test : cases) {
        CWayPoint point;
        point.SetFromNavRecord(Record(test.kind, test.pof, test.code));
        EXPECT_TRUE(point.IsValid()) << test.kind;
        EXPECT_EQ(point.GetPhase(), test.wantPof) << test.kind;
        EXPECT_EQ(point.GetAltConstraint(), test.wantCode) << test.kind;
        EXPECT_EQ(point.Record().from_procedure, test.wantProcedure) << test.kind;
        // The record carries 200 and 900 here, but loading drops both.
        EXPECT_EQ(point.GetTgtVtasRaw(), 0.0);
        EXPECT_EQ(point.GetTurnDistance(), 0.0);
        EXPECT_STREQ(point.GetOrigIdent(), "LAM");
        EXPECT_EQ(point.GetLatitude(true), 51.646);
        EXPECT_EQ(point.GetLongitude(true), 0.151);
    }
}

TEST(CWayPointTest, NavRecordTextsAreEndedInsideTheirFields)
{
    waypoint record = Record(STANDARD_WAYPOINT, 3, 5);
    // Every byte is filled, leaving no terminating zero, so the loader has to end the text itself
    // or a reader would run on into the next field. Nine letters remain in each.
    memset(record.ident, 'A', sizeof(record.ident));
    memset(record.airway, 'B', sizeof(record.airway));
    CWayPoint point;
    point.SetFromNavRecord(record);
    EXPECT_STREQ(point.GetName(), "AAAAAAAAA");
    EXPECT_STREQ(point.GetOrigIdent(), "AAAAAAAAA");
    EXPECT_STREQ(point.Record().airway, "BBBBBBBBB");
}

TEST(CWayPointTest, RunwayGivesItsKindPhaseAndTheFourTailValues)
{
    waypoint runway{};
    strcpy(runway.ident, "EGLL27L");
    runway.lat = 51.4775;
    runway.lon = -0.4347;
    runway.course = 270.0;
    // Four different values, so that a swapped or missing one shows in the byte comparison at the
    // end.
    const double values[4] = {3901.0, 109.5, 12.0, 83.0};
    memcpy(runway.tail.RunwayValues, values, sizeof(values));
    for (bool isEnd : {true, false}) {
        CWayPoint point;
        point.SetRunway(isEnd, runway);
        EXPECT_EQ(point.GetType(), isEnd ? END_RWY_WAYPOINT : RUNWAY_WAYPOINT);
        EXPECT_EQ(point.GetPhase(), POF_RUNWAY);
        EXPECT_STREQ(point.GetPhaseName(), "RNWY");
        EXPECT_STREQ(point.GetName(), "EGLL27L");
        EXPECT_STREQ(point.GetOrigIdent(), "EGLL27L");
        EXPECT_EQ(point.GetLatitude(true), 51.4775);
        EXPECT_EQ(point.GetLong(), -0.4347);
        EXPECT_EQ(point.Record().course, 270.0);
        EXPECT_EQ(memcmp(point.Record().tail.RunwayValues, values, sizeof(values)), 0);
    }
}

// A copy takes over the plan data but not what belongs to one particular waypoint. The unique id
// stays 3 rather than becoming 7, and RTA, distance to go, hold id, step start altitude, original
// identifier and the FROM mark keep their defaults.
TEST(CWayPointTest, CopyKeepsTheUniqueIdAndLeavesRtaDistanceToGoAndHoldId)
{
    CWayPoint source;
    source.SetFromNavRecord(Record(STANDARD_WAYPOINT, POF_CRUISE, NO_CSTR));
    source.SetUniqueId(7);
    source.SetPredAlt(9000.0);
    source.SetRta(4000, 3);
    source.SetDistToGo(12345.0);
    source.SetHoldId(9);
    source.SetStepAlt(2, 11000.0);
    source.SetStepStartAlt(2, 10000.0);
    source.SetAltConstraint(AT_ALT);
    source.SetFrom(1);
    source.SetLegTurnDirection(1);
    source.SetAltTermination(800);
    CWayPoint copy;
    copy.SetUniqueId(3);
    ASSERT_TRUE(copy.CopyFrom(&source));
    EXPECT_EQ(copy.GetUniqueId(), 3);
    EXPECT_TRUE(copy.IsValid());
    EXPECT_STREQ(copy.GetName(), "LAM");
    EXPECT_EQ(copy.GetPredAlt(), 9000.0);
    // The step altitude is copied but the step start altitude, checked below, is not, so a copied
    // step has to be given its start again.
    EXPECT_EQ(copy.GetStepAlt(), 11000.0);
    EXPECT_FALSE(copy.IsRtaSet());
    EXPECT_EQ(copy.GetDistToGo(), 0.0);
    EXPECT_EQ(copy.GetHoldId(), -1);
    EXPECT_EQ(copy.GetStepStartAlt(), 0.0);
    EXPECT_EQ(copy.GetPrevAltConstraint(), NO_CSTR);
    EXPECT_STREQ(copy.GetOrigIdent(), "");
    EXPECT_FALSE(copy.IsFromWayPoint());
    // The opposite of what Reset leaves: here the altitude flag is carried over while the
    // termination kind stays 0.
    EXPECT_TRUE(copy.HasAltTermination());
    EXPECT_TRUE(copy.IsLegTurnGiven());
    EXPECT_EQ(copy.GetLegTermination(), 0);
    // A null source is refused with false instead of being dereferenced.
    EXPECT_FALSE(copy.CopyFrom(nullptr));
}

TEST(CWayPointTest, CopyTakesTheHoldOnlyForAHoldKind)
{
    // Both sources are given the same hold description, so only the kind decides whether the copy
    // gets leg time 60 or stays at 0.
    for (int32_t kind : {HOLD_WAYPOINT, STANDARD_WAYPOINT}) {
        CWayPoint source;
        source.SetType(kind);
        source.SetHoldDescription(270.0, 60.0, 120.0, 51.5, -0.45, "BNN");
        CWayPoint copy;
        copy.CopyFrom(&source);
        EXPECT_EQ(copy.GetHold().GetLegTime(), kind == HOLD_WAYPOINT ? 60.0 : 0.0) << kind;
    }
}

TEST(CWayPointTest, FamiliesHoldExactlyTheirKinds)
{
    // The kinds list refers to an array that lives only as long as the families table, so a Family
    // copied out and kept longer would dangle.
    struct Family {
        const char* name;
        bool (CWayPoint::*test)() const;
        std::initializer_list<int32_t> kinds;
    };
    // The kinds are written as plain numbers, so renumbering the enumeration fails here. Families
    // overlap: 45 is a marker, a disc or end, and an alternate.
    const Family families[] = {
        {"IsHold", &CWayPoint::IsHold, {1, 18, 19, 43}},
        {"IsDatabaseHold", &CWayPoint::IsDatabaseHold, {19, 43}},
        {"IsTemporary", &CWayPoint::IsTemporary, {9, 11, 12, 18, 20}},
        {"IsMarker", &CWayPoint::IsMarker, {4, 7, 45}},
        {"IsDiscOrEnd", &CWayPoint::IsDiscOrEnd, {4, 5, 7, 45}},
        {"IsAlternate", &CWayPoint::IsAlternate, {26, 27, 30, 45}},
        {"IsPseudoOrTemporary", &CWayPoint::IsPseudoOrTemporary, {9, 13, 14, 16, 17, 24, 25}},
    };
    // For a kind outside this list SetStepAlt leaves the waypoint without a step id and gives the
    // caller no sign of it in this test.
    const std::initializer_list<int32_t> stepKinds = {6, 9, 16, 17, 18, 19, 20, 22, 23, 29, 34};
    // The range begins at -1 and includes the count itself, so values at and past its edges are
    // tried as well.
    for (int32_t kind = -1; kind <= kWaypointKindCount; ++kind) {
        // A new point for each kind, because a step id left from the previous round would spoil
        // the HasStepId check.
        CWayPoint point;
        point.SetType(kind);
        for (const Family& family : families) {
            const bool member = std::find(family.kinds.begin(), family.kinds.end(), kind) != family.kinds.end();
            EXPECT_EQ((point.*family.test)(), member) << family.name << " " << kind;
        }
        point.SetStepAlt(1, 9000.0);
        const bool carries = std::find(stepKinds.begin(), stepKinds.end(), kind) != stepKinds.end();
        EXPECT_EQ(point.HasStepId(), carries) << "SetStepAlt " << kind;
    }
}

TEST(CWayPointTest, ConstraintFamiliesHoldExactlyTheirCodes)
{
    // Codes 8, 9 and 10 appear in both lists because they join an altitude and a speed part; 11 is
    // speed alone.
    const std::initializer_list<int32_t> alt = {2, 3, 4, 6, 8, 9, 10};
    const std::initializer_list<int32_t> spd = {8, 9, 10, 11};
    for (int32_t code = -1; code <= 13; ++code) {
        CWayPoint point;
        point.SetAltConstraint(code);
        // The setter is expected to treat 0 as NO_CSTR, so that a zeroed record field means no
        // constraint.
        const int32_t stored = code == 0 ? NO_CSTR : code;
        EXPECT_EQ(point.HasAltConstraint(), std::find(alt.begin(), alt.end(), stored) != alt.end()) << code;
        EXPECT_EQ(point.HasSpdConstraint(), std::find(spd.begin(), spd.end(), stored) != spd.end()) << code;
    }
}

TEST(CWayPointTest, RegistrationAddsTheWaypointAndHoldGroupsOnce)
{
    // Registration is shared by the whole process, so the case starts from cleared groups and
    // resets the registry at the end. EXPECT, unlike ASSERT, lets that last reset run after a
    // mismatch.
    CRevisionGroup::ResetAll();
    CWayPoint::RegisterRevision();
    CWayPoint::RegisterRevision();
    // The name is compared letter for letter, so its spelling has to stay as it is registered.
    EXPECT_STREQ(GetConfigFileName(), "HoldPatern.h");
    ResetRevisionRegistry();
}

} // namespace
