// The sequencing rule of the route cycle: the sequencing distance, what suppresses sequencing, the
// wrong-way rule, the sequencing inhibit, holds started and ended at a hold waypoint, the missed
// approach, the altitude- and turn-terminated waypoints, and a scripted flight along a sample route.
#include "RouteCycleKit.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class CRouteManagerSequencingTest : public RouteCycleKit {
protected:
    // The plan A B C D, the aircraft in cruise, the creation suppression run out.
    void FlyMeridian(int32_t kindB = STANDARD_WAYPOINT, int32_t kindC = STANDARD_WAYPOINT)
    {
        BuildMeridian(kindB, kindC);
        Settle();
    }

    bool CycleSequenced()
    {
        manager->DoRouteUpdate();
        return record->WayPointSequenced != 0;
    }
};

TEST_F(CRouteManagerSequencingTest, TheSequencingDistanceIsAtLeast1100Metres)
{
    FlyMeridian();
    ASSERT_LT(manager->GetWayPoint(0)->GetTurnDistance(), 1100.0);
    BeforeB(1101.0);
    EXPECT_FALSE(CycleSequenced());
    EXPECT_STREQ(manager->GetToWayPointName(), "B");
    BeforeB(1099.0);
    EXPECT_TRUE(CycleSequenced());
    EXPECT_STREQ(manager->GetFromWayPointName(), "B");
    EXPECT_STREQ(manager->GetToWayPointName(), "C");
    EXPECT_EQ(manager->GetWayPointCount(), 3);
    EXPECT_EQ(record->SequencedToId, manager->GetToWayPoint()->GetUniqueId());
}

// The latch rises with the first sequencing and stays up while the flag falls again.
TEST_F(CRouteManagerSequencingTest, SequencingSetsTheLatch)
{
    FlyMeridian();
    BeforeB(5000.0);
    EXPECT_FALSE(CycleSequenced());
    EXPECT_EQ(record->WayPointSequencedLatch, 0);
    BeforeB(1000.0);
    EXPECT_TRUE(CycleSequenced());
    EXPECT_EQ(record->WayPointSequencedLatch, 1);
    record->WayPointSequenced = 0;
    EXPECT_FALSE(CycleSequenced());
    EXPECT_EQ(record->WayPointSequencedLatch, 1);
}

TEST_F(CRouteManagerSequencingTest, HoldKindsAndAHoldExitSequenceFromTheirOwnDistance)
{
    FlyMeridian(DECCEL_WAYPOINT);
    BeforeB(1900.0);
    EXPECT_TRUE(CycleSequenced());
    EXPECT_STREQ(manager->GetFromWayPointName(), "B");
}

