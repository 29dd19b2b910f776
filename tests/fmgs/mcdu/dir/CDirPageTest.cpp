// The DIR TO page over a five-waypoint plan north along 1E (W0 51.0N .. W4 51.8N), the aircraft
// at 50.4N 0E on track 045: the scroll, the choice of a flight-plan or database waypoint, the four
// direct-to forms and the position check.
#include "fmgs/mcdu/McduPlanKit.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "fmgs/mcdu/dir/CDirPage.h"

namespace {

constexpr int32_t kDir = CDirPage::kOwnId;

class CDirPageTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        LoadDuplicateNavData();
        for (const char* name : {"W0", "W1", "W2", "W3", "W4"}) {
            Add(name);
        }
        Place(50.4, 0.0, 45.0);
        ASSERT_TRUE(dir.Initialise(shared.Get(), InitRecord(0))) << dir.GetErrorText();
        CMcduBasePage::SetPreviousPageId(26);
    }
    void Place(double latitude, double longitude, float track)
    {
        record->HostInputs.AircraftLatitude = latitude;
        record->HostInputs.AircraftLongitude = longitude;
        record->HostInputs.Irs[1].NavValid = 1;
        record->HostInputs.Irs[2].TrackValid = 1;
        record->HostInputs.Irs[2].TrueTrack = track;
    }
    // One cycle of the page as the page manager runs it.
    int32_t Cycle(int32_t key, const char* text = "")
    {
        const int32_t next = dir.Update(key, text, kDir);
        CMcduBasePage::SetPreviousPageId(next);
        return next;
    }
    // The text typed, then the key pressed with it still in the scratchpad.
    int32_t Press(int32_t key, const char* text)
    {
        Cycle(0, text);
        return Cycle(key, text);
    }
    std::string Names()
    {
        std::string names;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            names += NameAt(slot) + (manager->GetWayPoint(slot)->GetType() == DISC_WAYPOINT ? "(D)" : "") + " ";
        }
        return names;
    }
    // The two solutions of the intercept of the radial-in 180 to W2 from the aircraft the offset
    // (degrees) south and west of it lie about the distance (m) apart.
    static void ExpectMismatch(double offset, double metres)
    {
        IntersectionRecord check{};
        check.Position1 = GeoPosition{1.0, 51.4, 0.0};
        check.Course1 = 0.0;
        check.Position2 = GeoPosition{1.0 - offset, 51.4 - offset, 0.0};
        check.Course2 = 45.0;
        ASSERT_TRUE(RadialIntersection(check));
        EXPECT_NEAR(check.Mismatch, metres, 500.0);
    }
    void ExpectComplete(int32_t result)
    {
        EXPECT_EQ(result, CDirPage::kFlightPlanId);
        EXPECT_EQ(record->DirToDone, 1);
        EXPECT_EQ(shared->cockpit.FmgsRouteForNd.NdDirectToUpdate, 1);
    }

    CDirPage dir;
};

TEST_F(CDirPageTest, SlewStaysBetweenTheToWaypointAndTheLastButOne)
{
    EXPECT_EQ(Cycle(0), kDir);
    EXPECT_EQ(Screen().Title.Text(8, 9), "DIRECT TO");
    EXPECT_EQ(Screen().Data[0].Text(0, 4), "[  ]");
    for (int i = 0; i < 6; ++i) {
        Cycle(14);
    }
    EXPECT_EQ(dir.GetScrollIndex(), 3);
    EXPECT_EQ(Screen().Data[1].Text(0, 2), "W3");
    for (int i = 0; i < 6; ++i) {
        Cycle(13);
    }
    EXPECT_EQ(dir.GetScrollIndex(), 1);
    EXPECT_EQ(Screen().Data[1].Text(0, 2), "W1");
}

TEST_F(CDirPageTest, PickedWaypointSetsTheInboundRadial)
{
    Cycle(0);
    Cycle(2);  // row 1: the TO waypoint
    EXPECT_EQ(dir.GetDirState(), CDirPage::kPlanWaypoint);
    EXPECT_EQ(record->RadialIn, 0);
    EXPECT_STREQ(DirToText(*record), "W1");
    Cycle(0);
    EXPECT_EQ(Screen().Data[0].Text(0, 3), "*W1");
    EXPECT_EQ(Screen().Data[0].Text(18, 4), "000*");
    EXPECT_EQ(Screen().Data[1].Text(0, 10), "*ABEAM PTS");

    CMcduBasePage::SetPreviousPageId(26);
    manager->GetWayPoint(3)->SetCourse(0.5);  // 28.6 degrees
    Cycle(0);
    Cycle(5);  // row 4: slot 4
    EXPECT_EQ(record->RadialIn, 28);
    Cycle(0);
    EXPECT_EQ(Screen().Data[0].Text(18, 4), "028*");
}

