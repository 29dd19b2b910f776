// Crossing points, PD/PBD waypoints, the city-pair idents and the place lookup, over a route
// manager with a small plan along the Greenwich meridian.
#include "fmgs/mcdu/McduPageKit.h"

#include "fmgs/records/McduEntryCounters.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <vector>

namespace {

// SetUp lays M0 to M5 on longitude 0 from 40 to 70 N. The wide gap between M2 at 44 and M3 at 66
// leaves room for the crossings that the tests insert.
class CMcduBasePageWaypointsTest : public McduPageKit {
protected:
    void SetUp() override
    {
        McduPageKit::SetUp();
        const double latitudes[] = {40.0, 41.0, 44.0, 66.0, 68.0, 70.0};
        int32_t n = 0;
        for (const double lat : latitudes) {
            waypoint r = Record(Formatted("M%d", n++).c_str(), STANDARD_WAYPOINT, lat, 0.0);
            CWayPoint* point = manager->CreateNewWayPoint(r);
            ASSERT_NE(point, nullptr);
            // The point goes into the slot at the current count, the next free one, before the
            // count is raised; the other order would leave a gap.
            manager->SetSlot(manager->GetWayPointCount(), point);
            manager->IncrementWayPointIndex();
        }
        // The route is worked out once, after the last point is in place and before a test asks
        // for crossings.
        manager->RecalculateRoute();
    }
};

TEST_F(CMcduBasePageWaypointsTest, CrossingPointsFromTheEntry)
{
    // The entry reads start, step, count: 45, 50, 55 and 60 N, all on the leg from M2 to M3.
    ASSERT_TRUE(page.EnterCrossingPoints("N45/5/4"));
    EXPECT_EQ(CountOfKind(XING_WAYPOINT), 4);
    EXPECT_EQ(HelpText(), "4 Waypoints added to flight plan");
    EXPECT_STREQ(record->XingStartText, "N45");
    EXPECT_EQ(record->XingStep, 5);
    EXPECT_EQ(record->XingCount, 4);
    // A second entry replaces the first one's points.
    ASSERT_TRUE(page.EnterCrossingPoints("N50/5/2"));
    EXPECT_EQ(CountOfKind(XING_WAYPOINT), 2);
}

TEST_F(CMcduBasePageWaypointsTest, WestAndSouthNegateStartAndStep)
{
    ASSERT_TRUE(page.EnterCrossingPoints("W010/5/4"));
    EXPECT_EQ(record->XingStep, 5);
    EXPECT_STREQ(record->XingStartText, "W010");
    // The plan runs along the Greenwich meridian and does not reach 10 W. The entry is still
    // accepted and recorded, with no points added.
    EXPECT_EQ(HelpText(), "0 Waypoints added to flight plan");
}

TEST_F(CMcduBasePageWaypointsTest, WestwardCrossingsStepWest)
{
    // A plan along 50 N going west: W010/5/4 gives the crossings of 10, 15, 20 and 25 W.
    manager->ClearFlightPlan();
    // The longitudes are spaced so that each crossing falls on a leg of its own: 10 W between -8
    // and -12, 15 W between -12 and -17, 20 W between -17 and -22, 25 W between -22 and -27.
    const double longitudes[] = {0.0, -2.0, -8.0, -12.0, -17.0, -22.0, -27.0, -40.0};
    int32_t n = 0;
    for (const double lon : longitudes) {
        waypoint r = Record(Formatted("P%d", n++).c_str(), STANDARD_WAYPOINT, 50.0, lon);
        CWayPoint* point = manager->CreateNewWayPoint(r);
        ASSERT_NE(point, nullptr);
        manager->SetSlot(manager->GetWayPointCount(), point);
        manager->IncrementWayPointIndex();
    }
    manager->RecalculateRoute();
    ASSERT_TRUE(page.EnterCrossingPoints("W010/5/4"));
    EXPECT_EQ(HelpText(), "4 Waypoints added to flight plan");
    std::vector<double> crossed;
    // Walking the slots in order collects the crossings in plan order, so the comparison below
    // also checks that they were inserted from east to west.
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        CWayPoint* point = manager->GetWayPoint(slot);
        if (point != nullptr && point->GetType() == XING_WAYPOINT) {
            crossed.push_back(point->GetLong());
        }
    }
    // The loop below indexes expected by the size of crossed, so a wrong size has to end the test
    // here.
    ASSERT_EQ(crossed.size(), 4u);
    const double expected[] = {-10.0, -15.0, -20.0, -25.0};
    for (size_t i = 0; i < crossed.size(); ++i) {
        EXPECT_NEAR(crossed[i], expected[i], 0.1) << i;   // the route manager samples the legs
    }
    // The record keeps the step as typed, 5, although the crossings advance by -5 degrees.
    EXPECT_EQ(record->XingStep, 5);
}

