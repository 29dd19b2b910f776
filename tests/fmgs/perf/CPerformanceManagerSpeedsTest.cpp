/*
 * Checks the speeds the performance manager derives from weight, temperature and VLS. Green dot is
 * compared with a separate GreenDot run on the weight the manager is expected to use, while the F,
 * S and margin checks compare with fixed figures. Choosing an aircraft family's constants affects
 * the calls that follow, so the order of calls within a test matters.
 */
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/perf/CPerformanceManager.h"

#include "PerformanceManagerFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using perfunits::kKnotsToMs;

using CPerformanceManagerSpeedsTest = PerformanceManagerFixture;

TEST_F(CPerformanceManagerSpeedsTest, GreenDotIsPublishedWithTheWeightRaisedToTheFloor)
{
    struct Case {
        bool A320;
        double Weight;
        double UsedWeight;
        int Type;
    };
    // The weight is bounded at both ends: 20000 becomes 80000 with the A330 constants but 35000
    // with the A320 ones, 200000 passes unchanged, and 2.0e6 is cut to 1.0e6.
    const Case cases[] = {{false, 20000, 80000, 9}, {true, 20000, 35000, 13}, {false, 200000, 200000, 9},
                          {true, 2.0e6, 1.0e6, 13}};
    for (const Case& c : cases) {
        if (c.A320) {
            performance->SetA320FamilyConstants();
        } else {
            performance->SetA330Constants();
        }
        record->GrossWeight = c.Weight;
        record->HostInputs.AircraftAltitude = 9000.0f;
        record->HostInputs.StaticAirTemperature = -40.0f;
        performance->SetVls(60.0);
        performance->UpdateGreenDotSpeeds();
        GreenDot reference;
        reference.Compute(GreenDot::Input{c.UsedWeight, 9000.0, -40.0, 60.0, c.Type});
        EXPECT_DOUBLE_EQ(record->GreenDotTas, reference.GetTas()) << c.Weight;
        EXPECT_DOUBLE_EQ(record->GreenDotCas, reference.GetCas());
        EXPECT_DOUBLE_EQ(record->GreenDotMach, reference.GetMach());
        EXPECT_DOUBLE_EQ(performance->GetGreenDotCas(), reference.GetCas());
    }
}

TEST_F(CPerformanceManagerSpeedsTest, ImpossibleHostTemperatureKeepsTheGreenDotFinite)
{
    record->GrossWeight = 200000;
    performance->SetVls(60.0);
    for (const float temperature : {-300.0f, std::numeric_limits<float>::quiet_NaN()}) {
        record->HostInputs.StaticAirTemperature = temperature;
        performance->UpdateGreenDotSpeeds();
        EXPECT_TRUE(std::isfinite(record->GreenDotTas));
        EXPECT_TRUE(std::isfinite(record->GreenDotCas));
        // With an unusable temperature the CAS rests on the lower VLS margin, 62 for a VLS of 60,
        // the same floor LimitToVlsMargin gives.
        EXPECT_NEAR(record->GreenDotCas, 62.0, 1e-6);
    }
}

TEST_F(CPerformanceManagerSpeedsTest, FlapAndSlatSpeeds)
{
    EXPECT_DOUBLE_EQ(performance->GetFSpeedForConfig(200000, true), performance->GetFSpeedForConfig(200000, false));
    EXPECT_DOUBLE_EQ(performance->GetFSpeedForConfig(200000, false), 165.0 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(performance->GetSSpeed(150000), 200.0 * kKnotsToMs);
    performance->SetA320FamilyConstants();
    // Only after the switch to A320 constants does the configuration flag matter: 7.72 m/s is
    // about 15 kt.
    EXPECT_NEAR(performance->GetFSpeedForConfig(60000, true) - performance->GetFSpeedForConfig(60000, false), 7.72,
                0.005);
    EXPECT_DOUBLE_EQ(performance->GetFSpeed(60000), 143.0 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(performance->GetSSpeed(60000), 185.0 * kKnotsToMs);
}

TEST_F(CPerformanceManagerSpeedsTest, VlsMargin)
{
    performance->SetVls(60.0);
    // With VLS at 60, 50 is raised to 62, 100 lies within the range and stays, and 600 is capped
    // at 500.
    EXPECT_DOUBLE_EQ(performance->LimitToVlsMargin(50.0), 62.0);
    EXPECT_DOUBLE_EQ(performance->LimitToVlsMargin(100.0), 100.0);
    EXPECT_DOUBLE_EQ(performance->LimitToVlsMargin(600.0), 500.0);
}
} // namespace