TEST_F(CRouteManagerSequencingTest, NothingIsSequencedWhileSuppressed)
{
    struct Case {
        const char* What;
        float GroundSpeed;
        uint32_t Phase;
        uint8_t HostMode;
    };
    const Case cases[] = {
        {"below 10 kt", 5.14F, kCruise, 0},
        {"preflight", kGroundSpeed, 1, 0},
        {"unknown phase", kGroundSpeed, 0, 0},
        {"host mode", kGroundSpeed, kCruise, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        NewPlan();
        FlyMeridian();
        record->HostInputs.GroundSpeed = c.GroundSpeed;
        record->HostInputs.FlightPhase = c.Phase;
        record->HostInputs.HostModeFlag = c.HostMode;
        BeforeB(10.0);
        EXPECT_FALSE(CycleSequenced());
        EXPECT_EQ(record->NearNextWaypoint, 0);
        EXPECT_STREQ(manager->GetToWayPointName(), "B");
        record->HostInputs.HostModeFlag = 0;
    }
}

TEST_F(CRouteManagerSequencingTest, NothingIsSequencedForAHundredCyclesAfterAWaypointIsMade)
{
    BuildMeridian();
    Fly();
    BeforeB(10.0);
    EXPECT_FALSE(CycleSequenced());
    EXPECT_GT(manager->GetSequencingSuppression(), 0);
}

TEST_F(CRouteManagerSequencingTest, FlyingAwayForThreeSecondsOfCyclesWithinFiveKilometresSequences)
{
    FlyMeridian();
    // Past B, 2 km beyond it: near, and not closing.
    AircraftAt(22000.0);
    EXPECT_FALSE(CycleSequenced());
    EXPECT_EQ(record->NearNextWaypoint, 1);
    int32_t cycles = 0;
    double at = 22000.0;
    while (cycles < 40 && manager->GetWayPoint(1) != nullptr && std::string(manager->GetToWayPointName()) == "B") {
        at += 10.0;
        AircraftAt(at);
        manager->DoRouteUpdate();
        ++cycles;
    }
    EXPECT_GE(cycles, 30);
    EXPECT_LE(cycles, 31);
    EXPECT_STREQ(manager->GetFromWayPointName(), "B");
}

TEST_F(CRouteManagerSequencingTest, ADiscToGivesZeroAndConsumesNothing)
{
    Place(North("A", STANDARD_WAYPOINT, 0.0));
    Place(Point{"---", DISC_WAYPOINT, 51.0, kMeridian});
    Place(North("C", END_WAYPOINT, 40000.0));
    Settle();
    record->WayPointSequenced = 1;
    AircraftAt(0.0);
    manager->DoRouteUpdate();
    EXPECT_EQ(record->WayPointSequenced, 0);
    EXPECT_EQ(manager->GetWayPointCount(), 3);
}

TEST_F(CRouteManagerSequencingTest, AnInhibitOfThreeReportsOneSequencingWithoutConsumingThenTestsNormally)
{
    FlyMeridian();
    AircraftAt(5000.0);
    manager->SetSequenceInhibit(3);
    EXPECT_FALSE(CycleSequenced());
    EXPECT_FALSE(CycleSequenced());
    EXPECT_TRUE(CycleSequenced());
    EXPECT_EQ(manager->GetWayPointCount(), 4);
    EXPECT_FALSE(CycleSequenced());
    BeforeB(500.0);
    EXPECT_TRUE(CycleSequenced());
    EXPECT_EQ(manager->GetWayPointCount(), 3);
    EXPECT_LT(manager->GetSequenceInhibit(), 0);
}

TEST_F(CRouteManagerSequencingTest, AltitudeAndTurnTerminatedWaypointsAreNotSequencedByDistance)
{
    for (const bool altitude : {true, false}) {
        SCOPED_TRACE(altitude);
        NewPlan();
        FlyMeridian();
        if (altitude) {
            manager->GetWayPoint(1)->SetAltTermination(3000);
        } else {
            manager->GetWayPoint(1)->SetLegTurnDirection(1);
        }
        BeforeB(10.0);
        EXPECT_FALSE(CycleSequenced());
        EXPECT_EQ(manager->GetWayPointCount(), 4);
    }
}

TEST_F(CRouteManagerSequencingTest, DeleteAltCtlWaypointConsumesOnlyAboveTheTerminationAltitude)
{
    FlyMeridian();
    manager->GetWayPoint(1)->SetAltTermination(3000);  // 914.4 m
    record->HostInputs.AircraftAltitude = 900.0F;
    manager->SetRouteChange("test", true);
    manager->DeleteAltCtlWaypoint();
    EXPECT_EQ(manager->GetWayPointCount(), 4);
    EXPECT_FALSE(manager->IsRouteChangeFlagged());
    record->HostInputs.AircraftAltitude = 920.0F;
    manager->DeleteAltCtlWaypoint();
    EXPECT_EQ(manager->GetWayPointCount(), 3);
    EXPECT_STREQ(manager->GetFromWayPointName(), "B");
    // A TO without a termination is left alone.
    manager->DeleteAltCtlWaypoint();
    EXPECT_EQ(manager->GetWayPointCount(), 3);
}

TEST_F(CRouteManagerSequencingTest, DeleteTurnCtlWaypointConsumesATurnTerminatedTo)
{
    FlyMeridian();
    manager->DeleteTurnCtlWaypoint();
    EXPECT_EQ(manager->GetWayPointCount(), 4);
    manager->GetWayPoint(1)->SetLegTurnDirection(0);
    manager->DeleteTurnCtlWaypoint();
    EXPECT_EQ(manager->GetWayPointCount(), 3);
}

TEST_F(CRouteManagerSequencingTest, AHoldToStartsTheHoldWithoutBeingConsumed)
{
    LogCapture log;
    CWayPoint* const hold = BuildToHold(false);
    Settle();
    record->HostInputs.AircraftLatitude = kDetling.Latitude;
    record->HostInputs.AircraftLongitude = kDetling.Longitude - 0.02;  // about 1.4 km west
    EXPECT_FALSE(CycleSequenced());
    EXPECT_EQ(record->HoldData.RouteStateFlag, 1);
    EXPECT_EQ(record->HoldData.HoldExitNow, 0);
    EXPECT_EQ(manager->GetToWayPoint(), hold);
    EXPECT_TRUE(hold->IsActiveHold());
    // While holding, nothing is sequenced.
    record->HostInputs.AircraftLongitude = kDetling.Longitude;
    EXPECT_FALSE(CycleSequenced());
    EXPECT_EQ(manager->GetToWayPoint(), hold);
    const std::string text = log.Text();
    EXPECT_NE(text.find("++++++++      Entering a Holding Patern   ++++++++++"), std::string::npos);
}

TEST_F(CRouteManagerSequencingTest, AFailingHoldStartSetsExitNowAndTheNextCycleConsumesTheHold)
{
    LogCapture log;
    CWayPoint* const hold = BuildToHold(false);
    hold->SetHoldState(0);  // no hold data: the start fails
    Settle();
    record->HostInputs.AircraftLatitude = kDetling.Latitude;
    record->HostInputs.AircraftLongitude = kDetling.Longitude - 0.02;
    EXPECT_FALSE(CycleSequenced());
    EXPECT_EQ(record->HoldData.HoldExitNow, 1);
    EXPECT_EQ(manager->GetToWayPoint(), hold);
    EXPECT_TRUE(CycleSequenced());
    EXPECT_EQ(manager->GetFromWayPoint(), hold);
    EXPECT_EQ(record->HoldData.RouteStateFlag, 0);
    EXPECT_TRUE(manager->IsExitingHold());
    const std::string text = log.Text();
    EXPECT_NE(text.find("++++++++   Exit Hold at next crossing     ++++++++++"), std::string::npos);
    EXPECT_NE(text.find("CRouteManager::AtNextWaypoint->Cosumming Hold "), std::string::npos);
}

TEST_F(CRouteManagerSequencingTest, AMissedApproachToActivatesTheMissedApproach)
{
    BuildRoute({North("A", STANDARD_WAYPOINT, 0.0), North("B", END_RWY_WAYPOINT, 20000.0),
                North("M1", MAPPWPT, 40000.0), North("M2", MAPPHOLD, 60000.0), North("M3", MAPPFIX, 80000.0)});
    Settle();
    BeforeB(500.0);
    EXPECT_TRUE(CycleSequenced());
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{END_RWY_WAYPOINT, STAR_WAYPOINT, DATABASE_HOLD_WYPT, STAR_WAYPOINT}));
    EXPECT_EQ(record->RunwayEndSequenced, 1);
    EXPECT_TRUE(manager->IsRunwayEndSequenced());
}

