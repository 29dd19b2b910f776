// Standby navigation of the radio management panel: entered by a right press on the NAV guard and
// a press of NAV, with VOR 0 active at 112.55 and ADF 0 at 207.5.
#include "RmpFixture.h"

namespace {

#ifdef PLANDOR_GENERATED_BITMAPS
class CA330_RmpNavTest : public RmpFixture {
protected:
    void SetUp() override
    {
        Put<float>(kActive + 24, 112.55f);
        Put<float>(kActive + 32, 207.5f);
        Put<float>(kActive + 40, 110.3f);
        Start();
        EnterNav();
    }
};

TEST_F(CA330_RmpNavTest, NavStateAndItsByte)
{
    EXPECT_EQ(panel.GetNavState(), 1);
    EXPECT_EQ(Bytes()[kNavState], 1);
    // The NAV byte stays unwritten.
    EXPECT_EQ(Bytes()[kButtons + CA330_Rmp::kNav], 0);
    EXPECT_EQ(panel.GetButton(CA330_Rmp::kNav).GetLampState(), kLampTop);
}

TEST_F(CA330_RmpNavTest, TheClosedGuardKeepsNavOut)
{
    // Close the guard again: NAV no longer takes the mouse.
    PointAtCentre(panel.GetNavGuard(0));
    UpdateWith(kMouseRightDown);
    UpdateWith(kMouseReleased);
    Click(CA330_Rmp::kNav);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(panel.GetNavState(), 1);
}

TEST_F(CA330_RmpNavTest, VorShowsTheActiveFrequencyAsStandby)
{
    Click(CA330_Rmp::kVor);
    EXPECT_EQ(panel.GetMode(), CA330_Rmp::kModeVor);
    EXPECT_EQ(Standby(), "112.550");
    EXPECT_STREQ(panel.GetActiveText(), "112.550");
    Click(CA330_Rmp::kVor + 1);
    EXPECT_EQ(Standby(), "110.300");
}

TEST_F(CA330_RmpNavTest, CoursesWrapAtBothEnds)
{
    Click(CA330_Rmp::kVor);
    Click(CA330_Rmp::kXfr);
    EXPECT_EQ(panel.GetNavStage(), 1);
    panel.GetNavAccumulator(CA330_Rmp::kVorCourse).SetValue(360);
    KnobClick();
    EXPECT_EQ(At<int32_t>(kVorCourse), 0);
    KnobClick(false);
    EXPECT_EQ(At<int32_t>(kVorCourse), 360);
    EXPECT_EQ(Standby(), " C- 360");
    // The ILS course is written at every navigation step as well.
    EXPECT_EQ(At<int32_t>(kIlsCourse), 167);
}

TEST_F(CA330_RmpNavTest, FrequencyStageLimits)
{
    Click(CA330_Rmp::kVor);
    panel.GetNavAccumulator(CA330_Rmp::kVorFrequency).SetValue(11750);
    PushKnob();
    KnobClick();
    EXPECT_EQ(Standby(), "117.950");
    PushKnob();
    panel.GetNavAccumulator(CA330_Rmp::kVorFrequency).SetValue(10800);
    KnobClick(false);
    EXPECT_EQ(Standby(), "108.000");
    KnobClick();
    EXPECT_EQ(Standby(), "108.050");
}

TEST_F(CA330_RmpNavTest, AdfShowsItsFrequencyAndRequestsNothingBeforeATransfer)
{
    Click(CA330_Rmp::kVor + 3);
    EXPECT_EQ(Standby(), "  207.5");
    EXPECT_EQ(At<int32_t>(kAdfRequest), -1);
    EXPECT_EQ(Active(), "  207.5");
}

TEST_F(CA330_RmpNavTest, VorTransferThenCourseThenBack)
{
    Click(CA330_Rmp::kVor);
    Press(CA330_Rmp::kXfr);
    EXPECT_EQ(At<int32_t>(kVorRequest), 11255);
    EXPECT_EQ(At<int32_t>(kCounter), 10);
    EXPECT_EQ(At<int32_t>(kNavMode), 6);
    EXPECT_EQ(Standby(), " C- 121");
    UpdateWith(kMouseReleased);
    EXPECT_EQ(At<int32_t>(kCounter), 9);
    Click(CA330_Rmp::kXfr);
    EXPECT_EQ(At<int32_t>(kVorRequest), 11255);
    EXPECT_EQ(panel.GetNavStage(), 0);
    EXPECT_EQ(Standby(), "112.550");
    // No new count at the return to the frequency stage.
    EXPECT_EQ(At<int32_t>(kCounter), 8);
}

TEST_F(CA330_RmpNavTest, IlsTransferWritesItsRequest)
{
    Click(CA330_Rmp::kVor + 1);
    Click(CA330_Rmp::kXfr);
    EXPECT_EQ(At<int32_t>(kIlsRequest), 11030);
    EXPECT_EQ(At<int32_t>(kVorRequest), -1);
    EXPECT_EQ(At<int32_t>(kNavMode), 7);
}

TEST_F(CA330_RmpNavTest, AdfTunesInBothStages)
{
    Click(CA330_Rmp::kVor + 3);
    KnobClick();
    EXPECT_EQ(Standby(), "  207.6");
    Click(CA330_Rmp::kXfr);
    EXPECT_EQ(panel.GetNavStage(), 1);
    EXPECT_EQ(At<int32_t>(kAdfRequest), 2076);
    KnobClick();
    EXPECT_EQ(Standby(), "  207.7");
    Click(CA330_Rmp::kXfr);
    EXPECT_EQ(panel.GetNavStage(), 0);
    PushKnob();
    KnobClick();
    EXPECT_EQ(Standby(), "  208.7");
}

TEST_F(CA330_RmpNavTest, MlsTunesNothingAndTransfersOnlyTheMode)
{
    Click(CA330_Rmp::kVor + 2);
    KnobClick();
    EXPECT_EQ(Standby(), "-----");
    EXPECT_STREQ(panel.GetActiveText(), "      ");
    Press(CA330_Rmp::kXfr);
    EXPECT_EQ(At<int32_t>(kNavMode), 8);
    EXPECT_EQ(At<int32_t>(kCounter), 10);
    EXPECT_EQ(At<int32_t>(kVorRequest), -1);
    EXPECT_EQ(At<int32_t>(kAdfRequest), -1);
    EXPECT_EQ(At<int32_t>(kIlsRequest), -1);
    EXPECT_EQ(panel.GetNavAccumulator(CA330_Rmp::kVorFrequency).GetValue(), 11255);
}

TEST_F(CA330_RmpNavTest, LeavingRestoresTheModeOfEntry)
{
    Click(CA330_Rmp::kVor);
    Click(CA330_Rmp::kXfr);
    Click(2);
    EXPECT_EQ(panel.GetMode(), 2);
    Click(CA330_Rmp::kNav);
    EXPECT_EQ(panel.GetNavState(), 0);
    EXPECT_EQ(panel.GetMode(), 0);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(Bytes()[kNavState], 0);
    EXPECT_EQ(At<int32_t>(kVorRequest), -1);
    EXPECT_EQ(At<int32_t>(kAdfRequest), -1);
    EXPECT_EQ(At<int32_t>(kIlsRequest), -1);
    EXPECT_EQ(panel.GetNavStage(), 0);
}

// A host value at the lowest count stays there instead of overflowing.
TEST_F(CA330_RmpNavTest, TransferCounterStopsAtTheLowestValue)
{
    Click(CA330_Rmp::kVor);
    Put<int32_t>(kCounter, std::numeric_limits<int32_t>::min() + 1);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(At<int32_t>(kCounter), std::numeric_limits<int32_t>::min());
    UpdateWith(kMouseReleased);
    EXPECT_EQ(At<int32_t>(kCounter), std::numeric_limits<int32_t>::min());
    Put<int32_t>(kCounter, 5);
    UpdateWith(kMouseReleased);
    EXPECT_EQ(At<int32_t>(kCounter), 4);
}
#endif

} // namespace
