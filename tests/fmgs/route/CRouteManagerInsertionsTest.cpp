/*
 * Exercises the route manager's calls that put waypoints into a flight plan, overwrite them or
 * copy them, and checks what each does to the slots behind it. A test builds a short plan of
 * waypoint kinds, makes its edits, then compares the kinds, names or count of the whole plan, so
 * an unwanted extra point shows as well as a missing one. Return values differ between calls: some
 * give the new waypoint count, some the unique id of the new waypoint, and refusals give -1, false
 * or the unchanged count. Table-driven tests that need a fresh plan call NewPlan first and load
 * the databases into the new manager before using ids.
 */
#include "RouteEditingKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Both builders are static, so the lambdas of the route change table can call them without
// capturing the fixture.
class CRouteManagerInsertionsTest : public RouteEditingKit {
protected:
    // Only slot, speed and altitude vary, because those are what the insertion rules are tested
    // on; fields not set here stay zero through the value initialisation.
    static CRouteManager::ProcedureEntry Entry(int32_t slot, double speed, double altitude)
    {
        CRouteManager::ProcedureEntry entry{};
        entry.Slot = slot;
        SafeCopy(entry.Ident, "PROC", sizeof(entry.Ident));
        entry.DataBaseId = 12;
        entry.Latitude = 51.2;
        entry.Longitude = 0.8;
        entry.Altitude = altitude;
        entry.Speed = speed;
        // The entry asks for no constraint, so an SPD_ONLY found on the waypoint later was put
        // there by the insertion because of the speed.
        entry.Constraint = NO_CSTR;
        return entry;
    }

    // The target speed of 140 and altitude of 3000 are there to be recognised: a computed waypoint
    // keeps both, while a temporary one ends up with a target altitude of 1.
    static CRouteManager::NamedPointEntry Named(const char* ident)
    {
        CRouteManager::NamedPointEntry entry{};
        SafeCopy(entry.Label, "LBL", sizeof(entry.Label));
        SafeCopy(entry.Ident, ident, sizeof(entry.Ident));
        entry.Latitude = 51.25;
        entry.Longitude = 0.9;
        entry.TargetSpeed = 140.0;
        entry.TargetAltitude = 3000.0;
        return entry;
    }
};

// One insertion: the kinds in the plan before it, the slot inserted at, and the kinds of the whole
// plan after it, with the new waypoint and any DISC counted in.
struct DiscontinuityCase {
    const char* name;
    std::vector<int32_t> plan;
    int32_t slot;
    std::vector<int32_t> expected;
};

// Whether a DISC follows the new waypoint depends on its slot, the kind in front of it and the
// kind it pushes back. The missed approach kinds in front also change the kind of the new waypoint
// itself.
TEST_F(CRouteManagerInsertionsTest, DatabaseInsertionFollowsTheDiscontinuityRule)
{
    const int32_t fix = IdOf("KONAN");
    // The id is looked up once and used for every case, so it has to be valid in each manager that
    // the loop loads.
    ASSERT_GE(fix, CWayPointManager::kFixIdBase);
    const int32_t S = STANDARD_WAYPOINT;
    const int32_t F = FIRST_WAYPOINT;
    const int32_t D = DISC_WAYPOINT;
    // In the first row the new point takes slot 2, a DISC slot 3, and the former slot 2 moves to
    // slot 4, so 3 waypoints become 5. After MAPPWPT, MAPPHOLD or MAPPFIX the new point becomes a
    // MAPPWPT and no DISC is added. When the slot already holds a DISC, that one serves and no
    // second one appears.
    const DiscontinuityCase cases[] = {
        {"after a standard point", {F, S, S}, 2, {F, S, S, D, S}},
        {"at slot 1", {F, S, S}, 1, {F, S, S, S}},
        {"after a DISC", {F, S, D, S}, 3, {F, S, D, S, S}},
        {"after MAPPWPT", {F, S, MAPPWPT, S}, 3, {F, S, MAPPWPT, MAPPWPT, S}},
        {"after MAPPHOLD", {F, S, MAPPHOLD, S}, 3, {F, S, MAPPHOLD, MAPPWPT, S}},
        {"after MAPPFIX", {F, S, MAPPFIX, S}, 3, {F, S, MAPPFIX, MAPPWPT, S}},
        {"in front of a DISC", {F, S, S, D}, 3, {F, S, S, S, D}},
    };
    for (const DiscontinuityCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlan();
        LoadDatabases(*manager);
        for (const int32_t kind : c.plan) {
            // The name comes from the count before the append, so it matches the slot: W0 in slot
            // 0, W1 in slot 1.
            Append(Formatted("W%d", manager->GetWayPointCount()).c_str(), kind);
        }
        // The return value is the count after the insertion including an added DISC: 5 for the
        // first case, 4 for the one at slot 1.
        const int32_t count = manager->InsertWayPoint(c.slot, fix);
        EXPECT_EQ(count, static_cast<int32_t>(c.expected.size()));
        EXPECT_EQ(Kinds(), c.expected);
        EXPECT_EQ(NameAt(c.slot), "KONAN");
        EXPECT_EQ(manager->GetWayPoint(c.slot)->GetDataBaseId(), fix);
        EXPECT_EQ(manager->GetWayPoint(c.slot)->GetPhase(), POF_UNKNOWN);
    }
}

