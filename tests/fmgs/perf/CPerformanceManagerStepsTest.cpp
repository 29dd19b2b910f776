#include "PerformanceManagerFixture.h"
#include "support/Formatted.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

constexpr double kNm = 1851.60413505;  // m
constexpr double kLeg = 50.0 * kNm;
constexpr double kMeridianDegree = 111319.49079327357;  // m a degree of latitude on the 6378137 m sphere

// Seven cruise waypoints 50 NM apart and the destination; the step entries refer to them by
// unique id.
class CPerformanceManagerStepsTest : public PerformanceManagerFixture {
protected:
    void SetUp() override
    {
        PerformanceManagerFixture::SetUp();
        PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_CRUISE, NO_CSTR, 0.0, 10000.0, 230.0},
                   {"B", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, 10000.0, 230.0},
                   {"C", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, 10000.0, 230.0},
                   {"D", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, 10000.0, 230.0},
                   {"E", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, 10000.0, 230.0},
                   {"F", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, 10000.0, 230.0},
                   {"G", STANDARD_WAYPOINT, kLeg, POF_CRUISE, NO_CSTR, 0.0, 10000.0, 230.0},
                   {"END", END_WAYPOINT, kLeg, POF_DESCENT, NO_CSTR, 0.0, 100.0, 0.0}});
        // North along a meridian, each waypoint where its leg distance puts it, so that a point
        // placed along a leg can be measured against the leg's ends.
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* const point = manager->GetWayPoint(slot);
            point->SetLat(45.0 + point->GetDistFromStart() / kMeridianDegree);
            point->SetLong(1.0);
            point->SetCourse(0.0);  // north
        }
        SetCycleState(10000.0, true, true);
        record->CurrentCruiseAltitude = 10000.0;
    }

    void SetEntry(int32_t n, const char* ident, double distance, double altitude)
    {
        StepAltRecord& entry = record->StepAlts[n];
        entry.PlaceUid = Slot(ident)->GetUniqueId();
        entry.Distance = distance;
        entry.Altitude = altitude;
        entry.Descent = altitude < 10000.0 ? 1 : 0;
    }

    CWayPoint* Slot(const char* ident) { return manager->GetWayPoint(manager->FindSlotByName(ident)); }
    int32_t SlotOfStep(int32_t n) { return manager->FindSlotByUniqueId(record->StepAlts[n].StepWaypointUid); }

    // The step point of entry n follows the waypoint, the distance from it (the route's sphere is
    // a little smaller than the distance's).
    void ExpectStepPointAfter(int32_t n, const char* ident, double distance)
    {
        const CWayPoint* const before = Slot(ident);
        const CWayPoint* const step = manager->GetWayPoint(SlotOfStep(n));
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(SlotOfStep(n), manager->FindSlotByName(ident) + 1);
        EXPECT_NEAR(GreatCircleDistance(PositionOf(before), PositionOf(step)), distance, 0.003 * distance);
        // On the leg to the next waypoint.
        const CWayPoint* const after = manager->GetWayPoint(SlotOfStep(n) + 1);
        ASSERT_NE(after, nullptr);
        EXPECT_NEAR(GreatCircleDistance(PositionOf(before), PositionOf(step)) +
                        GreatCircleDistance(PositionOf(step), PositionOf(after)),
                    GreatCircleDistance(PositionOf(before), PositionOf(after)), 1.0);
    }
};

// Less than 2 NM either way is 2 NM after the waypoint; further before it goes on the leg before.
TEST_F(CPerformanceManagerStepsTest, AStepCloserThanTwoMilesGoesTwoMilesAfterItsWaypoint)
{
    SetEntry(0, "C", -1.0 * kNm, 11000.0);
    ASSERT_TRUE(performance->EnterStep(0));
    EXPECT_EQ(performance->GetStepSlot(), 2);
    ExpectStepPointAfter(0, "C", 3703.2082701);
    EXPECT_EQ(manager->GetWayPoint(SlotOfStep(0))->GetType(), STEP_CLIMB_WAYPOINT);

    SetEntry(1, "F", -5.0 * kNm, 9000.0);
    ASSERT_TRUE(performance->EnterStep(1));
    ExpectStepPointAfter(1, "E", 45.0 * kNm);
    EXPECT_EQ(manager->GetWayPoint(SlotOfStep(1))->GetType(), STEP_DESCENT_WAYPOINT);
    EXPECT_TRUE(performance->IsStepAltChanged());
}

