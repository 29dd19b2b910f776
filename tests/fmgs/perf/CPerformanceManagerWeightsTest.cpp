/*
 * Checks how entries, fuel on board and burn turn into gross, take-off and landing weights, and
 * how those weights select the characteristic speeds. Tests put kilograms into the record, call
 * one of the weight methods and compare the record with the manager's own values, which can
 * differ. Order matters: a refresh from the fuel on board clears the weight change flag, and the
 * speeds are looked up from weights that an earlier update has stored. Entries recompute the
 * weights in preflight only, which is why the fixture starts there.
 */
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/perf/CPerformanceManager.h"

#include "PerformanceManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {
using perfunits::kKnotsToMs;
constexpr uint32_t kPreflight = 1;
constexpr uint32_t kClimb = 3;

// Starts each test in preflight with 10000 kg of fuel and the block fuel marked as entered, so
// that fuel comes from the record and not from the route length estimate.
class CPerformanceManagerWeightsTest : public PerformanceManagerFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as it provides the record written below.
        PerformanceManagerFixture::SetUp();
        record->HostInputs.FlightPhase = kPreflight;
        BlockFuelEntered(*record) = 1;
        record->FuelOnBoard = 10000.0;
    }
};

// The zero fuel weight exists twice: after a reset the manager's own value is the default 128950
// kg, while the record's copy is 0.
TEST_F(CPerformanceManagerWeightsTest, ResetKeepsTheDefaultZfwWhileTheRecordIsCleared)
{
    record->ZeroFuelWeightKg = 120000;
    WeightsEntered(*record) = 1;
    record->GrossWeightLarge = 1;
    performance->ResetPerformance();
    EXPECT_DOUBLE_EQ(performance->GetZfw(), 128950.0);
    EXPECT_DOUBLE_EQ(record->ZeroFuelWeightKg, 0.0);
    EXPECT_EQ(WeightsEntered(*record), 0);
    EXPECT_EQ(record->GrossWeightLarge, 0);
}

// The take-off weight was taken from the gross weight before it was rewritten: -200 kg after the
// first ZFW entry.
TEST_F(CPerformanceManagerWeightsTest, ZfwEntryReachesTheTakeOffWeightAtOnce)
{
    record->TaxiFuel = 200.0;
    // Entries are in tonnes, the record in kilograms: 120.0 becomes 120000 kg, and with 10000 kg
    // of fuel the gross weight is 130000 kg.
    performance->SetZfw(120.0);
    EXPECT_DOUBLE_EQ(record->GrossWeight, 130000.0);
    EXPECT_DOUBLE_EQ(record->TakeOffWeight, 130000.0 - 200.0);
    EXPECT_DOUBLE_EQ(performance->GetGrossWeight(), 130000.0);
    EXPECT_DOUBLE_EQ(record->WeightsEchoCg, 23.8);
    performance->SetZfwCg(25.0);
    // The CG entry computes the weights again. The result is still 129800 kg, so the taxi fuel is
    // taken off the gross weight and not a second time off the previous take-off weight.
    EXPECT_DOUBLE_EQ(record->TakeOffWeight, 130000.0 - 200.0);
    EXPECT_DOUBLE_EQ(performance->GetTakeOffWeight(), 129800.0);
    EXPECT_DOUBLE_EQ(ZfwCg(*record), 25.0);
    EXPECT_DOUBLE_EQ(record->WeightsEchoGrossWeight, 130000.0);
    EXPECT_DOUBLE_EQ(record->WeightsEchoFob, 10000.0);
}

TEST_F(CPerformanceManagerWeightsTest, WeightChangeThreshold)
{
    record->ZeroFuelWeightKg = 120000;
    // The two values lie on either side of the threshold: a difference of exactly 100 kg is no
    // change, 100.1 kg is one.
    for (const double taxi : {100.0, 100.1}) {
        record->TaxiFuel = taxi;
        // The first two calls let the stored weights settle, and the refresh then clears the flag
        // their start from zero may have raised. What the last call reports is due to the taxi
        // fuel alone.
        performance->ComputeWeights();
        performance->ComputeWeights();
        performance->RefreshWeightsFromFob();  // clears the flag
        performance->ComputeWeights();
        EXPECT_EQ(performance->IsWeightChanged(), taxi > 100.0) << taxi;
    }
    performance->SetWeightChanged();
    EXPECT_TRUE(performance->IsWeightChanged());
}