// The FROM waypoint, here the origin runway with its runway ends, becomes T.P, a plain point.
TEST_F(CDirPageTest, DirectToAFlightPlanWaypointNamesTheFromWaypoint)
{
    waypoint runway = manager->GetWayPoint(0)->Record();
    runway.type = RUNWAY_WAYPOINT;
    for (double& value : runway.tail.RunwayValues) {
        value = 51.0;
    }
    manager->GetWayPoint(0)->SetRunway(false, runway);
    Cycle(0);
    Cycle(4);  // slot 3
    ExpectComplete(Cycle(1));
    EXPECT_EQ(Names(), "T.P W3 W4 ");
    CWayPoint* from = manager->GetWayPoint(0);
    EXPECT_EQ(from->GetType(), STANDARD_WAYPOINT);
    for (const double value : from->Record().tail.RunwayValues) {
        EXPECT_EQ(value, 0.0);
    }
    EXPECT_STREQ(from->Record().airway, "DIRECT");
    EXPECT_NEAR(from->GetLat(), 50.4, 1e-9);
    EXPECT_NEAR(from->GetLongitude(true), 0.0, 1e-9);
}

TEST_F(CDirPageTest, ThreeMatchesChooseAndComplete)
{
    EXPECT_EQ(Press(1, "TWINS"), kDir);
    Cycle(0);
    EXPECT_EQ(Screen().Title.Text(5, 15), "DUPLICATE NAMES");
    // RETURN leaves the choice pending.
    Cycle(6);
    Cycle(0);
    EXPECT_EQ(Screen().Title.Text(5, 15), "DUPLICATE NAMES");
    Cycle(2);
    EXPECT_EQ(dir.GetDirState(), CDirPage::kDatabaseWaypoint);
    Cycle(0);
    EXPECT_EQ(Screen().Data[0].Text(0, 6), "*TWINS");
    ExpectComplete(Cycle(1));
    // The present-position copy keeps its own name.
    EXPECT_EQ(NameAt(0), "PPOS");
    EXPECT_EQ(NameAt(1), "TWINS");
    EXPECT_NEAR(manager->GetWayPoint(1)->GetLat(), 53.0, 1e-9);
}

// An ident typed for a waypoint further along the plan goes direct to the plan's own waypoint:
// the legs before it go and no second copy is put in front.
TEST_F(CDirPageTest, ATypedIdentThePlanHoldsGoesDirectAlongThePlan)
{
    waypoint twins = Record("TWINS", STANDARD_WAYPOINT, 53.0, 1.0);
    twins.alt_constraint = NO_CSTR;
    Add(twins);
    Press(1, "TWINS");
    Cycle(0);
    Cycle(2);  // the TWINS at 53.0N, the plan's
    Cycle(0);
    EXPECT_EQ(Screen().Data[0].Text(0, 6), "*TWINS");
    ExpectComplete(Cycle(1));
    EXPECT_EQ(Names(), "T.P TWINS ");
}

TEST_F(CDirPageTest, NavaidZeroCanBeChosen)
{
    Place(-10.0, 1.0, 45.0);
    Press(1, "DUP");
    Cycle(0);
    Cycle(1);  // the nearest: navaid 0 at 10S
    EXPECT_EQ(dir.GetDirState(), CDirPage::kDatabaseWaypoint);
    EXPECT_STREQ(DirToText(*record), "DUP");
    ExpectComplete(Cycle(1));
    EXPECT_NEAR(manager->GetWayPoint(1)->GetLat(), -10.0, 1e-9);
}

TEST_F(CDirPageTest, UnknownIdentIsNotInDataBase)
{
    Press(1, "QQQQQ");
    EXPECT_EQ(PendingText(), "QQQQQ NOT IN DATA BASE");
    EXPECT_EQ(dir.GetDirState(), CDirPage::kSelecting);
}