// The waypoints after the step point carry the step up to the next step point.
TEST_F(CPerformanceManagerStepsTest, AStepIsCarriedUpToTheNextStepPoint)
{
    SetEntry(0, "B", 10.0 * kNm, 11000.0);
    SetEntry(1, "E", 10.0 * kNm, 12000.0);
    ASSERT_TRUE(performance->EnterStep(1));
    ASSERT_TRUE(performance->EnterStep(0));
    // A B S/C C D E S/D F G END: each step point carries its own step.
    const int32_t expected[] = {-1, -1, 0, 0, 0, 0, 1, 1, 1, -1};
    for (int32_t slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(manager->GetWayPoint(slot)->GetStepId(), expected[slot]) << slot;
    }
    EXPECT_EQ(Slot("D")->GetStepAlt(), 11000.0);
    EXPECT_EQ(Slot("G")->GetStepAlt(), 12000.0);
    EXPECT_EQ(manager->GetWayPoint(SlotOfStep(0))->GetStepId(), 0);  // placed with its own step

    // Re-applying after a change of the entry's altitude.
    record->StepAlts[0].Altitude = 11500.0;
    performance->ReapplyStep(0);
    EXPECT_EQ(Slot("D")->GetStepAlt(), 11500.0);
}

TEST_F(CPerformanceManagerStepsTest, PlacingRefusesWhatItCannotPlace)
{
    LogCapture log;
    SetEntry(0, "A", 10.0 * kNm, 11000.0);
    EXPECT_FALSE(performance->EnterStep(0));  // the origin has no distance from the start
    SetEntry(0, "G", 80.0 * kNm, 11000.0);
    EXPECT_FALSE(performance->EnterStep(0));  // beyond the end
    record->StepAlts[0].PlaceUid = 999;
    EXPECT_FALSE(performance->EnterStep(0));
    SetEntry(0, "C", 60.0 * kNm, 11000.0);
    Slot("D")->SetType(END_RWY_WAYPOINT);     // no step after that kind
    EXPECT_FALSE(performance->EnterStep(0));
    EXPECT_FALSE(performance->IsStepAltChanged());
    EXPECT_EQ(manager->GetWayPointCount(), 8);
    const std::string text = log.Text();
    EXPECT_NE(text.find("CPerformanceManager::EnterGeographicStep ->No distance value for A\n"), std::string::npos);
    EXPECT_NE(text.find(Formatted("CPerformanceManager::EnterGeographicStep -> No slot found for %f \n",
                                  Slot("G")->GetDistFromStart() + 80.0 * kNm)),
              std::string::npos)
        << text;
}

