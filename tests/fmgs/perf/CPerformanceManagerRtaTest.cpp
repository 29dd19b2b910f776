#include "PerformanceManagerFixture.h"

#include <gtest/gtest.h>

namespace {

// A cruise waypoint, T/D, three descent waypoints with the RTA on the second, and the
// destination; A320-family constants (MMO 0.82), the descent schedule computed once.
class CPerformanceManagerRtaTest : public PerformanceManagerFixture {
protected:
    void SetUp() override
    {
        PerformanceManagerFixture::SetUp();
        performance->SetA320FamilyConstants();
        PlacePlan({{"CRZ", STANDARD_WAYPOINT, 0.0, POF_CRUISE, NO_CSTR, 0.0, 11000.0, 230.0},
                   {"T/D", TOD_WAYPOINT, 90000.0, POF_CRUISE, NO_CSTR, 0.0, 11000.0, 230.0},
                   {"DES1", STANDARD_WAYPOINT, 90000.0, POF_DESCENT, NO_CSTR, 0.0, 8000.0, 200.0},
                   {"DES2", STANDARD_WAYPOINT, 90000.0, POF_DESCENT, NO_CSTR, 0.0, 5000.0, 180.0},
                   {"DES3", STANDARD_WAYPOINT, 90000.0, POF_DESCENT, NO_CSTR, 0.0, 2000.0, 160.0},
                   {"LFPG", END_WAYPOINT, 50000.0, POF_DESCENT, NO_CSTR, 0.0, 100.0, 0.0}});
        record->CruiseAltitude = 11000.0;
        CostIndex(*record) = 30;
        SetMemberWeights(70000.0, 70000.0, 60000.0);
        record->DescentCabinRate = 790;  // the schedule's Mach is then 0.78
        SetGreenDotMach(0.6);
        performance->ComputeDescentSpeeds();
        rta = manager->GetWayPoint(3);
        rta->SetRta(36000, 2);
        rta->SetEta(36060);  // 60 s late
    }

    RtaBlock Request(int32_t id) const
    {
        RtaBlock block{};
        block.RtaWaypointSet = 1;
        block.RtaTimeEntered = 1;
        block.RtaWaypointId = id;
        block.RtaTime = 36000;
        return block;
    }

    std::string TakeMessage()
    {
        char text[32] = {};
        uint32_t colour = 0;
        return performance->GetMessage(text, sizeof(text), colour) ? text : "";
    }

    CWayPoint* rta = nullptr;
};

// 60 s late: each step adds 0.4 x 0.01 to the descent Mach while the Mach is below MMO - 0.02,
// then the adjustment is limited and stays.
TEST_F(CPerformanceManagerRtaTest, ALateDescentWaypointRaisesTheDescentMachUpToItsLimit)
{
    ASSERT_NEAR(DescentSpeeds().DescentMach, 0.78, 0.0005);
    int32_t steps = 0;
    bool limited = false;
    while (!limited && steps < 20) {
        const double mach = DescentSpeeds().DescentMach;
        const double before = DescentSpeeds().RtaMachAdjustment;
        limited = performance->AdjustDescentMachForRta(60.0, 0.4);
        EXPECT_EQ(limited, !(mach < 0.80)) << steps;
        EXPECT_NEAR(DescentSpeeds().RtaMachAdjustment - before, limited ? 0.0 : 0.004, 1e-12) << steps;
        ++steps;
    }
    EXPECT_EQ(steps, 6);  // five steps of 0.004 from 0.78, the sixth limited
    EXPECT_NEAR(DescentSpeeds().DescentMach, 0.80, 0.0006);

    // Early: back down towards green dot; inside the dead band the adjustment goes.
    EXPECT_FALSE(performance->AdjustDescentMachForRta(-60.0, 1.0));
    EXPECT_NEAR(DescentSpeeds().RtaMachAdjustment, 0.01, 1e-12);
    EXPECT_FALSE(performance->AdjustDescentMachForRta(0.005, 1.0));
    EXPECT_EQ(DescentSpeeds().RtaMachAdjustment, 0.0);
    SetGreenDotMach(0.9);
    EXPECT_TRUE(performance->AdjustDescentMachForRta(-60.0, 1.0));
}

// Descent waypoints after T/D get the adjusted crossover TAS up to and including the RTA
// waypoint, the economy TAS after it; the cruise waypoints keep theirs.
TEST_F(CPerformanceManagerRtaTest, AfterTheRtaWaypointTheEconomyTasHolds)
{
    performance->AdjustDescentMachForRta(60.0, 0.4);
    const CPerformanceManager::DescentBlock& d = DescentSpeeds();
    ASSERT_GT(d.DescentCrossoverTas, d.EconomyCrossoverTas);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(0)->GetTgtVtas(), 230.0);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(2)->GetTgtVtas(), d.DescentCrossoverTas);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(3)->GetTgtVtas(), d.DescentCrossoverTas);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(4)->GetTgtVtas(), d.EconomyCrossoverTas);
}