// One insertion can shift the rest by two slots: W2 goes from slot 2 to slot 4. Code that holds
// slot numbers across an insertion can't assume a shift of one.
TEST_F(CRouteManagerInsertionsTest, TheFormerWaypointMovesBehindTheNewDiscontinuity)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT});
    manager->InsertWayPoint(2, IdOf("DVR"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"W0", "W1", "DVR", "---", "W2", "W3"}));
    EXPECT_EQ(manager->GetWayPoint(2)->GetDataBaseId(), IdOf("DVR"));
}

// An unknown id is answered with the unchanged count, here 2, and not with the -1 of a bad slot or
// a full list. A caller has to compare counts to notice that nothing was inserted.
TEST_F(CRouteManagerInsertionsTest, AnUnknownDatabaseIdInsertsNothing)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    for (const int32_t id : {-5, 19999, 99999999}) {
        EXPECT_EQ(manager->InsertWayPoint(1, id), 2);
        EXPECT_EQ(manager->InsertWayPoint(1, id, STAR_WAYPOINT), 2);
        EXPECT_EQ(manager->AddWayPoint(2, id), 2);
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"W0", "W1"}));
    // A DISC carries the id -1: an unknown id must not retype it.
    manager->InsertDiscontinuity(2);
    manager->InsertWayPoint(1, -1, STAR_WAYPOINT);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{FIRST_WAYPOINT, STANDARD_WAYPOINT, DISC_WAYPOINT}));
}

TEST_F(CRouteManagerInsertionsTest, TheKindFormRetypesTheInsertedWaypoint)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    // The count of 3 also shows that no DISC was added at slot 1, as in the database insertion
    // without a kind.
    EXPECT_EQ(manager->InsertWayPoint(1, IdOf("BIG"), HOLD_FIX_WAYPOINT), 3);
    EXPECT_EQ(manager->GetWayPoint(1)->GetType(), HOLD_FIX_WAYPOINT);
}

// Slots below the count are overwritten and keep their unique id, and the slot equal to the count
// is appended. Nothing moves and no DISC is added in either case.
TEST_F(CRouteManagerInsertionsTest, AddWayPointOverwritesOrAppendsWithoutAShift)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    const int32_t id = manager->GetSlotUniqueId(1);
    EXPECT_EQ(manager->AddWayPoint(1, IdOf("DET")), 2);
    EXPECT_EQ(NameAt(1), "DET");
    EXPECT_EQ(manager->GetSlotUniqueId(1), id);
    EXPECT_EQ(manager->AddWayPoint(2, IdOf("DVR")), 3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"W0", "DET", "DVR"}));
    // Slot 5 would leave a gap behind the 3 waypoints, so the call does nothing and returns the
    // old count.
    EXPECT_EQ(manager->AddWayPoint(5, IdOf("BIG")), 3);
}