// Line numbers outside 0..3 are refused wherever they index the entries; in range nothing
// changes.
TEST_F(CPerformanceManagerStepsTest, LinesOutsideTheFourEntriesAreRefused)
{
    SetEntry(0, "B", 10.0 * kNm, 11000.0);
    ASSERT_TRUE(performance->EnterStep(0));
    LogCapture log;
    EXPECT_FALSE(performance->EnterStep(4));
    EXPECT_FALSE(performance->EnterGeographicStep(-1));
    performance->ApplyStepAltitude(0, 4);
    performance->ReapplyStep(7);
    performance->CancelStep(5, Slot("D"));
    performance->CancelStep(-1, Slot("D"));
    EXPECT_EQ(Slot("D")->GetStepId(), 0);
    EXPECT_EQ(Slot("D")->GetStepAlt(), 11000.0);
    const std::string text = log.Text();
    for (const char* line : {"CPerformanceManager::EnterGeographicStep -> Given Line >4< invalid\n",
                             "CPerformanceManager::EnterGeographicStep -> Given Line >-1< invalid\n",
                             "CPerformanceManager::ApplyStepAltitude -> Given Line >4< invalid\n",
                             "CPerformanceManager::ReapplyStep -> Given Line >7< invalid\n",
                             "CPerformanceManager::CancelStep -> Given Line >5< invalid\n",
                             "CPerformanceManager::CancelStep -> Given Line >-1< invalid\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

// Step 0 cleared with no altitude falls back to the cruise altitude last seen: its waypoints lose
// the step, its point goes and the next step's point takes that altitude.
TEST_F(CPerformanceManagerStepsTest, ClearingStepZeroWithoutAnAltitudeFallsBackToTheCruiseAltitude)
{
    SetEntry(0, "B", 10.0 * kNm, 11000.0);
    SetEntry(1, "E", 10.0 * kNm, 12000.0);
    ASSERT_TRUE(performance->EnterStep(1));
    ASSERT_TRUE(performance->EnterStep(0));
    LogCapture log;
    performance->ClearStep(0, 0.0, false);
    EXPECT_EQ(manager->FindSlotByName("S/C"), SlotOfStep(1));  // one step point left
    EXPECT_EQ(Slot("D")->GetStepId(), -1);
    CWayPoint* const next = manager->GetWayPoint(SlotOfStep(1));
    EXPECT_EQ(next->GetTgtAlt(), 10000.0);
    EXPECT_EQ(next->GetPredAlt(), 10000.0);
    EXPECT_EQ(next->GetFlightLevelAlt(), 10000.0);
    const std::string text = log.Text();
    EXPECT_NE(text.find("CPerformanceManager::ClearStep-> Clearing Step Alt 0\n"), std::string::npos);
    EXPECT_NE(text.find("CPerformanceManager::ClearStep->Reseting Tgt Alt for D to Crz FL 10000.000000\n"),
              std::string::npos)
        << text;
}

// Clearing step 2 gives its waypoints step 1's altitude under number 2, and step 3's point that
// altitude as target and predicted altitude.
TEST_F(CPerformanceManagerStepsTest, ClearingAMiddleStepGivesItsWaypointsTheStepBefore)
{
    SetEntry(1, "B", 10.0 * kNm, 11000.0);
    SetEntry(2, "D", 10.0 * kNm, 12000.0);
    SetEntry(3, "F", 10.0 * kNm, 13000.0);
    for (const int32_t n : {3, 2, 1}) {
        ASSERT_TRUE(performance->EnterStep(n)) << n;
    }
    LogCapture log;
    performance->DeleteStep(2);
    EXPECT_EQ(SlotOfStep(2), 0);  // its point is gone
    for (const char* ident : {"E", "F"}) {
        EXPECT_EQ(Slot(ident)->GetStepId(), 2) << ident;
        EXPECT_EQ(Slot(ident)->GetStepAlt(), 11000.0) << ident;
    }
    CWayPoint* const third = manager->GetWayPoint(SlotOfStep(3));
    EXPECT_EQ(third->GetTgtAlt(), 11000.0);
    EXPECT_EQ(third->GetPredAlt(), 11000.0);
    EXPECT_NE(log.Text().find("CPerformanceManager::ClearStep->Reseting Tgt Alt for E to 11000.000000\n"),
              std::string::npos);
}

// A step sequenced without the FCU altitude set to it fails through the route manager's seam: its
// point stays and the waypoints go back to the altitude before it.
TEST_F(CPerformanceManagerStepsTest, AFailedStepKeepsItsPointAndRestoresTheAltitudes)
{
    SetEntry(0, "B", 10.0 * kNm, 11000.0);
    ASSERT_TRUE(performance->EnterStep(0));
    CWayPoint* const step = manager->GetWayPoint(SlotOfStep(0));
    step->SetTgtAlt(10000.0);
    record->HostInputs.CruiseFlNumber = 330;  // 10058 m, below the step
    LogCapture log;
    manager->CheckSequencedStep(step);
    EXPECT_EQ(record->StepDeleted, 1);
    EXPECT_EQ(manager->GetWayPoint(SlotOfStep(0)), step);
    for (const char* ident : {"C", "D", "G"}) {
        EXPECT_EQ(Slot(ident)->GetStepId(), -1) << ident;
        EXPECT_EQ(Slot(ident)->GetTgtAlt(), 10000.0) << ident;
        EXPECT_EQ(Slot(ident)->GetPredAlt(), 10000.0) << ident;
    }
    EXPECT_NE(log.Text().find("ClearStep->Reseting Tgt Alt for C to Crz FL 10000.000000 (failed Step)"),
              std::string::npos);
}

// A moved step cancels the waypoints before its new point and carries its altitude after it; the
// second argument does nothing.
TEST_F(CPerformanceManagerStepsTest, MovingAStepCancelsBeforeAndCarriesAfterItsNewPoint)
{
    SetEntry(1, "B", 10.0 * kNm, 11000.0);
    record->StepAlts[0].Altitude = 10500.0;
    ASSERT_TRUE(performance->EnterStep(1));
    record->StepAlts[1].PlaceUid = Slot("E")->GetUniqueId();
    LogCapture log;
    performance->MoveStep(1, 12345);
    EXPECT_EQ(manager->GetWayPointCount(), 9);
    EXPECT_EQ(SlotOfStep(1), manager->FindSlotByName("E") + 1);
    for (const char* ident : {"C", "D", "E"}) {
        EXPECT_EQ(Slot(ident)->GetStepId(), 1) << ident;
        EXPECT_EQ(Slot(ident)->GetStepAlt(), 10500.0) << ident;  // entry 0's altitude
    }
    EXPECT_EQ(Slot("F")->GetStepAlt(), 11000.0);
    EXPECT_EQ(Slot("G")->GetStepAlt(), 11000.0);
    EXPECT_NE(log.Text().find("CPerformanceManager::CancelStep->Reseting Tgt Alt for C to 10500.000000\n"),
              std::string::npos);
}

TEST_F(CPerformanceManagerStepsTest, RenumberingAndCancellingSingleWaypoints)
{
    SetEntry(0, "B", 10.0 * kNm, 11000.0);
    record->StepAlts[3].Altitude = 13000.0;
    ASSERT_TRUE(performance->EnterStep(0));
    performance->RenumberStep(7, -2);  // limited to 3 and 0
    EXPECT_EQ(Slot("D")->GetStepId(), 3);
    EXPECT_EQ(Slot("D")->GetStepAlt(), 13000.0);
    LogCapture log;
    performance->CancelStep(0, Slot("D"));
    performance->CancelStep(0, nullptr);
    EXPECT_EQ(Slot("D")->GetStepId(), -1);
    EXPECT_NE(log.Text().find("CPerformanceManager::CancelStep->Reseting Tgt Alt for D to Crz FL 10000.000000\n"),
              std::string::npos);

    const auto before = std::make_unique<RoutePageInterface>(*record);
    performance->StepAltsChanged();
    EXPECT_EQ(std::memcmp(before.get(), record.get(), sizeof(RoutePageInterface)), 0);
}
} // namespace
