#include "RouteManagerFixture.h"

#include "base/files/SettingsFileClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// 0 FIRST, 1 SID, 2 TOC, 3 STANDARD, 4 STAR, 5 TOD, 6 TEMP_STAR, 7 STAR, 8 ILS_INCPT, 9 END_RWY,
// 10 DISC, 11 END_OF_ROUTE, 12 END_RWY, 13 STANDARD.
class CRouteManagerQueriesTest : public RouteManagerFixture {
protected:
    void SetUp() override
    {
        RouteManagerFixture::SetUp();
        BuildPlan({FIRST_WAYPOINT, SID_WAYPOINT, TOC_WAYPOINT, STANDARD_WAYPOINT, STAR_WAYPOINT, TOD_WAYPOINT,
                   TEMP_STAR_WAYPOINT, STAR_WAYPOINT, ILS_INCPT_WAYPOINT, END_RWY_WAYPOINT, DISC_WAYPOINT,
                   END_OF_ROUTE_WAYPOINT, END_RWY_WAYPOINT, STANDARD_WAYPOINT});
    }
};

TEST_F(CRouteManagerQueriesTest, SlotsByKindAndTheirNoneValues)
{
    EXPECT_EQ(manager->GetDestinationWaypointPlace(), 9);
    EXPECT_EQ(manager->GetEndWayPointSlot(), 12);
    EXPECT_EQ(manager->GetLastEndSlot(), 12);
    EXPECT_EQ(manager->GetTopOfClimbSlot(), 2);
    EXPECT_EQ(manager->GetTopOfDescentSlot(), 5);
    EXPECT_EQ(manager->GetFirstStarSlot(), 4);
    EXPECT_EQ(manager->GetLastStarSlot(), 7);
    EXPECT_EQ(manager->GetEndOfRouteSlot(), 11);
    EXPECT_EQ(manager->GetDestinationWayPoint(), manager->GetWayPoint(9));
    EXPECT_EQ(manager->GetIlsInterceptWayPoint(), manager->GetWayPoint(8));
    EXPECT_EQ(manager->GetFirstWayPointOfType(STANDARD_WAYPOINT), manager->GetWayPoint(3));
    EXPECT_EQ(manager->FindUniqueIdByType(TOD_WAYPOINT), 6);
    EXPECT_EQ(manager->FindUniqueIdByType(HOLD_WAYPOINT), -1);
    EXPECT_EQ(manager->CountStandardWayPoints(), 2);
    EXPECT_TRUE(manager->HasDiscontinuity());
    waypoint tod{};
    ASSERT_TRUE(manager->GetTopOfDescentWayPoint(tod));
    EXPECT_STREQ(tod.ident, "W5");

    CRouteManager empty;
    EXPECT_EQ(empty.GetDestinationWaypointPlace(), 0);
    EXPECT_EQ(empty.GetEndWayPointSlot(), 0);
    EXPECT_EQ(empty.GetLastEndSlot(), -1);
    EXPECT_EQ(empty.GetTopOfClimbSlot(), 0);
    EXPECT_EQ(empty.GetTopOfDescentSlot(), 0);
    EXPECT_EQ(empty.GetFirstStarSlot(), 0);
    EXPECT_EQ(empty.GetLastStarSlot(), 0);
    EXPECT_EQ(empty.GetEndOfRouteSlot(), -1);
    EXPECT_EQ(empty.GetDestinationWayPoint(), nullptr);
    EXPECT_FALSE(empty.HasDiscontinuity());
    EXPECT_EQ(empty.CountStandardWayPoints(), 0);
    EXPECT_FALSE(empty.GetTopOfDescentWayPoint(tod));
}

TEST_F(CRouteManagerQueriesTest, TheDestinationLookupReportsOnlyWithAReportFile)
{
    LogCapture log;
    SettingsFileClass report;
    record->DebugFile = &report;
    manager->GetDestinationWaypointPlace();
    CRouteManager other;
    other.InitialiseRouteManagement(&pair);
    EXPECT_EQ(other.GetDestinationWaypointPlace(), 0);
    record->DebugFile = nullptr;
    const std::string text = log.Text();
    EXPECT_NE(text.find(">>CRouteManager::GetDestinationWaypointPlace EndRunway is at slot 9 of 14"), std::string::npos);
    EXPECT_NE(text.find(">>CRouteManager::GetDestinationWaypointPlace Did not find End Runway"), std::string::npos);
}

TEST_F(CRouteManagerQueriesTest, AStarInSlotZeroCountsAsNone)
{
    manager->GetWayPoint(0)->SetType(STAR_WAYPOINT);
    for (int32_t slot = 4; slot <= 7; ++slot) {
        manager->GetWayPoint(slot)->SetType(STANDARD_WAYPOINT);
    }
    EXPECT_EQ(manager->GetFirstStarSlot(), 0);
    EXPECT_EQ(manager->GetLastStarSlot(), 0);
}