// Slot 0 makes a SID waypoint permanent at once and slot 1 makes it temporary; for a STAR, slot 1
// is still permanent and slot 2 temporary. Each STAR insertion here pushes the temporary SID point
// one slot back, which gives the 4 waypoints at the end. Slot 9 lies beyond the count and gets -1.
TEST_F(CRouteManagerInsertionsTest, ProcedureKindsDependOnTheSlot)
{
    EXPECT_GT(manager->InsertSidWayPoint(Entry(0, 0.0, 0.0)), 0);
    EXPECT_EQ(manager->GetWayPoint(0)->GetType(), SID_WAYPOINT);
    EXPECT_GT(manager->InsertSidWayPoint(Entry(1, 0.0, 0.0)), 0);
    EXPECT_EQ(manager->GetWayPoint(1)->GetType(), TEMP_SID_WAYPOINT);
    EXPECT_GT(manager->InsertStarWayPoint(Entry(1, 0.0, 0.0)), 0);
    EXPECT_EQ(manager->GetWayPoint(1)->GetType(), STAR_WAYPOINT);
    EXPECT_EQ(manager->GetWayPoint(1)->GetPhase(), POF_APPROACH);
    // The entry's speed is zero, so this target speed is supplied by the insertion and not by the
    // caller.
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(1)->GetTgtIASSpd(), 120.894723845584);
    EXPECT_GT(manager->InsertStarWayPoint(Entry(2, 0.0, 0.0)), 0);
    EXPECT_EQ(manager->GetWayPoint(2)->GetType(), TEMP_STAR_WAYPOINT);
    EXPECT_EQ(manager->InsertSidWayPoint(Entry(9, 0.0, 0.0)), -1);
    EXPECT_EQ(manager->GetWayPointCount(), 4);
}

// A departure's waypoints are flown in the climb, whether they were made SID waypoints at once or
// kept as temporary ones until INSERT: a temporary one kept the take-off phase of its making, and
// the climb along it up to FL245 was burnt at the take-off flow.
TEST_F(CRouteManagerInsertionsTest, AnInsertedTemporaryDepartureIsFlownInTheClimb)
{
    ASSERT_GT(manager->InsertSidWayPoint(Entry(0, 0.0, 0.0)), 0);
    ASSERT_GT(manager->InsertSidWayPoint(Entry(1, 0.0, 0.0)), 0);
    ASSERT_EQ(manager->GetWayPoint(0)->GetPhase(), POF_CLIMB);
    // This test runs no pass of its own, so the waypoint's stored slot number has to be written by
    // hand before the conversion.
    manager->GetWayPoint(1)->SetSlot(1);  // as the route's pass numbers it
    manager->InsertTempSid();
    ASSERT_EQ(manager->GetWayPoint(1)->GetType(), SID_WAYPOINT);
    EXPECT_EQ(manager->GetWayPoint(1)->GetPhase(), POF_CLIMB);
}

// A speed of 10 is still ignored and 10.5 is taken, which turns the constraint into SPD_ONLY. An
// altitude of 1000 becomes the target in a SID waypoint and its predicted altitude too, while a
// STAR waypoint keeps a predicted altitude of zero.
TEST_F(CRouteManagerInsertionsTest, EntrySpeedAndAltitudeRules)
{
    manager->InsertSidWayPoint(Entry(0, 10.0, 0.0));
    CWayPoint* still = manager->GetWayPoint(0);
    EXPECT_EQ(still->GetTgtVtasRaw(), 0.0);
    EXPECT_EQ(still->GetAltConstraint(), NO_CSTR);
    EXPECT_EQ(still->GetTgtAlt(), 0.0);
    EXPECT_EQ(still->GetPredAlt(), 0.0);

    manager->InsertSidWayPoint(Entry(1, 10.5, 1000.0));
    CWayPoint* sid = manager->GetWayPoint(1);
    EXPECT_EQ(sid->GetAltConstraint(), SPD_ONLY);
    // The stored speed is higher than the 10.5 entered, so it is converted on the way in and must
    // not be compared with the entry for equality.
    EXPECT_GT(sid->GetTgtVtasRaw(), 10.5);
    EXPECT_EQ(sid->GetTgtAlt(), 1000.0);
    EXPECT_EQ(sid->GetFlightLevelAlt(), 1000.0);
    EXPECT_EQ(sid->GetPredAlt(), 1000.0);

    manager->InsertStarWayPoint(Entry(2, 100.0, 2000.0));
    CWayPoint* star = manager->GetWayPoint(2);
    EXPECT_EQ(star->GetAltConstraint(), SPD_ONLY);
    EXPECT_EQ(star->GetTgtAlt(), 2000.0);
    EXPECT_EQ(star->GetPredAlt(), 0.0);
}

