// The HOLD page over a five-waypoint plan north along 1E: the computed temporary hold inserted on
// entry with ERASE and INSERT, the DATABASE hold edited in place, the PPOS hold at the FROM
// waypoint, the entries of L1 to L3 with their limits, the last exit line and the dashes without a
// hold waypoint.
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/fplan/CHoldPage.h"
#include "fmgs/route/CWayPoint.h"
#include "support/McduPageStepper.h"

#include <cmath>

namespace {

class CHoldPageTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        for (const char* name : {"W0", "W1", "W2", "W3"}) {
            AddLeg(name);
        }
        AddLeg("EGLL", END_WAYPOINT);
        record->LateralRevisionSlot = 2;
    }
    void Start(bool secondary = false)
    {
        ASSERT_NO_FATAL_FAILURE(InitialisePage(hold, secondary));
        stepper.SetId(secondary ? 89 : 67);
        stepper.ComeFrom(35);
        stepper.Step();
    }
    // A waypoint with its leg from the one before (the hold's deceleration point is placed on it).
    CWayPoint* AddLeg(const char* ident, int32_t kind = STANDARD_WAYPOINT)
    {
        CWayPoint* point = Add(ident, kind);
        point->SetDistFromPrev(10.0 * CMcduBasePage::kNmToMetres);
        return point;
    }
    // Ident and kind of every slot.
    std::string Kinds()
    {
        std::string kinds;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            kinds += NameAt(slot) + ":" + std::to_string(manager->GetWayPoint(slot)->GetType()) + " ";
        }
        return kinds;
    }
    CWayPoint* Hold() { return const_cast<CWayPoint*>(hold.GetHoldWayPoint()); }
    std::string Message() { return PendingText().empty() ? ShownMessage() : PendingText(); }

    CHoldPage hold;
    McduPageStepper<CHoldPage> stepper{hold, *record, 0, 67};
};

TEST_F(CHoldPageTest, ComputedHoldIsInsertedOnEntryAndErasedOrInserted)
{
    Start();
    ASSERT_TRUE(hold.IsValid());
    EXPECT_TRUE(hold.IsTemporaryHold());
    // The deceleration point and the hold in front of W2.
    EXPECT_EQ(Kinds(), "W0:6 W1:6 W2:20 HOLD:18 W2:6 W3:6 EGLL:5 ");
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Title.Text(1, 16), "COMPUTED HOLD AT");
    EXPECT_EQ(screen.Title.ColourAt(1), McduColourCode::White);
    EXPECT_EQ(screen.Title.ColourAt(18), McduColourCode::Green);
    EXPECT_EQ(LabelText(0, 0, 7), "INB CRS");
    EXPECT_EQ(LabelText(1, 0, 4), "TURN");
    EXPECT_EQ(LabelText(2, 0, 9), "TIME/DIST");
    EXPECT_EQ(DataText(3, 0, 24), "       LAST  EXIT       ");
    EXPECT_EQ(DataText(5, 0, 24), "<-ERASE          INSERT*");
    EXPECT_EQ(screen.Data[5].ColourAt(0), McduColourCode::Amber);
    ASSERT_NE(Hold(), nullptr);
    EXPECT_EQ(Trimmed(DataText(1, 0, 2)), Hold()->GetHoldTurnText());
    EXPECT_EQ(screen.Data[0].ColourAt(0), McduColourCode::Cyan);
    // A second cycle on the page does not insert again.
    stepper.Idle(2);
    EXPECT_EQ(manager->GetWayPointCount(), 7);

    EXPECT_EQ(stepper.Press(6), 26u);
    EXPECT_EQ(Kinds(), "W0:6 W1:6 W2:6 W3:6 EGLL:5 ");

    // Back on the page: a new temporary hold, made part of the plan with R6.
    stepper.ComeFrom(26);
    stepper.Step();
    EXPECT_EQ(manager->GetWayPointCount(), 7);
    EXPECT_EQ(stepper.Press(12), 26u);
    EXPECT_EQ(NameAt(3), "HOLD");
    EXPECT_NE(manager->GetWayPoint(3)->GetType(), TEMP_HOLD_WAYPOINT);
}

