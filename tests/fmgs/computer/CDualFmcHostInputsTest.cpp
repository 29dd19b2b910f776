// The host's input block in both data records, the on-ground flag from the copied phase, and the
// IRS alignment output of the crew's position update.
#include "StartedDualFmcKit.h"

#include <cstring>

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

TEST_F(CDualFmcHostInputsTest, OnGroundFollowsTheCopiedPhase)
{
    for (uint32_t phase = 0; phase <= 8; ++phase) {
        In().FlightPhase = phase;
        fmc->CopyHostInputs();
        const uint8_t expected = phase == 0 || phase == 1 || phase == 8 ? 1 : 0;
        EXPECT_EQ(fmc->GetActRecord().OnGround, expected) << phase;
        EXPECT_EQ(fmc->GetSecRecord().OnGround, expected) << phase;
        EXPECT_EQ(fmc->GetActRecord().HostCg, 0.0);
    }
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