// ComputeWeights echoes the entered CG, 23.8 by default, and takes no notice of the host's value;
// the refresh from the fuel on board echoes the host's 31.0.
TEST_F(CPerformanceManagerWeightsTest, ComputeWeightsEchoesTheCgAsGiven)
{
    record->HostCg = 31.0;
    performance->ComputeWeights();
    EXPECT_DOUBLE_EQ(record->WeightsEchoCg, 23.8);
    performance->RefreshWeightsFromFob();
    EXPECT_DOUBLE_EQ(record->WeightsEchoCg, 31.0);
}

TEST_F(CPerformanceManagerWeightsTest, WithoutBlockFuelTheRouteLengthEstimatesTheFuel)
{
    // Until the route cycle measures the plan the route length is 0: the estimate is 0 kg, so the
    // change test of step 2 sees ZFW alone; step 5 takes the record's fuel on board again.
    BlockFuelEntered(*record) = 0;
    BuildSamplePlan();
    performance->ComputeWeights();
    EXPECT_DOUBLE_EQ(performance->GetFuelOnBoard(), 10000.0);
    // The record's zero fuel weight and the estimate are both 0 here, so their sum is too. The
    // gross weight below is then the 10000 kg of fuel alone, without the manager's default of
    // 128950 kg.
    EXPECT_DOUBLE_EQ(performance->GetPreviousTakeOffWeight(), 0.0);
    EXPECT_DOUBLE_EQ(record->GrossWeight, 10000.0);
}

// A plan of 1000 km measured by the route cycle estimates 8500 kg: the take-off weight of step 2
// then matches a record whose fuel on board is 8500 kg, so no weight change is raised; the record's
// fuel on board is taken again afterwards.
TEST_F(CPerformanceManagerWeightsTest, WithoutBlockFuelAThousandKilometrePlanEstimates8500Kg)
{
    BlockFuelEntered(*record) = 0;
    record->ZeroFuelWeightKg = 60000.0;
    record->FuelOnBoard = 8500.0;
    // The second factor is pi / 180, so this is the length of one degree along a meridian and puts
    // B 1000 km due north of A.
    constexpr double kMetresPerDegree = kEarthRadius * 0.017453292519943295;
    Place(Point{"A", STANDARD_WAYPOINT, 45.0, 1.0});
    Place(Point{"B", END_WAYPOINT, 45.0 + 1.0e6 / kMetresPerDegree, 1.0});
    SetAircraft(45.0, 1.0, 0.0F, kPreflight);
    for (int32_t n = 0; n < 3; ++n) {
        performance->ComputeWeights();
    }
    // Clears the flag left by the calls above, so that the next check sees only what the following
    // call raises.
    performance->RefreshWeightsFromFob();
    performance->ComputeWeights();
    // The stored weight is 68500 kg and the one tested is 60000 kg, a difference far above the 100
    // kg threshold.
    EXPECT_TRUE(performance->IsWeightChanged());  // the unmeasured plan estimates 0 kg

    // Waits for one completed pass as well as the computed flag, with a cap of 20 cycles so that a
    // stuck route fails instead of looping.
    for (int32_t n = 0; n < 20 && (manager->GetCompletedPasses() < 1 || !manager->IsRouteComputed()); ++n) {
        manager->DoRouteUpdate();
    }
    ASSERT_TRUE(manager->IsRouteComputed());
    // At 8500 kg for 1000 km, one metre is worth less than 0.01 kg, so this tolerance cannot reach
    // the change threshold.
    EXPECT_NEAR(manager->GetRouteDistance(), 1.0e6, 1.0);
    performance->RefreshWeightsFromFob();
    performance->ComputeWeights();
    EXPECT_FALSE(performance->IsWeightChanged());
    EXPECT_DOUBLE_EQ(performance->GetFuelOnBoard(), 8500.0);
}

