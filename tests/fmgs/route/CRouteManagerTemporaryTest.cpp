#include "RouteEditingKit.h"

#include "base/files/SettingsFileClass.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class CRouteManagerTemporaryTest : public RouteEditingKit {
protected:
    // Every waypoint knows its slot, as after a route recalculation.
    void NumberSlots()
    {
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            manager->GetWayPoint(slot)->SetSlot(static_cast<uint16_t>(slot));
        }
    }
};

using Kinds_ = std::vector<int32_t>;

TEST_F(CRouteManagerTemporaryTest, InsertMakesEveryTemporaryKindPermanentButTheTemporaryDestination)
{
    BuildPlan({FIRST_WAYPOINT, TEMP_SID_WAYPOINT, TEMPORAY_WAYPOINT, TEMP_HOLD_WAYPOINT, TEMP_DECCEL_WAYPOINT, TMPPPOS,
               TEMP_STAR_WAYPOINT, TEMP_ALTN, TEMP_DEST, END_OF_ROUTE_WAYPOINT});
    NumberSlots();
    manager->InsertTemporaryFlightPlan();
    EXPECT_EQ(Kinds(), (Kinds_{FIRST_WAYPOINT, SID_WAYPOINT, STANDARD_WAYPOINT, HOLD_WAYPOINT, DECCEL_WAYPOINT,
                               STANDARD_WAYPOINT, STAR_WAYPOINT, ALTNRTE, TEMP_DEST, END_OF_ROUTE_WAYPOINT}));
    // With slot 1 permanent now, FROM and TO are set again.
    EXPECT_EQ(manager->GetToWayPoint(), manager->GetWayPoint(1));
}

TEST_F(CRouteManagerTemporaryTest, AWaypointWhoseSlotFieldIsZeroIsNeverConverted)
{
    BuildPlan({TEMPORAY_WAYPOINT, TEMPORAY_WAYPOINT, TEMPORAY_WAYPOINT});
    NumberSlots();
    manager->GetWayPoint(2)->SetSlot(0);
    TempFolder folder;
    SettingsFileClass report(folder.Path("report.txt"), SettingsFileClass::kWrite);
    record->DebugFile = &report;
    LogCapture log;
    manager->InsertTemporaryWaypoints(TEMPORAY_WAYPOINT, STANDARD_WAYPOINT);
    record->DebugFile = nullptr;
    EXPECT_EQ(Kinds(), (Kinds_{TEMPORAY_WAYPOINT, STANDARD_WAYPOINT, TEMPORAY_WAYPOINT}));
    EXPECT_TRUE(manager->IsRouteChangeFlagged());
    const std::string text = log.Text();
    EXPECT_NE(text.find("Inserting Temp Waypoint W1 in slot 1\n"), std::string::npos);
    EXPECT_NE(text.find("CRouteManager::InsertTemporaryWaypoints invalid slot of 0 for W0 \n"), std::string::npos);
}

TEST_F(CRouteManagerTemporaryTest, SidAndStarInsertions)
{
    BuildPlan({FIRST_WAYPOINT, TEMP_SID_WAYPOINT, TEMP_STAR_WAYPOINT, TEMP_HOLD_WAYPOINT, TEMPORAY_WAYPOINT});
    NumberSlots();
    manager->InsertTempSid();
    EXPECT_EQ(Kinds(), (Kinds_{FIRST_WAYPOINT, SID_WAYPOINT, TEMP_STAR_WAYPOINT, TEMP_HOLD_WAYPOINT, TEMPORAY_WAYPOINT}));
    manager->InsertTempStar();
    EXPECT_EQ(Kinds(), (Kinds_{FIRST_WAYPOINT, SID_WAYPOINT, STAR_WAYPOINT, DATABASE_HOLD_WYPT, TEMPORAY_WAYPOINT}));
}