// The panel hands the typed text over with the press itself: the search reads that text, never
// the one the cycle before carried.
TEST_F(CDirPageTest, ThePressSearchesTheTextTypedWithIt)
{
    Cycle(0, "");
    Cycle(1, "QQQQQ");
    EXPECT_EQ(PendingText(), "QQQQQ NOT IN DATA BASE");
    Cycle(0, "QQQQQ");
    Cycle(1, "DUP");
    Cycle(0, "DUP");
    EXPECT_EQ(Screen().Title.Text(5, 15), "DUPLICATE NAMES") << "DUP found on its own press";
}

TEST_F(CDirPageTest, RadialInRangeAndName)
{
    Cycle(0);
    Cycle(3);  // slot 2
    Press(7, "360");
    EXPECT_EQ(dir.GetDirState(), CDirPage::kPlanWaypoint);
    EXPECT_EQ(HelpText(), "Radial In course setting should be 0 to 360 degrees");
    ExpectComplete(Press(7, "359"));
    EXPECT_EQ(Names(), "T.P c359 W2 W3 W4 ");
    EXPECT_STREQ(manager->GetWayPoint(1)->Record().airway, "IN-BND");
}

TEST_F(CDirPageTest, RadialOutAlwaysLeavesADiscontinuity)
{
    Cycle(0);
    Cycle(3);
    ExpectComplete(Press(8, "090"));
    EXPECT_EQ(record->RadialOut, 90);
    EXPECT_EQ(NameAt(1), "c090");
    EXPECT_EQ(manager->GetWayPoint(2)->GetType(), DISC_WAYPOINT) << Names();
    EXPECT_STREQ(manager->GetWayPoint(1)->Record().airway, "OUT-BND");
}

// A radial-in 180 to W2 from the aircraft the offset (degrees) south and west of it; the
// discontinuity that follows the intercept, if any.
TEST_F(CDirPageTest, RadialInSolutionsTwelveKilometresApartLeaveADiscontinuity)
{
    Place(51.4 - 4.7, 1.0 - 4.7, 45.0);
    ExpectMismatch(4.7, 12000.0);
    Cycle(0);
    Cycle(3);
    ExpectComplete(Press(7, "180"));
    EXPECT_EQ(NameAt(1), "c180");
    EXPECT_EQ(manager->GetWayPoint(2)->GetType(), DISC_WAYPOINT) << Names();
}

TEST_F(CDirPageTest, RadialInSolutionsEightKilometresApartLeaveNone)
{
    Place(51.4 - 3.8, 1.0 - 3.8, 45.0);
    ExpectMismatch(3.8, 8000.0);
    Cycle(0);
    Cycle(3);
    ExpectComplete(Press(7, "180"));
    EXPECT_EQ(Names(), "T.P c180 W2 W3 W4 ");
}

TEST_F(CDirPageTest, NoInterceptStaysOnTheOptions)
{
    Place(50.4, 0.0, 150.0);
    Cycle(0);
    Cycle(3);
    EXPECT_EQ(Press(7, "180"), kDir);
    EXPECT_EQ(dir.GetDirState(), CDirPage::kPlanWaypoint);
    EXPECT_EQ(PendingText(), "NOT ON INTERCEPT HDG");
    EXPECT_EQ(HelpText(), "Could not create an intercept point along aircraft flight path");
    EXPECT_EQ(record->DirToDone, 0);
}

TEST_F(CDirPageTest, AbeamPointsDeleteWhatCannotBeMadeAbeam)
{
    manager->GetWayPoint(2)->SetType(XING_WAYPOINT);
    Cycle(0);
    Cycle(5);  // slot 4
    ExpectComplete(Cycle(2));
    EXPECT_EQ(HelpText(), "Deleted some waypoints that cant be made Abeam");
    EXPECT_EQ(manager->GetWayPointCount(), 4);
    EXPECT_EQ(NameAt(0), "T.P");
    EXPECT_EQ(NameAt(3), "W4");
}

TEST_F(CDirPageTest, InvalidPositionReturnsToTheFlightPlan)
{
    record->HostInputs.Irs[1].NavValid = 0;
    EXPECT_EQ(Cycle(0), CDirPage::kFlightPlanId);
    EXPECT_EQ(ShownMessage(), "A/C POSITION INVALID");
    EXPECT_EQ(record->MessageRecord[0].Colour, 1U);
    EXPECT_EQ(HelpText(), "Position is currently not valid");
}

} // namespace
