#include "scenario/PfdStates.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr double kKnots = 1.94384;
constexpr double kFeet = 3.280839895;

TEST(PfdStates, EachStateClearsTheBlockAndSetsItsValues)
{
    ScenarioRecord record;
    memset(static_cast<void*>(&record.Pfd(0)), 0xFF, sizeof(PfdDataBlock));
    WritePfdState(record, 0, PfdState::TakeOffRoll);
    const PfdDataBlock& b = record.Pfd(0);
    EXPECT_EQ(b.OnGround, 1);
    EXPECT_NEAR(b.Airspeed * kKnots, 120.0, 1e-3);
    EXPECT_NEAR(b.V1OrGreenDot * kKnots, 140.0, 1e-3);
    EXPECT_NEAR(b.PfdMaxSpeed * kKnots, 350.0, 1e-3);
    EXPECT_NEAR(b.Altitude * kFeet, 80.0, 1e-3);
    EXPECT_STREQ(b.BaroReferenceText, "1013");
    EXPECT_EQ(b.HeadingStatus | b.AirspeedStatus | b.AltitudeStatus | b.PfdMaxSpeedInvalid, 0u);
    EXPECT_EQ(b.ApproachDeviationMode, 0);

    WritePfdState(record, 0, PfdState::Climb);
    EXPECT_EQ(record.Pfd(0).OnGround, 0);
    EXPECT_STREQ(record.Pfd(0).BaroReferenceText, "STD");
    EXPECT_EQ(record.Pfd(0).SelectedAltitude, 150);
    EXPECT_NEAR(record.Pfd(0).Altitude * kFeet, 12390.0, 1e-2);

    WritePfdState(record, 1, PfdState::IlsApproach);
    EXPECT_EQ(record.Pfd(1).ProtectionLawFlag, 1);
    EXPECT_EQ(record.Pfd(1).IlsStation.IlsCourse, 273);
    EXPECT_EQ(record.Pfd(1).ApproachDeviationMode, 1);
    // The other side keeps its state.
    EXPECT_STREQ(record.Pfd(0).BaroReferenceText, "STD");
}

TEST(PfdStates, AttitudeAnnunciatorApproachAndStandby)
{
    ScenarioRecord record;
    memset(static_cast<void*>(&record.PfdExtra(0)), 0xFF, sizeof(PfdExtraBlock));
    WritePfdState(record, 0, PfdState::Climb);
    EXPECT_EQ(record.Pfd(0).Pitch, 10.0f);
    EXPECT_EQ(record.Pfd(0).Roll, 15.0f);
    EXPECT_EQ(record.Pfd(0).RadioAltitudeStatus, 1u);
    EXPECT_NEAR(record.Pfd(0).VerticalSpeed * 196.848, 2000.0, 1e-2);
    const FmaBlock& fma = record.PfdExtra(0).Fma;
    EXPECT_EQ(fma.Show, 1);
    EXPECT_STREQ(fma.Cells[0][0].Text, "THR CLB");
    EXPECT_STREQ(fma.Cells[1][1].Text, "ALT");
    EXPECT_EQ(fma.Cells[1][1].Attributes, 0x0101);
    EXPECT_EQ(fma.Message[0], '\0');

    WritePfdState(record, 1, PfdState::IlsApproach);
    const PfdDataBlock& b = record.Pfd(1);
    EXPECT_STREQ(b.IlsStation.Ident, "ILL");
    EXPECT_EQ(b.IlsStation.DmeDistance, 320);
    EXPECT_FLOAT_EQ(b.LocaliserDeviation, 0.4f);
    EXPECT_EQ(b.OuterMarker, 1);
    EXPECT_STREQ(record.PfdExtra(1).Fma.Cells[3][2].Text, "DH@200");

    WriteStandbyState(record, PfdState::IlsApproach);
    const StandbyDataBlock& standby = record.Get()->cockpit.StandbyData;
    EXPECT_EQ(standby.Pitch, 2.5);
    EXPECT_NEAR(standby.Altitude * kFeet, 720.0, 1e-6);
    EXPECT_EQ(standby.AltimeterFlag, 1);

    PfdState state = PfdState::TakeOffRoll;
    EXPECT_TRUE(PfdStateFromName("IlsApproach", state));
    EXPECT_EQ(state, PfdState::IlsApproach);
    EXPECT_FALSE(PfdStateFromName("Cruise", state));
    EXPECT_FALSE(PfdStateFromName(nullptr, state));
}

TEST(PfdStates, NamesAreDistinct)
{
    EXPECT_STREQ(PfdStateName(PfdState::TakeOffRoll), "TakeOffRoll");
    EXPECT_STREQ(PfdStateName(PfdState::Climb), "Climb");
    EXPECT_STREQ(PfdStateName(PfdState::IlsApproach), "IlsApproach");
}

} // namespace