TEST_F(CRouteManagerTemporaryTest, CloseTempSidPutsOneDiscontinuityBehindTheLastTemporarySid)
{
    BuildPlan({FIRST_WAYPOINT, TEMP_SID_WAYPOINT, TEMP_SID_WAYPOINT, END_WAYPOINT});
    manager->CloseTempSid();
    EXPECT_EQ(Kinds(), (Kinds_{FIRST_WAYPOINT, TEMP_SID_WAYPOINT, TEMP_SID_WAYPOINT, DISC_WAYPOINT, END_WAYPOINT}));
    manager->CloseTempSid();
    EXPECT_EQ(manager->GetWayPointCount(), 5);
}

TEST_F(CRouteManagerTemporaryTest, CruiseAltitudesAreClampedAndGoOnlyToCruisePoints)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT});
    manager->GetWayPoint(1)->SetPhase(POF_CRUISE);
    manager->GetWayPoint(2)->SetPhase(POF_DESCENT);
    struct Case {
        double given;
        double expected;
    };
    for (const Case c : {Case{1000.0, 1523.6952}, Case{13000.0, 12497.1048}, Case{9000.0, 9000.0},
                         Case{std::nan(""), 1523.6952}}) {
        manager->SetCruiseWayPointAltitudes(c.given);
        EXPECT_EQ(manager->GetWayPoint(1)->GetTgtAlt(), c.expected) << c.given;
        EXPECT_EQ(manager->GetWayPoint(1)->GetPredAlt(), c.expected) << c.given;
        EXPECT_EQ(manager->GetWayPoint(2)->GetTgtAlt(), 0.0);
    }
}

TEST_F(CRouteManagerTemporaryTest, MarkWayPointSetsTheMarkedFlag)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT});
    manager->MarkWayPoint(manager->GetSlotUniqueId(1));
    manager->MarkWayPoint(999);
    EXPECT_TRUE(manager->GetWayPoint(1)->IsMarked());
    EXPECT_FALSE(manager->GetWayPoint(0)->IsMarked());
}

} // namespace