// In climb the entry is still stored in the manager and in the record, but the take-off and gross
// weights keep their values.
TEST_F(CPerformanceManagerWeightsTest, OutsidePreflightTheEntriesDoNotRecompute)
{
    record->HostInputs.FlightPhase = kClimb;
    record->TakeOffWeight = 150000.0;
    performance->SetZfw(120.0);
    EXPECT_DOUBLE_EQ(performance->GetZfw(), 120000.0);
    EXPECT_DOUBLE_EQ(record->ZeroFuelWeightKg, 120000.0);
    EXPECT_DOUBLE_EQ(record->TakeOffWeight, 150000.0);
    EXPECT_DOUBLE_EQ(record->GrossWeight, 0.0);
}

TEST_F(CPerformanceManagerWeightsTest, GrossWeightAndCgEntries)
{
    // Brings the 10000 kg into the manager first, because a gross weight entry works back to the
    // zero fuel weight: 140000 - 10000 = 130000 kg.
    performance->RefreshWeightsFromFob();
    performance->SetGrossWeight(140.0);
    EXPECT_DOUBLE_EQ(record->GrossWeight, 140000.0);
    EXPECT_DOUBLE_EQ(record->ZeroFuelWeightKg, 130000.0);
    EXPECT_EQ(record->GrossWeightLarge, 1);
    // The entered CG is kept as an offset to the host's: 30.0 against 28.0 gives +2.0, so when the
    // host moves to 27.0 the result is 29.0.
    record->HostCg = 28.0;
    performance->SetGrossWeightCg(30.0);
    EXPECT_DOUBLE_EQ(record->GrossWeightCg, 30.0);
    EXPECT_EQ(record->GrossWeightCgLarge, 1);
    record->HostCg = 27.0;
    performance->ComputeGrossWeightCg();
    EXPECT_DOUBLE_EQ(performance->GetGrossWeightCg(), 29.0);
}

TEST_F(CPerformanceManagerWeightsTest, UpdateWeightsInAnyPhase)
{
    record->HostInputs.FlightPhase = kClimb;
    BuildSamplePlan();
    manager->GetDestinationWayPoint()->SetEfob(4000.0);
    record->ZeroFuelWeightKg = 120000;
    record->GrossWeight = 131000;
    record->TaxiFuel = 300;
    // Take-off weight is 131000 - 300 kg of taxi fuel, landing weight is 120000 kg plus the 4000
    // kg predicted at the destination. The weight value is zero fuel weight plus fuel on board,
    // 130000 kg, and not the record's 131000 kg.
    performance->UpdateWeights();
    EXPECT_DOUBLE_EQ(record->TakeOffWeight, 130700.0);
    EXPECT_DOUBLE_EQ(record->LandingWeight, 124000.0);
    EXPECT_DOUBLE_EQ(performance->GetLandingWeight(), 124000.0);
    EXPECT_DOUBLE_EQ(performance->GetWeightValue(), 130000.0);
}

TEST_F(CPerformanceManagerWeightsTest, WeightBurnStep)
{
    record->ZeroFuelWeightKg = 120000;
    record->HostInputs.TotalFuelFlow = 7200.0;  // kg/h
    // In these phases nothing is burnt: the gross weight is set anew to 120000 + 10000 kg,
    // whatever it was before.
    for (const uint32_t phase : {0u, 1u, 8u}) {
        record->HostInputs.FlightPhase = phase;
        record->GrossWeight = 1.0;
        EXPECT_TRUE(performance->WeightBurnStep(0.0, 1.0));
        EXPECT_DOUBLE_EQ(record->GrossWeight, 130000.0) << phase;
    }
    record->HostInputs.FlightPhase = kClimb;
    // A time step this small is refused and leaves the weight as it is.
    EXPECT_FALSE(performance->WeightBurnStep(0.00009, 1.0));
    EXPECT_DOUBLE_EQ(record->GrossWeight, 130000.0);
    // 7200 kg/h is 2 kg/s; over 10 s with a factor of 2 that burns 40 kg.
    ASSERT_TRUE(performance->WeightBurnStep(10.0, 2.0));
    EXPECT_DOUBLE_EQ(record->GrossWeight, 130000.0 - 40.0);
    EXPECT_EQ(record->GrossWeightCgLarge, 1);
}