// A flight along the sample route EGLL BIG DET DVR LFPG, the aircraft steering straight at the TO.
TEST_F(CRouteManagerSequencingTest, AScriptedFlightSequencesEveryWaypointInOrder)
{
    BuildLondonParis();
    Settle();
    PointMassAircraft(*record).Place(kHeathrow.Latitude, kHeathrow.Longitude, 110.0, 200.0F);
    std::vector<std::string> sequenced;
    std::string from = NameAt(0);
    FlySteps(60000, [this] { return CourseToTo(); },
             [&] {
                 const std::string now = NameAt(0);
                 if (now != from) {
                     sequenced.push_back(now);
                     from = now;
                 }
                 return manager->GetToWayPoint() == nullptr;
             });
    EXPECT_EQ(sequenced, (std::vector<std::string>{"BIG", "DET", "DVR", "LFPG"}));
    EXPECT_EQ(record->ActualWaypointCount, 4);
    EXPECT_STREQ(record->ActualWaypoints[0].Ident, "BIG");
    EXPECT_STREQ(record->ActualWaypoints[3].Ident, "LFPG");
    EXPECT_EQ(manager->GetWayPointCount(), 1);
    // SEC has no plan and is never sequenced.
    EXPECT_EQ(secRecord->ActualWaypointCount, 0);
}