// SetRta starts from no adjustment; "SETTING RTA" comes with the first step only; the cycle's
// check stops once the RTA is met or the waypoint is the TO waypoint.
TEST_F(CPerformanceManagerRtaTest, SettingRtaIsRaisedOnceAfterSetRta)
{
    performance->SetRta(Request(rta->GetUniqueId()));
    EXPECT_EQ(performance->GetRtaRequest().RtaWaypointId, rta->GetUniqueId());
    performance->CheckRta();
    EXPECT_EQ(TakeMessage(), "SETTING RTA");
    EXPECT_GT(DescentSpeeds().RtaMachAdjustment, 0.0);
    performance->CheckRta();
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_NEAR(DescentSpeeds().RtaMachAdjustment, 0.008, 1e-12);

    rta->SetEta(36010);  // within the 30 s tolerance
    performance->CheckRta();
    EXPECT_NEAR(DescentSpeeds().RtaMachAdjustment, 0.008, 1e-12);
    rta->SetEta(36060);
    rta->SetTo(1);
    performance->CheckRta();
    EXPECT_NEAR(DescentSpeeds().RtaMachAdjustment, 0.008, 1e-12);
    rta->SetTo(0);

    performance->SetRta(Request(rta->GetUniqueId()));
    EXPECT_EQ(DescentSpeeds().RtaMachAdjustment, 0.0);
    performance->CheckRta();
    EXPECT_EQ(TakeMessage(), "SETTING RTA");
    performance->ClearRta();
    EXPECT_EQ(DescentSpeeds().RtaMachAdjustment, 0.0);
    EXPECT_EQ(performance->GetRtaRequest().RtaWaypointSet, 0);
    performance->CheckRta();
    EXPECT_EQ(TakeMessage(), "");
}

TEST_F(CPerformanceManagerRtaTest, AnRtaOnAnUnknownWaypointIsNotStored)
{
    performance->SetRta(Request(rta->GetUniqueId()));
    performance->SetRta(Request(999));
    EXPECT_EQ(performance->GetRtaRequest().RtaWaypointSet, 0);
    EXPECT_EQ(performance->GetRtaRequest().RtaWaypointId, 0);
    performance->CheckRta();
    EXPECT_EQ(DescentSpeeds().RtaMachAdjustment, 0.0);
    EXPECT_EQ(TakeMessage(), "");
}

// A climb RTA waypoint moves only the climb CAS; at the limit the time error is raised once with
// the name, cut to 23 characters.
TEST_F(CPerformanceManagerRtaTest, AClimbRtaNeverTouchesTheCruiseOrDescentMach)
{
    CWayPoint* const climb = manager->GetWayPoint(0);
    climb->SetPhase(POF_CLIMB);
    climb->SetName("CLIMBPT");
    climb->SetRta(1000, 2);
    climb->SetEta(1100);
    performance->ComputeClimbSpeedSchedule();
    const double cruiseMach = CruiseSpeeds().CruiseMach;
    const double descentMach = DescentSpeeds().DescentMach;
    std::string messages;
    for (int32_t i = 0; i < 200; ++i) {
        performance->AdjustForRta(climb);
        messages += TakeMessage() + "|";
    }
    EXPECT_EQ(CruiseSpeeds().CruiseMachAdjustment, 0.0);
    EXPECT_EQ(CruiseSpeeds().CruiseMach, cruiseMach);
    EXPECT_EQ(DescentSpeeds().RtaMachAdjustment, 0.0);
    EXPECT_EQ(DescentSpeeds().DescentMach, descentMach);
    EXPECT_GT(ClimbSpeeds().ClimbCasAdjustment, 0.0);
    size_t count = 0;
    for (size_t at = messages.find("TIME ERR AT WPT CLIMBPT|"); at != std::string::npos;
         at = messages.find("TIME ERR AT WPT CLIMBPT|", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 1u) << messages;
    EXPECT_EQ(std::string("TIME ERR AT WPT CLIMBPT").size(), 23u);
}
} // namespace