TEST_F(CPerformanceManagerWeightsTest, CharacteristicSpeedsByWeight)
{
    record->HostInputs.FlightPhase = kClimb;
    BuildSamplePlan();
    manager->GetDestinationWayPoint()->SetEfob(0.0);
    record->ZeroFuelWeightKg = 150000;
    record->GrossWeight = 200000;
    performance->UpdateWeights();  // take-off 200000 kg, landing 150000 kg
    // Count the calls that write each set.
    int takeOff = 0;
    int landing = 0;
    double landingSpeeds[3][3] = {};
    // The look-up spreads its work: within 31 calls each of the three sets is written once.
    // Clearing the first speed of every set before a call shows which set that call wrote.
    for (int call = 0; call < 31; ++call) {
        for (auto& set : record->CharacteristicSpeeds) {
            set[0] = 0.0;
        }
        performance->LookUpCharacteristicSpeeds();
        takeOff += record->CharacteristicSpeeds[0][0] > 0.0 ? 1 : 0;
        for (int set = 1; set < 3; ++set) {
            if (record->CharacteristicSpeeds[set][0] > 0.0) {
                ++landing;
                // The copy is needed because the next round clears the first speed again.
                std::copy(std::begin(record->CharacteristicSpeeds[set]), std::end(record->CharacteristicSpeeds[set]),
                          std::begin(landingSpeeds[set]));
            }
        }
    }
    EXPECT_EQ(takeOff, 1);
    EXPECT_EQ(landing, 2);
    // The getter returns knots, the record holds metres per second. The third speed can be read
    // from the record directly, as the loop clears only the first.
    EXPECT_DOUBLE_EQ(performance->GetTakeOffCharacteristicSpeeds()[0], 165.0);
    EXPECT_DOUBLE_EQ(performance->GetTakeOffCharacteristicSpeeds()[1], 205.0);
    EXPECT_DOUBLE_EQ(performance->GetTakeOffCharacteristicSpeeds()[2], 220.0);
    EXPECT_DOUBLE_EQ(record->CharacteristicSpeeds[0][2], 220.0 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(landingSpeeds[1][0], 160.0 * kKnotsToMs);
    EXPECT_DOUBLE_EQ(landingSpeeds[2][1], 200.0 * kKnotsToMs);

    // The A320 family takes its green dot from the green-dot computation.
    performance->SetA320FamilyConstants();
    // Has to run before the look-up, which reads the green dot computed here.
    performance->UpdateGreenDotSpeeds();
    for (int call = 0; call < 31; ++call) {
        performance->LookUpCharacteristicSpeeds();
    }
    // 1.94384 converts metres per second to knots.
    EXPECT_NEAR(performance->GetTakeOffCharacteristicSpeeds()[2], performance->GetGreenDotCas() * 1.94384, 1e-9);
    EXPECT_DOUBLE_EQ(performance->GetTakeOffCharacteristicSpeeds()[0], 190.0);
}

// No weight update has run, so the stored weights are still below the limit and a full round of 31
// calls must leave all sets at 0.
TEST_F(CPerformanceManagerWeightsTest, NoSpeedsBelowTenKilograms)
{
    for (int call = 0; call < 31; ++call) {
        performance->LookUpCharacteristicSpeeds();
    }
    for (const auto& set : record->CharacteristicSpeeds) {
        EXPECT_EQ(set[0], 0.0);
    }
}
} // namespace
