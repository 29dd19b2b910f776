#include "PerformanceManagerFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

class CPerformanceManagerTopOfDescentTest : public PerformanceManagerFixture {
protected:
    void SetUp() override
    {
        PerformanceManagerFixture::SetUp();
        // Slot 0 at 51 N 1 E; no T/C, so the cruise is measured from slot 0.
        PlacePlan({{"A", STANDARD_WAYPOINT, 0.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 0.0},
                   {"B", STANDARD_WAYPOINT, 90000.0, POF_CRUISE, NO_CSTR, 0.0, 0.0, 0.0},
                   {"C", STANDARD_WAYPOINT, 90000.0, POF_DESCENT, NO_CSTR, 0.0, 0.0, 0.0}});
    }
};

// 0.1 degree of latitude is about 11.1 km, 1 degree about 111 km.
TEST_F(CPerformanceManagerTopOfDescentTest, TheTopOfDescentNeedsFiveMinutesOfCruiseOutsideCruise)
{
    struct Case {
        uint32_t Phase;
        double Latitude;
        double Tas;
        const char* Text; // nullptr: accepted
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case c : {
             Case{3, 52.0, 200.0, nullptr}, Case{3, 51.1, 200.0, "No T/D : Cruse time < 5 minutes"},
             Case{3, 52.0, 0.0, "No T/D :Tgt Vtas = 0"}, Case{3, 52.0, nan, "No T/D :Tgt Vtas = 0"},
             Case{3, 51.0, 200.0, "No T/D : no cruise disatance"}, Case{4, 51.0, 0.0, nullptr}, // in CRZ any position
         }) {
        helpText[0] = '\0';
        record->HostInputs.FlightPhase = c.Phase;
        // T/D on the leg from A: the cruise is measured from A.
        const bool accepted = performance->CheckTopOfDescent(GeoPosition{1.0, c.Latitude, 0.0}, 1, c.Tas);
        EXPECT_EQ(accepted, c.Text == nullptr) << c.Latitude << " " << c.Tas;
        EXPECT_EQ(std::string(helpText), c.Text != nullptr ? c.Text : "") << c.Latitude << " " << c.Tas;
    }
}

// The cruise is flown along the plan: with B 1 degree north of A, a T/D on the leg from B that has
// turned back to 5.5 km from A lies 111 km and then some 105 km of cruise from A, not 5.5 km.
TEST_F(CPerformanceManagerTopOfDescentTest, TheCruiseIsMeasuredAlongThePlan)
{
    record->HostInputs.FlightPhase = 3;
    CWayPoint* const b = manager->GetWayPoint(1);
    ASSERT_NE(b, nullptr);
    b->SetLat(52.0);
    helpText[0] = '\0';
    EXPECT_TRUE(performance->CheckTopOfDescent(GeoPosition{1.0, 51.05, 0.0}, 2, 200.0)) << helpText;
    EXPECT_FALSE(performance->CheckTopOfDescent(GeoPosition{1.0, 51.05, 0.0}, 1, 200.0));
    EXPECT_EQ(std::string(helpText), "No T/D : Cruse time < 5 minutes");
}

TEST_F(CPerformanceManagerTopOfDescentTest, NoLevelOffWithinTwoHundredFeetOrOutsideDescent)
{
    record->HostInputs.FlightPhase = 5;
    record->HostInputs.AircraftAltitude = 3000.0F;
    performance->ComputeDescentLevelOff(100.0); // 3048 m, 48 m away
    EXPECT_FALSE(IsDescentLevelOffValid());
    record->HostInputs.FlightPhase = 4;
    record->HostInputs.AircraftAltitude = 8000.0F;
    performance->ComputeDescentLevelOff(100.0);
    EXPECT_FALSE(IsDescentLevelOffValid());
}

TEST_F(CPerformanceManagerTopOfDescentTest, TheDescentFuelBurnIsTheDescentFlowTimesTheStep)
{
    const double flow =
        performance->FuelFlow(CPerformanceManager::FuelFlowRequest{POF_DESCENT, 180000.0, 200.0, 5000.0, 0.0});
    EXPECT_NEAR(performance->GetDescentFuelBurn(5000.0, 180000.0, 200.0, 5.0), 5.0 * flow, 1e-12);
}

} // namespace