TEST_F(CRouteManagerInsertionsTest, MarkersAndTemporaryPoints)
{
    // The end of route marker takes its position from this block, so the block has to be set
    // before InsertEndOfRoute.
    manager->SetPositionBlock(true, "LFPG", 49.0097, 2.5479, 119.0);
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    EXPECT_EQ(manager->InsertEndOfRoute(2), 3);
    CWayPoint* end = manager->GetWayPoint(2);
    EXPECT_EQ(end->GetType(), END_OF_ROUTE_WAYPOINT);
    EXPECT_EQ(end->GetLat(), 49.0097);
    EXPECT_EQ(end->GetLong(), 2.5479);
    // With true the call returns the unique id of the new DISC; with false, as further down, it
    // returns the count. The count runs from 2 to 3 with the end marker, 4 and 5 with the two
    // DISCs, and 6 with the temporary point.
    const int32_t disc = manager->CreateDiscontinuity(1, true);
    EXPECT_EQ(manager->GetSlotUniqueId(1), disc);
    CWayPoint* d = manager->GetWayPoint(1);
    EXPECT_STREQ(d->GetName(), "---");
    EXPECT_EQ(d->GetLat(), 88.0);
    EXPECT_EQ(d->GetDataBaseId(), -1);
    EXPECT_EQ(manager->CreateDiscontinuity(1, false), 5);

    EXPECT_EQ(manager->InsertTempWayPoint(2, Named("TMP01")), 6);
    CWayPoint* temp = manager->GetWayPoint(2);
    EXPECT_EQ(temp->GetType(), TEMPORAY_WAYPOINT);
    EXPECT_EQ(temp->GetPhase(), POF_CRUISE);
    EXPECT_EQ(temp->GetDataBaseId(), 130000);
    EXPECT_EQ(temp->GetTgtAlt(), 1.0);
    EXPECT_EQ(temp->GetSlot(), 2);
    EXPECT_STREQ(temp->Record().airway, "LBL");

    // This returns a unique id and not a count, hence the lookup through AcquireWayPoint.
    const int32_t computed = manager->InsertComputedWayPoint(3, Named("CMP01"));
    CWayPoint* c = manager->AcquireWayPoint(computed);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetType(), COMPUTED_WAYPOINT);
    EXPECT_EQ(c->GetTgtAlt(), 3000.0);
    EXPECT_EQ(c->GetTgtIASSpd(), 140.0);
    EXPECT_EQ(manager->GetRouteChangeDelay(), 100);
}

TEST_F(CRouteManagerInsertionsTest, CopyRestoreAndThisWayPoint)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    // The source is made by a second manager and owned by the test, so the copy has to be an
    // object of its own in the plan.
    CRouteManager other;
    waypoint r = Record("SRC", HOLD_WAYPOINT, 51.6, 0.4);
    r.pof = POF_DESCENT;
    std::unique_ptr<CWayPoint> source(other.CreateNewWayPoint(r));
    source->SetTgtAlt(2500.0);
    // A null source is refused with -1 and leaves the plan as it was; the kinds compared below
    // would show an extra point.
    EXPECT_EQ(manager->CopyWayPoint(nullptr, 1), -1);
    const int32_t id = manager->CopyWayPoint(source.get(), 1);
    CWayPoint* copy = manager->AcquireWayPoint(id);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source.get());
    EXPECT_STREQ(copy->GetName(), "SRC");
    EXPECT_EQ(copy->GetType(), HOLD_WAYPOINT);
    EXPECT_EQ(copy->GetPhase(), POF_DESCENT);
    EXPECT_EQ(copy->GetTgtAlt(), 2500.0);

    waypoint plain = Record("THIS", STANDARD_WAYPOINT, 51.3, 0.9);
    // The copy went into slot 1 without a DISC. This standard point lands between a standard one
    // and the END, so it brings a DISC: 4 waypoints become 6.
    manager->InsertThisWayPoint(plain, 3);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{FIRST_WAYPOINT, HOLD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT,
                                             DISC_WAYPOINT, END_WAYPOINT}));

    const int32_t restored = manager->InsertRestoredWayPoint(1, "1| |KONAN|51.3308|2.0|6|5|3|1000|0|20007");
    CWayPoint* back = manager->AcquireWayPoint(restored);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->GetName(), "KONAN");
    EXPECT_EQ(back->GetLat(), 51.3308);
    EXPECT_EQ(back->GetPhase(), POF_CRUISE);
    // A null record still inserts a waypoint, named DUMMY, and returns its id, so a valid id
    // doesn't prove that the text was read.
    const int32_t placeholder = manager->InsertRestoredWayPoint(1, nullptr);
    EXPECT_STREQ(manager->AcquireWayPoint(placeholder)->GetName(), "DUMMY");
}