TEST_F(CMcduBasePageWaypointsTest, RefusedCrossingEntriesInsertNothing)
{
    // The rows cover a step and a count out of range, a count too large for an integer, a missing
    // hemisphere letter, a missing field, and a latitude and longitude beyond their limits.
    const struct {
        const char* text;
        const char* help;
    } cases[] = {
        {"N45/21/4", "For Step size is between 1 and 20 degrees"},
        {"N45/5/21", "Steps are beteen 1 and 99 but are limited to 20 in this Aid"},
        {"N45/5/99999999999", "Steps are beteen 1 and 99 but are limited to 20 in this Aid"},
        {"45/5/4", "Expected an Entry of [N,S,E,W]XXX/Y/Z or XXX[N,S,E,W]/Y/Z"},
        {"N45/5", "Expected an Entry of [N,S,E,W]XXX/Y/Z or XXX[N,S,E,W]/Y/Z"},
        {"N95/5/4", "Latitude limited to +/- 90"},
        {"E195/5/4", "Longitude limited to +/- 180"},
    };
    const int32_t before = manager->GetWayPointCount();
    for (const auto& c : cases) {
        ClearHelp();
        EXPECT_FALSE(page.EnterCrossingPoints(c.text)) << c.text;
        EXPECT_EQ(HelpText(), c.help) << c.text;
        EXPECT_EQ(manager->GetWayPointCount(), before) << c.text;
        // No entry has been accepted in this test, so the step must still be 0; a refused entry
        // may not leave part of itself in the record.
        EXPECT_EQ(record->XingStep, 0) << c.text;
    }
    ClearHelp();
    // The loop looked at the help text only. These two entries check the message: a range error
    // names the limit of 20, a malformed entry gives FORMAT ERROR.
    EXPECT_FALSE(page.EnterCrossingPoints("N45/5/21"));
    EXPECT_EQ(ShownMessage(), "ENTRY OUT OF RANGE(20)");
    EXPECT_FALSE(page.EnterCrossingPoints("45/5/4"));
    EXPECT_EQ(TakeMessage(), "FORMAT ERROR");
}

TEST_F(CMcduBasePageWaypointsTest, PbdFromAnAirportAndPlaces)
{
    PbdEntry entry{};
    ASSERT_TRUE(page.GetPbd(&entry, "EGLL/090/10"));
    const int32_t before = manager->GetWayPointCount();
    // The place is passed apart from the parsed entry, and it alone decides whether the insertion
    // can succeed, as the same entry with ZZZZ shows.
    EXPECT_TRUE(page.InsertPbdFromEntry(CMcduBasePage::kEntryPlaceBearingDistance, 2, "EGLL", entry));
    EXPECT_EQ(manager->GetWayPointCount(), before + 1);
    // The new waypoint is named by a running number, the first being PBD01.
    EXPECT_GE(manager->FindSlotByName("PBD01"), 0);
    EXPECT_FALSE(page.InsertPbdFromEntry(CMcduBasePage::kEntryPlaceBearingDistance, 2, "ZZZZ", entry));
    // A P/D kind looks the place up and inserts nothing.
    EXPECT_TRUE(page.InsertPbdFromEntry(CMcduBasePage::kEntryPlaceDistance, 2, "M3", entry));
    EXPECT_EQ(manager->GetWayPointCount(), before + 1);

    NavAidRecord place{};
    ASSERT_TRUE(page.FindPlace("EGLL", &place));
    // Type 22 marks a place found as an airport, and type 20 below one found as a waypoint of the
    // plan.
    EXPECT_EQ(place.Type, 22);
    EXPECT_NEAR(place.Latitude, 51.4706, 1e-9);
    ASSERT_TRUE(page.FindPlace("M3", &place));
    EXPECT_EQ(place.Type, 20);
    EXPECT_STREQ(place.Name, "M3");
    // M3 is the fourth latitude of SetUp, and an exact comparison works because the stored value
    // is returned unchanged.
    EXPECT_EQ(place.Latitude, 66.0);
    EXPECT_FALSE(page.FindPlace("NOWHERE", &place));

    McduPlaceRecord found{};
    EXPECT_TRUE(page.IsKnownPlace("M2", &found));
    EXPECT_EQ(found.Point.lat, 44.0);
    EXPECT_FALSE(page.IsKnownPlace("", &found));
}

TEST_F(CMcduBasePageWaypointsTest, AirportRecordAtIndexZeroIsFound)
{
    CAirportManager table;
    char ident[5]{};
    // The ident is read from the table itself, so the test does not depend on which airport comes
    // first.
    SafeCopy(ident, table.CopyIdent(0), sizeof(ident));
    // Index 0 is a valid hit. A lookup that took 0 for "not found" would lose this airport, so the
    // search must really give 0 before FindAirportRecord is tried.
    ASSERT_EQ(table.SearchAirportIdent(ident), 0);
    NavAidRecord place{};
    ASSERT_TRUE(page.FindAirportRecord(ident, &place));
    EXPECT_EQ(place.Type, 22);
    EXPECT_STREQ(place.Identifier, ident);
    EXPECT_FALSE(page.FindAirportRecord("QQQQ", &place));
}

TEST_F(CMcduBasePageWaypointsTest, CityPairIdents)
{
    // Without a slash there is only an origin, and the destination is filled with dashes.
    SafeCopy(record->CityPairField.Text, "EGLL", sizeof(record->CityPairField.Text));
    page.SetCityPairIdents();
    EXPECT_STREQ(record->OriginIdent, "EGLL");
    EXPECT_STREQ(record->DestinationIdent, "----");
    SafeCopy(record->CityPairField.Text, "EGLL/LFPG", sizeof(record->CityPairField.Text));
    page.SetCityPairIdents();
    EXPECT_STREQ(record->DestinationIdent, "LFPG");
}

TEST_F(CMcduBasePageWaypointsTest, PdAndPbdNamesCountUp)
{
    PbdEntry entry{};
    ASSERT_TRUE(page.GetPd(&entry, "M3/10"));
    page.InsertPdWaypoint(3, entry, false);
    EXPECT_EQ(McduEntryCounter(4), 1);
    // The entry parsed for the P/D is used again. Counters 4 and 1 each reach 1, so the two kinds
    // are numbered separately.
    page.InsertPbdWaypoint(3, 0, entry, false);
    EXPECT_EQ(McduEntryCounter(1), 1);
}

} // namespace