TEST_F(CRouteManagerQueriesTest, PseudoTemporaryAndFromTests)
{
    EXPECT_TRUE(CRouteManager::IsPseudoWayPoint(manager->GetWayPoint(2)));
    EXPECT_TRUE(CRouteManager::IsPseudoWayPoint(manager->GetWayPoint(5)));
    EXPECT_FALSE(CRouteManager::IsPseudoWayPoint(manager->GetWayPoint(3)));
    EXPECT_FALSE(CRouteManager::IsPseudoWayPoint(nullptr));
    for (const int32_t kind : {DES_DECCEL_WAYPOINT, CLB_ACCELL_WAYPOINT}) {
        waypoint r = Record("PSD", kind);
        std::unique_ptr<CWayPoint> point(manager->CreateNewWayPoint(r));
        EXPECT_TRUE(CRouteManager::IsPseudoWayPoint(point.get())) << kind;
    }
    EXPECT_TRUE(manager->IsFromWayPoint(1));
    EXPECT_FALSE(manager->IsFromWayPoint(2));
    EXPECT_FALSE(manager->IsToWayPointTopOfDescent());

    manager->UpdateTemporaryFlag();
    EXPECT_TRUE(manager->IsTemporaryFlightPlan());  // the TEMP_STAR
    manager->GetWayPoint(6)->SetType(STAR_WAYPOINT);
    manager->UpdateTemporaryFlag();
    EXPECT_FALSE(manager->IsTemporaryFlightPlan());
    for (const int32_t kind : {TEMPORAY_WAYPOINT, TEMP_SID_WAYPOINT, TEMP_HOLD_WAYPOINT, TEMP_DECCEL_WAYPOINT,
                               TMPPPOS, TEMP_ALTN, TEMP_DEST}) {
        manager->GetWayPoint(13)->SetType(kind);
        manager->UpdateTemporaryFlag();
        EXPECT_TRUE(manager->IsTemporaryFlightPlan()) << kind;
    }
}

TEST_F(CRouteManagerQueriesTest, NamesCompareWithoutBlanksWithinTheirTenBytes)
{
    EXPECT_EQ(manager->FindSlotByName("W0"), 0);
    EXPECT_EQ(manager->FindSlotByName(" W 7 "), 7);
    EXPECT_EQ(manager->FindSlotByName("NOWHERE"), -1);
    EXPECT_EQ(manager->FindSlotByName(nullptr), -1);
    EXPECT_EQ(manager->FindUniqueIdByName("W3"), 4);
    EXPECT_EQ(manager->FindUniqueIdByName(nullptr), -1);
    char field[10];
    memcpy(field, "W12       ", sizeof(field));  // a full field without a terminator
    EXPECT_EQ(manager->FindSlotByName(field), 12);

    EXPECT_FALSE(manager->IsCruiseWayPoint("W3"));
    manager->GetWayPoint(3)->SetPhase(POF_CRUISE);
    EXPECT_TRUE(manager->IsCruiseWayPoint("W3"));
    EXPECT_FALSE(manager->IsCruiseWayPoint(nullptr));
}

TEST_F(CRouteManagerQueriesTest, WaypointDataAltitudeAndWind)
{
    waypoint r{};
    EXPECT_TRUE(manager->GetWayPointData(13, r));
    EXPECT_STREQ(r.ident, "W13");
    EXPECT_FALSE(manager->GetWayPointData(14, r));
    EXPECT_FALSE(manager->GetWayPointData(-1, r));
    EXPECT_FALSE(manager->GetWayPointData(250, r));

    CWayPoint* point = manager->GetWayPoint(3);
    point->SetPredAlt(4500.0);
    EXPECT_EQ(manager->GetWayPointAltitude(4), 4500.0);
    EXPECT_EQ(manager->GetWayPointAltitude(99), 0.0);

    struct Case {
        double value;
        int32_t expected;
    };
    for (const Case c : {Case{7.9, 7}, Case{-7.9, -7}, Case{359.99, 359},
                         Case{std::numeric_limits<double>::quiet_NaN(), 0}, Case{1e12, 2147483647}}) {
        point->SetWind(c.value, c.value);
        EXPECT_EQ(manager->GetWayPointWindSpeed(4), c.expected) << c.value;
        EXPECT_EQ(manager->GetWayPointWindDirection(4), c.expected) << c.value;
    }
    EXPECT_EQ(manager->GetWayPointWindSpeed(99), 0);
    EXPECT_EQ(manager->GetWayPointWindDirection(99), 0);
}

TEST_F(CRouteManagerQueriesTest, MachWaypointNamesAndTheirClearing)
{
    EXPECT_EQ(manager->GetFirstMachWayPointName(), nullptr);
    EXPECT_STREQ(manager->GetLastMachWayPointName(), "");
    manager->GetWayPoint(3)->SetTgtMach(0.78);
    manager->GetWayPoint(4)->SetTgtMach(0.78);
    EXPECT_STREQ(manager->GetFirstMachWayPointName(), "W3");
    EXPECT_STREQ(manager->GetLastMachWayPointName(), "W4");
    EXPECT_TRUE(manager->ClearCms());
    EXPECT_TRUE(manager->IsRouteChangeFlagged());
    EXPECT_EQ(manager->GetFirstMachWayPointName(), nullptr);
    EXPECT_STREQ(manager->GetLastMachWayPointName(), "");
}

} // namespace