// A SID waypoint "at or above 1500 ft" whose target the climb raised to the cruise level: the copy
// (the SEC plan's) keeps the constraint at 1500 ft and the target at the cruise level, for each
// constraint kind and phase (the copy once took the target as the constraint: "at or above FL290").
TEST_F(CRouteManagerInsertionsTest, ACopyKeepsTheConstraintAltitudeApartFromTheTarget)
{
    struct Case {
        wpt_alt_constraint Code;
        waypoint_pof Phase;
        double Constraint;
        double Target;
    };
    // Altitudes are in metres: 457.2 is 1500 ft and 8839.2 is 29000 ft. Three rows hold a target
    // different from the constraint, so a copy that mixes them up fails; the AT_ALT row has them
    // equal.
    const Case cases[] = {{ABOVE_ALT, POF_CLIMB, 457.2, 8839.2},
                          {BELOW_ALT, POF_DESCENT, 6096.0, 2194.6},
                          {AT_ALT, POF_APPROACH, 769.6, 769.6},
                          {SPD_BELOW_ALT, POF_DESCENT, 3048.0, 2500.0}};
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    CRouteManager other;
    for (const Case& c : cases) {
        waypoint r = Record("SRC", STANDARD_WAYPOINT, 51.6, 0.4);
        r.pof = c.Phase;
        std::unique_ptr<CWayPoint> source(other.CreateNewWayPoint(r));
        // The order matters: this call sets the constraint with its altitude, and the next one
        // moves the target away from it.
        source->SetTgtAlt(c.Constraint, c.Code);
        source->SetTgtAltByConstraint(c.Target);
        // Read back from the source, so the copy is compared with what the source really holds,
        // whatever the setter made of the value in the table.
        const double target = source->GetTgtAlt();
        CWayPoint* copy = manager->AcquireWayPoint(manager->CopyWayPoint(source.get(), 1));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetAltConstraint(), c.Code);
        EXPECT_DOUBLE_EQ(copy->GetConstraintAlt(), c.Constraint) << c.Code;
        EXPECT_DOUBLE_EQ(copy->GetTgtAlt(), target) << c.Code;
        EXPECT_EQ(copy->GetPhase(), c.Phase);
    }
}

// On an empty plan the FROM waypoint creates slot 0 and the count becomes 1. With slot 0 in use it
// is replaced in place under a new id, and the count stays the same.
TEST_F(CRouteManagerInsertionsTest, TheFromWaypointReplacesSlotZeroAndCountsOnlyANewSlot)
{
    manager->GetPresentPositionWayPoint()->SetLat(51.2);
    manager->GetPresentPositionWayPoint()->SetLong(0.2);
    EXPECT_GT(manager->InsertFromWayPoint(), 0);
    EXPECT_EQ(manager->GetWayPointCount(), 1);
    EXPECT_EQ(NameAt(0), "PPOS");

    // BuildPlan appends behind the PPOS already in slot 0, so its points are called W1 and W2 and
    // the next insertion finds a slot 0 to replace.
    BuildPlan({STANDARD_WAYPOINT, STANDARD_WAYPOINT});
    const int32_t id = manager->InsertFromWayPoint();
    EXPECT_EQ(manager->GetWayPointCount(), 3);
    EXPECT_EQ(manager->GetSlotUniqueId(0), id);
    EXPECT_EQ(Names(), (std::vector<std::string>{"PPOS", "W1", "W2"}));
    EXPECT_EQ(manager->GetWayPoint(0)->GetLat(), 51.2);
    EXPECT_TRUE(manager->IsPlanConsistent());
}