namespace {

using Names_ = std::vector<std::string>;

class CRouteManagerJoinTest : public CRouteManagerTemporaryTest {
protected:
    // Waypoints of the kinds, named as given.
    void Plan(std::initializer_list<std::pair<const char*, int32_t>> points)
    {
        for (const auto& [ident, kind] : points) {
            Append(ident, kind);
        }
        NumberSlots();
    }
};

// The SID meets the company route at the last SID waypoint the route holds: the route's copies up
// to it and the discontinuity go.
TEST_F(CRouteManagerJoinTest, TheSidJoinsTheRouteAtItsLastWaypointInCommon)
{
    Plan({{"EGLL", FIRST_WAYPOINT}, {"LON", SID_WAYPOINT}, {"BIG", SID_WAYPOINT}, {"DVR", SID_WAYPOINT},
          {"---", DISC_WAYPOINT}, {"LON", STANDARD_WAYPOINT}, {"OCK", STANDARD_WAYPOINT}, {"DVR", STANDARD_WAYPOINT},
          {"MOPAR", STANDARD_WAYPOINT}, {"LFPG", END_WAYPOINT}, {"END", END_OF_ROUTE_WAYPOINT}});
    manager->JoinSid();
    EXPECT_EQ(Names(), (Names_{"EGLL", "LON", "BIG", "DVR", "MOPAR", "LFPG", "END"}));
    EXPECT_EQ(manager->GetWayPoint(3)->GetType(), SID_WAYPOINT);
}

// SID waypoints beyond the meeting one lead away from the route and go; a SID with nothing in
// common keeps its discontinuity.
TEST_F(CRouteManagerJoinTest, SidWaypointsBeyondTheMeetingOneGoAndNoneInCommonKeepsTheDiscontinuity)
{
    Plan({{"EGLL", FIRST_WAYPOINT}, {"LON", SID_WAYPOINT}, {"CPT", SID_WAYPOINT}, {"HDG", SID_WAYPOINT},
          {"---", DISC_WAYPOINT}, {"CPT", STANDARD_WAYPOINT}, {"OCK", STANDARD_WAYPOINT}, {"LFPG", END_WAYPOINT}});
    manager->JoinSid();
    EXPECT_EQ(Names(), (Names_{"EGLL", "LON", "CPT", "OCK", "LFPG"}));

    NewPlan();
    Plan({{"EGLL", FIRST_WAYPOINT}, {"LON", SID_WAYPOINT}, {"---", DISC_WAYPOINT}, {"OCK", STANDARD_WAYPOINT},
          {"LFPG", END_WAYPOINT}});
    manager->JoinSid();
    EXPECT_EQ(Names(), (Names_{"EGLL", "LON", "---", "OCK", "LFPG"}));
}

// The STAR meets the route at its first waypoint the route holds: the route's copies from there up
// to the STAR go; the route beyond the destination is never searched.
TEST_F(CRouteManagerJoinTest, TheStarJoinsTheRouteAtItsFirstWaypointInCommon)
{
    Plan({{"EGLL", FIRST_WAYPOINT}, {"DVR", STANDARD_WAYPOINT}, {"MOPAR", STANDARD_WAYPOINT}, {"PON", STANDARD_WAYPOINT},
          {"---", DISC_WAYPOINT}, {"WAY", STAR_WAYPOINT}, {"MOPAR", STAR_WAYPOINT}, {"PON", STAR_WAYPOINT},
          {"CF26L", ILS_INCPT_WAYPOINT}, {"LFPG26L", RUNWAY_WAYPOINT}});
    manager->JoinStar();
    EXPECT_EQ(Names(), (Names_{"EGLL", "DVR", "MOPAR", "PON", "CF26L", "LFPG26L"}));
    EXPECT_EQ(manager->GetWayPoint(2)->GetType(), STAR_WAYPOINT);

    NewPlan();
    Plan({{"EGLL", FIRST_WAYPOINT}, {"DVR", STANDARD_WAYPOINT}, {"---", DISC_WAYPOINT}, {"MOPAR", STAR_WAYPOINT},
          {"LFPG", END_WAYPOINT}});
    manager->JoinStar();
    EXPECT_EQ(Names(), (Names_{"EGLL", "DVR", "---", "MOPAR", "LFPG"}));
}

// The points the predictions place between the route's waypoints (speed limit, T/C, T/D) are
// no end of the search: the procedures meet the route where they would without them, and the
// computed points between go with the route's copies (the predictions place them again).
TEST_F(CRouteManagerJoinTest, ComputedPointsBetweenTheRouteWaypointsDoNotMoveTheMeetingPoint)
{
    Plan({{"EGLL", FIRST_WAYPOINT}, {"DVR", STANDARD_WAYPOINT}, {"(T/D)", TOD_WAYPOINT}, {"MOPAR", STANDARD_WAYPOINT},
          {"(LIM)", SPEED_LIMIT_WAYPOINT}, {"PON", STANDARD_WAYPOINT}, {"---", DISC_WAYPOINT}, {"MOPAR", STAR_WAYPOINT},
          {"PON", STAR_WAYPOINT}, {"CF26L", ILS_INCPT_WAYPOINT}, {"LFPG26L", RUNWAY_WAYPOINT}});
    manager->JoinStar();
    EXPECT_EQ(Names(), (Names_{"EGLL", "DVR", "(T/D)", "MOPAR", "PON", "CF26L", "LFPG26L"}));
    EXPECT_EQ(manager->GetWayPoint(3)->GetType(), STAR_WAYPOINT);

    NewPlan();
    Plan({{"EGLL", FIRST_WAYPOINT}, {"LON", SID_WAYPOINT}, {"BIG", SID_WAYPOINT}, {"---", DISC_WAYPOINT},
          {"LON", STANDARD_WAYPOINT}, {"(LIM)", SPEED_LIMIT_WAYPOINT}, {"BIG", STANDARD_WAYPOINT},
          {"T/C", TOC_WAYPOINT}, {"DVR", STANDARD_WAYPOINT}, {"LFPG", END_WAYPOINT}});
    manager->JoinSid();
    EXPECT_EQ(Names(), (Names_{"EGLL", "LON", "BIG", "T/C", "DVR", "LFPG"}));
    EXPECT_EQ(manager->GetWayPoint(2)->GetType(), SID_WAYPOINT);
}

} // namespace