TEST_F(CHoldPageTest, TimeCourseAndTurnEntriesKeepTheirLimits)
{
    Start();
    ASSERT_NE(Hold(), nullptr);
    struct TimeCase {
        const char* text;
        double seconds;  // the hold time after the entry
        const char* message;
    };
    const double before = Hold()->GetHoldTime();
    for (const TimeCase& c : {TimeCase{"0.4", before, "TOO SHORT A HOLD"}, TimeCase{"0.5", 30.0, ""},
                              TimeCase{"10.1", 30.0, "TOO LONG A HOLD"}, TimeCase{"10", 600.0, ""}}) {
        record->TypeOneRequests[0] = TypeOneRequestBlock{};
        record->MessageRecord[0] = FmgsMessageRecord{};
        stepper.Press(3, c.text);
        EXPECT_DOUBLE_EQ(Hold()->GetHoldTime(), c.seconds) << c.text;
        EXPECT_EQ(Message(), c.message) << c.text;
    }
    stepper.Step();
    // The leg length in NM starts at column 5, over the slash of a two-digit time.
    EXPECT_EQ(DataText(2, 1, 4), "10.0");
    ClearHelp();
    stepper.Press(3, "1X");
    EXPECT_EQ(HelpText(), "Expected an decimal Entry, eg 123.4 or 1.23 or 5.0 or 2.323");
    EXPECT_DOUBLE_EQ(Hold()->GetHoldTime(), 600.0);

    // Course: magnetic on the screen, true in the hold.
    CTerrain terrain;
    const double variation = terrain.GetMagVar(Hold()->GetLat(), Hold()->GetLong());
    stepper.Press(1, "090");
    EXPECT_EQ(Hold()->GetHoldInboundCourse(), static_cast<int32_t>(90.0 + variation + 0.5));
    EXPECT_EQ(TakeMessage(), "");
    Hold()->SetMagVar(variation);
    stepper.Step();
    const double shown = std::fmod(Hold()->GetHoldInboundCourse() - variation + 360.0, 360.0);
    EXPECT_EQ(Trimmed(DataText(0, 0, 4)), std::to_string(static_cast<int32_t>(shown + 0.5)));
    EXPECT_LE(std::abs(shown - 90.0), 0.5);
    stepper.Press(1, "360");
    EXPECT_EQ(TakeMessage(), "");
    for (const char* refused : {"361", "-1", "9A"}) {
        stepper.Press(1, refused);
        EXPECT_EQ(TakeMessage(), "FORMAT ERROR") << refused;
    }

    // Turn: L or R, one character.
    stepper.Press(2, "L");
    EXPECT_EQ(Hold()->GetHoldTurn(), 1);
    stepper.Press(2, "R");
    EXPECT_NE(Hold()->GetHoldTurn(), 1);
    for (const char* refused : {"X", "LL", ""}) {
        stepper.Press(2, refused);
        EXPECT_EQ(TakeMessage(), "FORMAT ERROR") << refused;
    }
    // A modified hold offers REVERT TO; R2 restores the computed values.
    stepper.Step();
    EXPECT_EQ(LabelText(1, 15, 9), "REVERT TO");
    EXPECT_EQ(DataText(1, 15, 9), "COMPUTED}");
    stepper.Press(8);
    EXPECT_FALSE(Hold()->IsHoldModified());
    stepper.Step();
    EXPECT_EQ(Trimmed(LabelText(1, 15, 9)), "");
}

// A position where the world table gives the variation wanted, to 1e-6 degree: the first sign
// change of (variation - wanted) between two whole-degree longitudes of a parallel, then halved.
bool FindVariation(double wanted, double& lat, double& lon)
{
    CTerrain terrain;
    for (lat = -50.0; lat <= 50.0; lat += 1.0) {
        for (double west = -180.0; west < 179.0; west += 1.0) {
            double east = west + 1.0;
            const double a = terrain.GetMagVar(lat, west) - wanted;
            const double b = terrain.GetMagVar(lat, east) - wanted;
            if (a * b > 0.0 || std::abs(a - b) > 5.0) {
                continue;
            }
            double low = west;
            for (int step = 0; step < 60; ++step) {
                lon = 0.5 * (low + east);
                if ((terrain.GetMagVar(lat, lon) - wanted) * a > 0.0) {
                    low = lon;
                } else {
                    east = lon;
                }
            }
            if (std::abs(terrain.GetMagVar(lat, lon) - wanted) < 1e-6) {
                return true;
            }
        }
    }
    return false;
}

// The true course of an entry is brought into 0..359 across north, both ways and at the rounding
// edge, before the hold takes it.
TEST_F(CHoldPageTest, InboundCourseIsWrappedAcrossNorth)
{
    Start();
    ASSERT_NE(Hold(), nullptr);
    struct CourseCase {
        const char* magnetic;
        double variation;
        int32_t trueCourse;
    };
    for (const CourseCase& c : {CourseCase{"358", 5.0, 3}, CourseCase{"001", -3.0, 358},
                                CourseCase{"090", 0.0, 90}, CourseCase{"359", 0.6, 0},
                                CourseCase{"360", 0.0, 0}, CourseCase{"000", -0.6, 359}}) {
        double lat = 0.0;
        double lon = 0.0;
        ASSERT_TRUE(FindVariation(c.variation, lat, lon)) << c.variation;
        Hold()->SetLat(lat);
        Hold()->SetLong(lon);
        stepper.Press(1, c.magnetic);
        EXPECT_EQ(TakeMessage(), "") << c.magnetic;
        EXPECT_EQ(Hold()->GetHoldInboundCourse(), c.trueCourse) << c.magnetic << " with " << c.variation;
    }
}

