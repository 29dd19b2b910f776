#include "PerformanceManagerFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kLimit = 3048.0; // m, 10,000 ft

// A line of waypoints eastwards along 50 N climbing above the limit and descending below it again,
// with the predicted altitudes the predictions would have written.
class CPerformanceManagerSpeedLimitPointsTest : public PerformanceManagerFixture {
protected:
    void BuildLine(bool discontinuity)
    {
        static const char* const kNames[] = {"W0", "W1", "W2", "W3", "W4"};
        const std::vector<double> altitudes = {500.0, 5000.0, 9000.0, 5000.0, 500.0};
        for (size_t i = 0; i < altitudes.size(); ++i) {
            Place(Point{kNames[i], STANDARD_WAYPOINT, 50.0, 0.5 + 0.5 * static_cast<double>(i)});
        }
        if (discontinuity) {
            Place(Point{"---", DISC_WAYPOINT, 88.0, 0.0});
        }
        MeasureLegs();
        SetAircraft(50.0, 0.5, 90.0F, FmgsPhase::Preflight);
        RunPass();
        for (size_t i = 0; i < altitudes.size(); ++i) {
            CWayPoint* point = manager->GetWayPoint(static_cast<int32_t>(i));
            point->SetPredAlt(altitudes[i]);
            point->SetTgtAlt(altitudes[i] + 1.0);
        }
        record->ClimbSpeedLimitAltitude = kLimit;
        record->ClimbSpeedLimitSpeed = 128.6;
        record->DescentSpeedLimitAltitude = kLimit;
        record->DescentSpeedLimitSpeed = 128.6;
    }

    // One refresh of both points in the phase at the altitude; the counts of climb and descent points.
    std::pair<int32_t, int32_t> Refresh(uint32_t phase, float altitude)
    {
        record->HostInputs.FlightPhase = phase;
        record->HostInputs.AircraftAltitude = altitude;
        performance->UpdateClimbSpeedLimitPoint();
        performance->UpdateDescentSpeedLimitPoint();
        return {CountOfKind(CLB_ACCELL_WAYPOINT), CountOfKind(DES_DECCEL_WAYPOINT)};
    }
};

TEST_F(CPerformanceManagerSpeedLimitPointsTest, EachPointIsPlacedAgainByPhaseAndAltitude)
{
    BuildLine(false);
    struct Case {
        uint32_t Phase;
        float Altitude;
        int32_t Climb, Descent;
    };
    for (const Case c : {
             Case{1, 0.0F, 1, 1},                            // before flight both
             Case{3, 3100.0F, 1, 1},                         // 3000 m is not above 3048 m
             Case{3, 3200.0F, 0, 1},                         // past the climb limit; CLB always keeps the descent point
             Case{4, 3100.0F, 1, 1}, Case{5, 2900.0F, 0, 0}, // 3000 m is below the descent limit
             Case{5, 3000.0F, 0, 1},                         // 3100 m is not
             Case{7, 9000.0F, 0, 1},                         // go-around
             Case{0, 1000.0F, 0, 0},                         // undetermined phase
             Case{8, 1000.0F, 0, 0},                         // done
             Case{2, 9000.0F, 0, 1},                         // take-off far above the climb limit
         }) {
        const auto counts = Refresh(c.Phase, c.Altitude);
        EXPECT_EQ(counts.first, c.Climb) << c.Phase << " " << c.Altitude;
        EXPECT_EQ(counts.second, c.Descent) << c.Phase << " " << c.Altitude;
    }
}

TEST_F(CPerformanceManagerSpeedLimitPointsTest, APlanWithADiscontinuityNeverGetsAClimbPoint)
{
    BuildLine(true);
    ASSERT_TRUE(manager->HasDiscontinuity());
    EXPECT_EQ(Refresh(3, 1000.0F).first, 0);
    EXPECT_EQ(Refresh(1, 0.0F).first, 0);
}

TEST_F(CPerformanceManagerSpeedLimitPointsTest, TheApproachAndGoAroundStepsChangeNothing)
{
    BuildLine(false);
    const int32_t count = manager->GetWayPointCount();
    performance->DoApproachPredictions();
    performance->DoGoAroundPredictions();
    EXPECT_EQ(manager->GetWayPointCount(), count);
}

} // namespace
