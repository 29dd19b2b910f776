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

TEST(PfdStates, NamesAreDistinct)
{
    EXPECT_STREQ(PfdStateName(PfdState::TakeOffRoll), "TakeOffRoll");
    EXPECT_STREQ(PfdStateName(PfdState::Climb), "Climb");
    EXPECT_STREQ(PfdStateName(PfdState::IlsApproach), "IlsApproach");
}

} // namespace