TEST_F(CHoldPageTest, DatabaseHoldIsEditedInPlaceAndErasePromptOnlyReturns)
{
    manager->ClearFlightPlan();
    AddLeg("W0");
    AddLeg("W1");
    CWayPoint* database = AddLeg("HLD", DATABASE_HOLD_WYPT);
    database->SetHoldDescription(180.0, 60.0, 120.0, database->GetLat(), database->GetLong(), "HLD");
    AddLeg("EGLL", END_WAYPOINT);
    Start();
    EXPECT_FALSE(hold.IsTemporaryHold());
    EXPECT_EQ(manager->GetWayPointCount(), 4);
    EXPECT_EQ(Screen().Title.Text(1, 16), "DATABASE HOLD AT");
    EXPECT_EQ(hold.GetHoldWayPoint(), database);
    EXPECT_EQ(Trimmed(DataText(5, 0, 24)), "<RETURN");
    EXPECT_EQ(stepper.Press(6), 26u);
    EXPECT_EQ(manager->GetWayPointCount(), 4);
}

TEST_F(CHoldPageTest, FromWaypointGetsAPposHoldPointAhead)
{
    record->LateralRevisionSlot = 0;
    record->HostInputs.AircraftLatitude = 51.0;
    record->HostInputs.AircraftLongitude = 1.0;
    record->HostInputs.AircraftTrack = -90.0f;  // west, 270 once brought into 0..360
    record->HostInputs.AircraftAltitude = 3000.0f;
    record->AircraftTas = 120.0f;
    Start();
    ASSERT_TRUE(hold.IsValid());
    EXPECT_EQ(record->LateralRevisionSlot, 1);
    // PPOS in slot 1, then the computed hold in front of it pushes it on to slot 3.
    EXPECT_EQ(Kinds(), "W0:6 PPOS:20 HOLD:18 PPOS:41 W1:6 W2:6 W3:6 EGLL:5 ");
    waypoint ppos{};
    ASSERT_TRUE(manager->GetWayPointData(3, ppos));
    const GeoPoint aircraft{1.0, 51.0};
    const GeoPoint point{ppos.lon, ppos.lat};
    // The geodesy takes a nautical mile as a minute of arc: within 0.5 % of the great-circle distance.
    EXPECT_NEAR(GreatCircleDistance(aircraft, point), CHoldPage::kPposHoldDistance, 75.0);
    EXPECT_LT(ppos.lon, 1.0);
    EXPECT_NEAR(ppos.lat, 51.0, 0.01);
    EXPECT_EQ(ppos.database_id, 999999);
    EXPECT_EQ(std::string(ppos.airway, 4), "HOLD");
    EXPECT_EQ(ppos.pof, 6);
    EXPECT_DOUBLE_EQ(ppos.tgt_alt, 3000.0);
    // The record's own course stands for the track with source code 5.
    manager->ClearFlightPlan();
    AddLeg("W0");
    AddLeg("W1");
    record->LateralRevisionSlot = 0;
    record->HostInputs.SecCheckMode = 5;
    record->AircraftCourse = 0.0;
    stepper.ComeFrom(26);
    stepper.Step();
    ASSERT_TRUE(manager->GetWayPointData(3, ppos));
    EXPECT_NEAR(ppos.lon, 1.0, 1e-6);
    EXPECT_GT(ppos.lat, 51.1);
}

TEST_F(CHoldPageTest, LastExitLineAndDashesWithoutAHold)
{
    record->HoldExitTime = 10 * 3600 + 25 * 60;
    record->HoldExitFuel = 1000.0;
    Start();
    EXPECT_EQ(DataText(4, 7, 10), "----  ----");
    record->HoldExitFuel = 5200.0;
    stepper.Step();
    EXPECT_EQ(DataText(4, 7, 9), "10:25 5.2");

    // A deceleration point without an associated hold: the page draws its dashes.
    manager->ClearFlightPlan();
    AddLeg("W0");
    AddLeg("W1");
    AddLeg("DEC", DECCEL_WAYPOINT);
    AddLeg("EGLL", END_WAYPOINT);
    record->LateralRevisionSlot = 2;
    stepper.ComeFrom(26);
    stepper.Step();
    EXPECT_EQ(hold.GetHoldWayPoint(), nullptr);
    EXPECT_EQ(DataText(0, 0, 3), "---");
    EXPECT_EQ(DataText(1, 0, 1), "R");
    EXPECT_EQ(DataText(2, 5, 7), "---/---");
    EXPECT_EQ(DataText(4, 7, 10), "----  ----");
    EXPECT_EQ(Trimmed(Screen().Title.Text(18, 6)), "DEC");
    // No record in the revised slot: nothing drawn, the page stays.
    record->LateralRevisionSlot = 40;
    stepper.ComeFrom(26);
    EXPECT_EQ(stepper.Step(), 67u);
    EXPECT_FALSE(hold.IsValid());
}

TEST_F(CHoldPageTest, SecondaryPlanHoldIsPermanentAtOnce)
{
    Start(true);
    EXPECT_FALSE(hold.IsTemporaryHold());
    EXPECT_EQ(manager->GetWayPointCount(), 7);
    EXPECT_EQ(Trimmed(DataText(5, 0, 24)), "<RETURN");
    EXPECT_EQ(stepper.Press(6), 78u);
    EXPECT_EQ(manager->GetWayPointCount(), 7);
}

} // namespace