// With 249 waypoints each insertion must be refused before it changes the plan or takes a unique
// id. Ids are checked last: after one deletion the new waypoint must get exactly the id following
// the last one of the fill, so one id lost to a refused call would fail the test.
TEST_F(CRouteManagerInsertionsTest, AFullListRefusesEveryInsertionAndUsesNoId)
{
    FillPlan();
    ASSERT_EQ(manager->GetWayPointCount(), 249);
    const std::vector<std::string> before = Names();
    const int32_t last = manager->GetSlotUniqueId(248);
    waypoint r = Record("R", STANDARD_WAYPOINT);
    CWayPoint* source = manager->GetWayPoint(3);
    CRouteManager::PseudoPointEntry pseudo{5, 51.0, 1.0, 1000.0, 0.0, 200.0};
    CRouteManager::PlaceBearingEntry place{5, "PBD01", 90.0, 1000.0, 51.0, 1.0, 0};
    PbdEntry pd{0, 0.0, 1000.0, "FILL"};
    EXPECT_EQ(manager->InsertWayPoint(r, 5), -1);
    EXPECT_EQ(manager->InsertWayPoint(5, IdOf("DVR")), -1);
    EXPECT_EQ(manager->InsertWayPoint(5, IdOf("DVR"), STAR_WAYPOINT), -1);
    EXPECT_EQ(manager->AddWayPoint(249, IdOf("DVR")), -1);
    EXPECT_EQ(manager->InsertSidWayPoint(Entry(5, 0.0, 0.0)), -1);
    EXPECT_EQ(manager->InsertStarWayPoint(Entry(5, 0.0, 0.0)), -1);
    EXPECT_EQ(manager->CreateDiscontinuity(5, true), -1);
    EXPECT_EQ(manager->InsertEndOfRoute(5), -1);
    EXPECT_EQ(manager->InsertTempWayPoint(5, Named("T")), -1);
    EXPECT_EQ(manager->InsertComputedWayPoint(5, Named("C")), -1);
    EXPECT_EQ(manager->CopyWayPoint(source, 5), -1);
    EXPECT_EQ(manager->InsertThisWayPoint(r, 5), -1);
    EXPECT_EQ(manager->InsertRestoredWayPoint(5, ""), -1);
    EXPECT_EQ(manager->InsertPesudoWaypint("S/C", STEP_CLIMB_WAYPOINT, pseudo), -1);
    EXPECT_EQ(manager->InsertILSDecelWaypint(Named("D"), 5), -1);
    // The place and distance forms report a refusal with false, not with -1.
    EXPECT_FALSE(manager->InsertPdWayPointById(5, "PBD01", IdOf("DVR"), 90.0, 1000.0, false));
    EXPECT_FALSE(manager->InsertPdWayPointFromEntry(place));
    EXPECT_FALSE(manager->InsertPdWaypint(5, "PD01", pd, false));
    // The results of these four calls are not looked at; the unchanged count and names below show
    // that they did nothing.
    manager->InsertDiscontinuity(5);
    manager->InsertTopOfDescent(pseudo);
    manager->AddOriginWayPoint("EGLL");
    manager->AddDestinationAirport("LFPG");
    EXPECT_EQ(manager->GetWayPointCount(), 249);
    EXPECT_EQ(Names(), before);
    EXPECT_TRUE(manager->IsPlanConsistent());
    // The next waypoint takes the id after the last one of the fill.
    manager->DeleteWayPoint(248);
    EXPECT_EQ(manager->CreateDiscontinuity(248, true), last + 1);
}

// The edit receives the manager as an argument because each run works on a new one, so a manager
// captured in the table would be out of date.
struct FlagCase {
    const char* name;
    std::function<void(CRouteManager&)> edit;
    int effect;  // 1 sets the flag, 0 leaves it alone, -1 clears it
};

