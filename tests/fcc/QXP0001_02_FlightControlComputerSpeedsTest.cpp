/*
 * Checks the stall-speed tables and the operating speeds built on them. A lookup takes flap angle
 * and weight, works in knots and returns m/s; ComputeNormalLawSpeeds and ComputeBackupSpeeds
 * combine such values with the configuration, the displayed weight and the correction terms. Both
 * return their base speed and leave the derived ones to be fetched with GetAlphaSpeeds. The
 * configuration must have been read from the bus first, which the derived fixture does in
 * SetFlaps.
 */
#include "FccTest.h"

namespace {
using namespace fcc_test;

TEST(FccAlphaSpeeds, StallSpeedTable)
{
    QXP0001_02_FlightControlComputer fcc;
    // A computer built without a record has no tables until InitialiseAlphaSpeeds runs, and a
    // lookup then gives 0 rather than failing.
    EXPECT_EQ(fcc.GetStallSpeed(32.0, 200000.0), 0.0);  // no tables yet
    fcc.InitialiseAlphaSpeeds();
    // Flaps 40 gives the same 97 knots as flaps 32, so angles beyond the table end are held at it.
    const struct {
        double flap;
        double weight;
        double knots;
    } kCases[] = {{32.0, 200000.0, 97.0}, {26.0, 187500.0, 108.0}, {0.0, 50000.0, 160.0},
                  {0.0, 400000.0, 175.0}, {40.0, 200000.0, 97.0},  {17.0, 250000.0, 122.0}};
    for (const auto& c : kCases) {
        EXPECT_NEAR(fcc.GetStallSpeed(c.flap, c.weight), c.knots * 0.5144456333854638, kTolerance)
            << c.flap << " " << c.weight;
    }
    // The same results as plain numbers, so that a change to the knots factor does not go
    // unnoticed: 97 knots is 49.9012 m/s.
    EXPECT_NEAR(fcc.GetStallSpeed(32.0, 200000.0), 49.90122643838999, kTolerance);
    EXPECT_NEAR(fcc.GetStallSpeed(26.0, 187500.0), 55.56012840563009, kTolerance);
    fcc.InitialiseAlphaSpeeds();  // a second call keeps one set of tables
    fcc.ReleaseAlphaSpeeds();
    fcc.ReleaseAlphaSpeeds();
    EXPECT_EQ(fcc.GetStallSpeed(32.0, 200000.0), 0.0);
}

TEST(FccAlphaSpeeds, InitialEntries)
{
    HeapSimRecord heap;
    QXP0001_02_FlightControlComputer fcc(heap.Get(), 0);
    AlphaSpeedRecord speeds;
    fcc.GetAlphaSpeeds(speeds);
    for (int i = 0; i < AlphaSpeedRecord::kSpeeds; ++i) {
        // Even entries start at 0 and odd ones at -1.
        EXPECT_EQ(speeds.Speed[i], i % 2 ? -1.0 : 0.0) << i;
    }
    EXPECT_EQ(speeds.Computed, 0);
}

TEST(FccAlphaSpeeds, SharedRules)
{
    EXPECT_EQ(VlsFactorForAngle(0.0), 1.13);
    EXPECT_EQ(VlsFactorForAngle(7.1), 1.23);
    EXPECT_EQ(SpeedCorrectionTerm(0.0, 5.0), 0.0);
    EXPECT_EQ(SpeedCorrectionTerm(5.0, 0.0), 0.0);
    // The term is a tenth of the sum here, (2 + 3) / 10 = 0.5, but 0 as soon as one input is 0.
    EXPECT_NEAR(SpeedCorrectionTerm(2.0, 3.0), 0.5, kTolerance);
}

class FccSpeedsTest : public FccTest {
protected:
    // Flaps 32 (configuration 5), read in one cycle.
    void SetFlaps(double flaps, double slats)
    {
        for (int signal : {51, 52}) {
            WriteSignal(heap, kSurfaceBus, signal, flaps);
        }
        for (int signal : {53, 54}) {
            WriteSignal(heap, kSurfaceBus, signal, slats);
        }
        // Two readings, because the configuration is taken from the slats of the reading before;
        // after one it could still reflect the old slats.
        fcc->ReadBusInputs();
        fcc->ReadBusInputs();
    }
};

TEST_F(FccSpeedsTest, NormalAndBackupSpeeds)
{
    heap->aircraftState.Mach = 0.2;
    SetFlaps(32.0, 20.0);
    const double s = fcc->ComputeNormalLawSpeeds();
    AlphaSpeedRecord speeds;
    fcc->GetAlphaSpeeds(speeds);
    // The table gives 49.9012 for this flap and weight, and 1.1 times that is 54.8913. Entry 4 is
    // 1.1 times the result and entry 0 is 1.23 times it.
    EXPECT_NEAR(s, 54.8913, 5e-5);
    EXPECT_NEAR(speeds.Speed[4], 60.3805, 5e-5);
    EXPECT_NEAR(speeds.Speed[0], 67.5164, 5e-5);
    // This entry started at -1, so 0 shows that the call wrote it.
    EXPECT_EQ(speeds.Speed[1], 0.0);
    EXPECT_EQ(speeds.Computed, 1);
    const double b = fcc->ComputeBackupSpeeds();
    fcc->GetAlphaSpeeds(speeds);
    EXPECT_NEAR(b, 46.0000, 5e-5);
    EXPECT_NEAR(speeds.Speed[8], 47.8400, 5e-5);
    EXPECT_NEAR(speeds.Speed[2], speeds.Speed[8] * 1.23, kTolerance);
}

TEST_F(FccSpeedsTest, MissingWeightGivesTheHeaviest)
{
    SetFlaps(32.0, 20.0);
    // The weight itself is still a good 200000, so the status alone must cause the switch to
    // 291000.
    for (int32_t status : {6, 4, 1}) {
        heap->cockpit.SdControl.StandardArea.SdGrossWeightStatus = status;
        EXPECT_NEAR(fcc->ComputeBackupSpeeds(), fcc->GetStallSpeed(32.0, 291000.0), kTolerance) << status;
    }
    // Status back to 0, so that now only the NaN can cause the fallback.
    heap->cockpit.SdControl.StandardArea.SdGrossWeightStatus = 0;
    heap->cockpit.SdControl.StandardArea.SdGrossWeight = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NEAR(fcc->ComputeBackupSpeeds(), fcc->GetStallSpeed(32.0, 291000.0), kTolerance);
}

TEST_F(FccSpeedsTest, CorrectionNeedsBothTerms)
{
    SetFlaps(32.0, 20.0);
    const double plain = fcc->ComputeBackupSpeeds();
    heap->aircraftState.SpeedCorrection1 = 4.0;
    EXPECT_NEAR(fcc->ComputeBackupSpeeds(), plain, kTolerance);
    heap->aircraftState.SpeedCorrection2 = 6.0;
    EXPECT_NEAR(fcc->ComputeBackupSpeeds(), plain + 1.0, kTolerance);
}

TEST_F(FccSpeedsTest, EffectiveFlapAngle)
{
    // The angle follows the configuration, not the measured flaps: measured 10 in configuration 1
    // gives 0, and measured 0 in configuration 2 gives 10. The Vls factor follows that angle.
    SetFlaps(10.0, 0.0);  // configuration 1 whatever the flaps show
    EXPECT_EQ(fcc->GetConfiguration(), 1);
    EXPECT_EQ(fcc->GetEffectiveFlapAngle(), 0.0);
    EXPECT_EQ(fcc->GetVlsFactor(), 1.13);
    SetFlaps(0.0, 20.0);
    EXPECT_EQ(fcc->GetConfiguration(), 2);
    EXPECT_EQ(fcc->GetEffectiveFlapAngle(), 10.0);
    EXPECT_EQ(fcc->GetVlsFactor(), 1.23);
}

} // namespace
