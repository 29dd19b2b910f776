// The host's input block in both data records with the values derived from it (on ground, true
// airspeed and track, gross-weight CG, take-off speed), and the IRS alignment output of the crew's
// position update.
#include "StartedDualFmcKit.h"

#include <cstring>
#include <limits>

namespace {
class CDualFmcHostInputsTest : public StartedDualFmcKit {};

TEST_F(CDualFmcHostInputsTest, TheInputBlockReachesBothRecordsByteForByte)
{
    uint8_t* block = shared.Bytes() + FmgsHostInputs::kFirstByte;
    for (uint32_t i = 0; i < FmgsHostInputs::kSize; ++i) {
        block[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    In().FlightPhase = 4;  // a phase the pattern would not give
    fmc->CopyHostInputs();
    for (RoutePageInterface* r : {&fmc->GetActRecord(), &fmc->GetSecRecord()}) {
        EXPECT_EQ(memcmp(&r->HostInputs, block, FmgsHostInputs::kSize), 0);
        EXPECT_EQ(r->HostInputs.FlightPhase, 4U);
        EXPECT_EQ(r->HostInputs.McduPower[1], static_cast<uint8_t>(2 * 7 + 3));
        EXPECT_EQ(r->HostInputs.SecCheckMode, In().SecCheckMode);
    }
}

TEST_F(CDualFmcHostInputsTest, APhaseWrittenByTheOwnerLastsUntilTheNextCopy)
{
    In().FlightPhase = 3;
    Frames(1);
    fmc->SetFmgsPhaseInput(6);
    EXPECT_EQ(fmc->GetActRecord().HostInputs.FlightPhase, 6U);
    Frames(1);
    EXPECT_EQ(fmc->GetActRecord().HostInputs.FlightPhase, 3U);
}

TEST_F(CDualFmcHostInputsTest, OnGroundFollowsThePhaseAndTheTakeOffRoll)
{
    struct Case {
        uint32_t phase;
        int32_t origin;       // origin airport index, -1 none
        float height;         // m above the origin's elevation of 25 m
        float verticalSpeed;  // m/s
        uint8_t onGround;
    };
    const Case cases[] = {
        {0, 5, 0.0F, 0.0F, 1},   {1, 5, 0.0F, 0.0F, 1},   {8, 5, 0.0F, 0.0F, 1},
        {2, 5, 0.0F, 0.0F, 1},   // the take-off roll
        {2, 5, 10.0F, 5.0F, 1},  // below 35 ft
        {2, 5, 11.0F, 5.0F, 0},  // above 35 ft: airborne
        {2, -1, 0.0F, 0.5F, 1},  // no origin: the vertical speed decides
        {2, -1, 0.0F, 2.0F, 0},
        {3, 5, 0.0F, 0.0F, 0},   {4, 5, 0.0F, 0.0F, 0},   {7, 5, 0.0F, 0.0F, 0},
    };
    for (const Case& c : cases) {
        for (RoutePageInterface* r : {&fmc->GetActRecord(), &fmc->GetSecRecord()}) {
            r->OriginAirportIndex = c.origin;
            r->OriginElevation = 25.0;
        }
        In().FlightPhase = c.phase;
        In().AircraftAltitude = 25.0F + c.height;
        In().VerticalSpeed = c.verticalSpeed;
        fmc->CopyHostInputs();
        EXPECT_EQ(fmc->GetActRecord().OnGround, c.onGround) << c.phase << " " << c.height << " " << c.verticalSpeed;
        EXPECT_EQ(fmc->GetSecRecord().OnGround, c.onGround);
    }
}

TEST_F(CDualFmcHostInputsTest, TrueAirspeedAndTrackReachTheRecordsAndNonFiniteValuesDoNot)
{
    In().HostTrueAirspeed = 231.5F;
    In().AircraftTrack = -120.25F;
    fmc->CopyHostInputs();
    for (RoutePageInterface* r : {&fmc->GetActRecord(), &fmc->GetSecRecord()}) {
        EXPECT_FLOAT_EQ(r->AircraftTas, 231.5F);
        EXPECT_DOUBLE_EQ(r->AircraftCourse, -120.25);
    }
    In().HostTrueAirspeed = std::numeric_limits<float>::quiet_NaN();
    In().AircraftTrack = std::numeric_limits<float>::infinity();
    fmc->CopyHostInputs();
    EXPECT_EQ(fmc->GetActRecord().AircraftTas, 0.0F);
    EXPECT_EQ(fmc->GetActRecord().AircraftCourse, 0.0);
}

// With no host CG the gross weight's is that of the ZFW at its CG and the fuel at the type's fuel
// CG (27 % MAC for the A320 family, 30 % for the A330); nothing without a ZFW and its CG.
TEST_F(CDualFmcHostInputsTest, GrossWeightCgFromTheZfwItsCgAndTheFuel)
{
    RoutePageInterface& r = fmc->GetActRecord();
    fmc->CopyHostInputs();
    EXPECT_EQ(r.HostCg, 0.0);
    r.ZeroFuelWeightKg = 60000.0;
    ZfwCg(r) = 25.0;
    r.FuelOnBoard = 0.0;
    fmc->CopyHostInputs();
    EXPECT_DOUBLE_EQ(r.HostCg, 25.0);
    r.FuelOnBoard = 20000.0;
    fmc->CopyHostInputs();
    EXPECT_DOUBLE_EQ(r.HostCg, (60000.0 * 25.0 + 20000.0 * 30.0) / 80000.0);  // the A330 of set-up
    fmc->SetAircraftType(13);
    fmc->CopyHostInputs();
    EXPECT_DOUBLE_EQ(r.HostCg, (60000.0 * 25.0 + 20000.0 * 27.0) / 80000.0);
    fmc->GetActPerformance().ComputeGrossWeightCg();
    EXPECT_NEAR(fmc->GetActPerformance().GetGrossWeightCg(), 25.5, 1e-9);
}

// The first leg's speed: the V2 of PERF TAKE OFF, else that of the take-off weight (0.95 of its F
// speed), in m/s; nothing without either.
TEST_F(CDualFmcHostInputsTest, TakeOffSpeedFromV2OrTheWeight)
{
    RoutePageInterface& r = fmc->GetActRecord();
    fmc->CopyHostInputs();
    EXPECT_EQ(fmc->GetActRoutePerf().TakeOffSpeed, 0.0);
    r.TakeOffWeight = 65000.0;
    fmc->CopyHostInputs();
    EXPECT_NEAR(fmc->GetActRoutePerf().TakeOffSpeed, 0.95 * fmc->GetActPerformance().GetFSpeed(65000.0), 1e-9);
    EXPECT_GT(fmc->GetActRoutePerf().TakeOffSpeed, 60.0);
    r.V2 = 145;
    r.V2Entered = 1;
    fmc->CopyHostInputs();
    EXPECT_NEAR(fmc->GetActRoutePerf().TakeOffSpeed, 145 * CDualFmc::kKnotsToMs, 1e-9);
}

TEST_F(CDualFmcHostInputsTest, EfobsAreComputedInPreflightOnly)
{
    RoutePageInterface& r = fmc->GetActRecord();
    r.FuelOnBoard = 5000.0;
    In().FlightPhase = 4;
    fmc->CopyHostInputs();
    fmc->GetActPerformance().UpdateEfob();
    EXPECT_EQ(r.DestinationEfob, 0.0);
    // Before the take-off the EFOBs start from the block less the taxi fuel still to burn.
    r.BlockFuelKg = 5000.0;
    In().FlightPhase = 1;
    fmc->CopyHostInputs();
    fmc->GetActPerformance().UpdateEfob();
    EXPECT_EQ(r.DestinationEfob, 5000.0 - r.TaxiFuel);
}

TEST_F(CDualFmcHostInputsTest, TheAlignmentOfferStaysUpWhileTheRequestStays)
{
    RoutePageInterface& r = fmc->GetActRecord();
    r.PositionUpdateRequest = 1;
    PositionUpdateLatitude(r) = 51.47;
    PositionUpdateLongitude(r) = -0.46;
    for (int i = 0; i < 3; ++i) {
        fmc->SendIrsAlignPosition();
        EXPECT_EQ(shared->cockpit.FmgsIrsAlignRequest, 1);
        EXPECT_EQ(r.PositionUpdateRequest, 1);
    }
    EXPECT_EQ(r.AlignStarted, 1);
    EXPECT_DOUBLE_EQ(shared->cockpit.FmgsIrsAlignLatitude, 51.47);
    EXPECT_DOUBLE_EQ(shared->cockpit.FmgsIrsAlignLongitude, -0.46);
    r.PositionUpdateRequest = 0;
    fmc->SendIrsAlignPosition();
    EXPECT_EQ(shared->cockpit.FmgsIrsAlignRequest, 0);
    EXPECT_DOUBLE_EQ(shared->cockpit.FmgsIrsAlignLatitude, 51.47);
}
} // namespace