TEST_F(CRouteManagerInsertionsTest, RouteChangeFlagPerOperation)
{
    CRouteManager::PseudoPointEntry pseudo{2, 51.0, 1.0, 1000.0, 0.0, 200.0};
    // The deletions of the top of climb and top of descent clear the flag even though the plan
    // under test has no such point, and InsertTemporaryFlightPlan sets it without any temporary
    // waypoint to insert. The flag follows the operation called, not whether the plan changed.
    const FlagCase cases[] = {
        {"InsertWayPoint record", [](CRouteManager& m) { waypoint r = Record("R", STANDARD_WAYPOINT); m.InsertWayPoint(r, 1); }, 1},
        {"InsertWayPoint database", [](CRouteManager& m) { m.InsertWayPoint(1, IdOf("DVR")); }, 1},
        {"InsertSidWayPoint", [](CRouteManager& m) { m.InsertSidWayPoint(Entry(1, 0.0, 0.0)); }, 1},
        {"InsertStarWayPoint", [](CRouteManager& m) { m.InsertStarWayPoint(Entry(1, 0.0, 0.0)); }, 1},
        {"InsertComputedWayPoint", [](CRouteManager& m) { m.InsertComputedWayPoint(1, Named("C")); }, 1},
        {"InsertFromWayPoint", [](CRouteManager& m) { m.InsertFromWayPoint(); }, 1},
        {"DeleteWayPoint", [](CRouteManager& m) { m.DeleteWayPoint(1); }, 1},
        {"DeleteThisWayPoint", [](CRouteManager& m) { m.DeleteThisWayPoint(m.GetSlotUniqueId(1)); }, 1},
        {"InsertTemporaryFlightPlan", [](CRouteManager& m) { m.InsertTemporaryFlightPlan(); }, 1},
        {"AddOriginWayPoint", [](CRouteManager& m) { m.AddOriginWayPoint("EGLL"); }, 1},
        {"CreateDiscontinuity", [](CRouteManager& m) { m.CreateDiscontinuity(1, true); }, 0},
        {"InsertDiscontinuity", [](CRouteManager& m) { m.InsertDiscontinuity(1); }, 0},
        {"InsertEndOfRoute", [](CRouteManager& m) { m.InsertEndOfRoute(3); }, 0},
        {"InsertTempWayPoint", [](CRouteManager& m) { m.InsertTempWayPoint(1, Named("T")); }, 0},
        {"ClearFlightPlan", [](CRouteManager& m) { m.ClearFlightPlan(); }, 0},
        {"cut reaching the end", [](CRouteManager& m) { m.CutBetween(3, 1); }, 0},
        {"DeleteTopOfClimb", [](CRouteManager& m) { m.DeleteTopOfClimb(); }, -1},
        {"DeleteTopOfDescent", [](CRouteManager& m) { m.DeleteTopOfDescent(); }, -1},
        {"InsertPesudoWaypint", [pseudo](CRouteManager& m) { m.InsertPesudoWaypint("S/C", STEP_CLIMB_WAYPOINT, pseudo); }, -1},
        {"InsertTopOfDescent", [pseudo](CRouteManager& m) { m.InsertTopOfDescent(pseudo); }, -1},
        {"InsertILSDecelWaypint", [](CRouteManager& m) { m.InsertILSDecelWaypint(Named("D"), 2); }, -1},
    };
    for (const FlagCase& c : cases) {
        // Both starting states are needed: from clear alone, an edit that leaves the flag would
        // look the same as one that clears it, and from set alone the same as one that sets it.
        for (const bool start : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (start ? " from set" : " from clear"));
            NewPlan();
            LoadDatabases(*manager);
            BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT});
            // Set after the plan is built, so that nothing done while building can alter the
            // starting state.
            manager->SetRouteChange("test", start);
            c.edit(*manager);
            // Effect 0 expects the starting state back, 1 expects true and -1 expects false,
            // whatever the start.
            const bool expected = c.effect == 0 ? start : c.effect > 0;
            EXPECT_EQ(manager->IsRouteChangeFlagged(), expected);
        }
    }
}

// With 2 waypoints, slot 2 is the last one accepted and means an append, which gives 3 without a
// DISC. Slot 5 and slot -1 return -1.
TEST_F(CRouteManagerInsertionsTest, AnInsertionBeyondTheCountIsRefused)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    waypoint r = Record("R", STANDARD_WAYPOINT);
    EXPECT_EQ(manager->InsertWayPoint(r, 5), -1);
    EXPECT_EQ(manager->InsertWayPoint(r, -1), -1);
    EXPECT_EQ(manager->InsertWayPoint(r, 2), 3);
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CRouteManagerInsertionsTest, RecalculateRouteMeasuresEveryLeg)
{
    BuildRoute({kHeathrow, kBiggin, kDetling, kDover});
    // The stored distance is wiped first, so a value above 50 km can only come from the
    // recalculation.
    manager->GetWayPoint(3)->SetDistFromPrev(0.0);
    // The capture has to exist before the recalculation, whose log line is checked below. The 4 in
    // that line is the number of waypoints, not the last slot, which is 3.
    LogCapture log;
    manager->RecalculateRoute();
    EXPECT_GT(manager->GetWayPoint(3)->GetDistFromPrev(), 50000.0);
    EXPECT_NE(log.Text().find("WaypointIndex now at 4\n"), std::string::npos);
}

} // namespace