// A hold at DET flown through the route cycle: started at the HOLD waypoint without consuming it,
// one circuit, the exit armed, exit now on the inbound leg, the hold consumed at the next cycle.
TEST_F(CRouteManagerSequencingTest, AScriptedHoldIsEnteredFlownOnceAndLeftAtTheFix)
{
    LogCapture log;
    CWayPoint* const hold = BuildToHold(false);
    Settle();
    PointMassAircraft(*record).Place(kDetling.Latitude, kDetling.Longitude - 0.2, 90.0, kTas);
    const auto toTo = [this] { return CourseToTo(); };
    FlySteps(20000, toTo, [this] { return record->HoldData.RouteStateFlag != 0; });
    ASSERT_EQ(record->HoldData.RouteStateFlag, 1);
    EXPECT_EQ(manager->GetToWayPoint(), hold);
    EXPECT_EQ(record->HoldData.HoldState, 0);  // straight in on the inbound course: direct entry
    EXPECT_EQ(record->HoldData.HoldCircuit, -1);

    FlySteps(40000, toTo, [this] { return record->HoldData.HoldCircuit >= 1; });
    ASSERT_GE(record->HoldData.HoldCircuit, 1);
    EXPECT_EQ(manager->GetToWayPoint(), hold);
    manager->SetHoldExit(true);
    EXPECT_EQ(record->HoldData.HoldExitArmed, 1);

    // Exit now comes on the inbound leg; the route cycle after it consumes the hold.
    FlySteps(40000, toTo, [this, hold] { return manager->GetFromWayPoint() == hold; });
    ASSERT_EQ(manager->GetFromWayPoint(), hold);
    EXPECT_STREQ(manager->GetToWayPointName(), "DVR");
    EXPECT_TRUE(manager->IsExitingHold());
    EXPECT_LT(std::fabs(record->CurrentHeading - kInbound), 15.0);
    EXPECT_EQ(record->HoldData.HoldExitArmed, 0);
    EXPECT_EQ(record->HoldData.RouteStateFlag, 0);

    const std::string text = log.Text();
    const size_t entering = text.find("++++++++      Entering a Holding Patern   ++++++++++");
    const size_t exitNow = text.find("CRouteManager::GetHoldCourse->Exit Now Set");
    const size_t exiting = text.find("++++++++   Exit Hold at next crossing     ++++++++++");
    const size_t consuming = text.find("CRouteManager::AtNextWaypoint->Cosumming Hold ");
    ASSERT_NE(entering, std::string::npos);
    ASSERT_NE(exitNow, std::string::npos);
    ASSERT_NE(exiting, std::string::npos);
    ASSERT_NE(consuming, std::string::npos);
    EXPECT_LT(entering, exitNow);
    EXPECT_LT(exitNow, exiting);
    EXPECT_LT(exiting, consuming);
}

} // namespace
