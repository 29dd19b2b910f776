/*
 * Checks the go-around performance page on the active and the secondary plan: its phase prompts,
 * the confirmation before the approach phase is activated, and the entry of the acceleration
 * altitudes. SetUp puts both plans' records in phase 7 before the page is shown, so a test that
 * needs another phase changes it afterwards. Keys are pressed on the first MCDU, and results are
 * read from its decoded screen and from the records. The records tell a real activation request
 * from a mere change of page.
 */
#include "fmgs/mcdu/McduManagementKit.h"

#include "fmgs/records/McduPageIds.h"

#include <gtest/gtest.h>

namespace {

constexpr double kFeet = CMcduBasePage::kFeetToMetres;

class PerfGaPageTest : public McduManagementKit {
protected:
    void SetUp() override
    {
        // The override replaces the kit's own SetUp, so that has to be called here, before the
        // records and pages are used.
        McduManagementKit::SetUp();
        SetPhase(7);
        mcdu[0]->ResetPages();
        mcdu[0]->ResetSecPages();
        Show(McduPageId::PerfGaPage);
    }
    // The computer copies the host's inputs into both plans' records.
    void SetPhase(uint32_t phase)
    {
        record->HostInputs.FlightPhase = phase;
        secRecord->HostInputs.FlightPhase = phase;
    }
    std::string Data(int row, int from, int count) const { return Screen().Data[row].Text(from, count); }
    std::string Label(int row, int from, int count) const { return Screen().Labels[row].Text(from, count); }
};

TEST_F(PerfGaPageTest, NextPhaseStaysWhileTheConfirmationIsPendingAndLeadsOnWithoutActivating)
{
    EXPECT_EQ(Screen().Title.ColourAt(TitleLine().find("GO AROUND")), McduColourCode::Green);
    EXPECT_EQ(Data(5, 0, 11), "{APPR PHASE");
    EXPECT_EQ(Data(5, 18, 6), "PHASE>");
    // The first press only arms the confirmation: the page stays and no request is written.
    Press(McduKeyCode::LskL6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::PerfGaPage);
    // NEXT PHASE is drawn over the last letter of the confirmation prompt.
    EXPECT_EQ(Data(5, 0, 24), "*CONFIRM APPR PHASPHASE>");
    // "*CONFIRM APPR PHASE" fills columns 0 to 18 and "PHASE>" starts at column 18, so the final E
    // is lost.
    EXPECT_EQ(Screen().Data[5].ColourAt(0), McduColourCode::Amber);
    EXPECT_EQ(Label(5, 19, 4), "NEXT");
    Cycle(0, McduKeyCode::LskR6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::ApproachPage);
    // Leaving by NEXT PHASE while the confirmation is pending must not count as the second press.
    EXPECT_EQ(record->ApproachPhaseRequest, 0);

    // The approach page in the go-around phase leads back here, where the confirmation starts
    // again; two presses activate.
    Idle();
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::PerfGaPage);
    // One cycle changes the page id; the prompt is checked only after another has run.
    Idle();
    EXPECT_EQ(Data(5, 0, 11), "{APPR PHASE");
    Press(McduKeyCode::LskL6);
    Cycle(0, McduKeyCode::LskL6);
    EXPECT_EQ(record->ApproachPhaseRequest, 1);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::ApproachPage);
}

TEST_F(PerfGaPageTest, OnTheSecondaryPlanNoPromptsNoActivationAndNoEngOutAcc)
{
    Show(McduPageId::SecPerfGaPage);
    EXPECT_NE(TitleLine().find("SEC GO AROUND"), std::string::npos);
    EXPECT_EQ(Data(5, 0, 11), std::string(11, ' '));
    EXPECT_EQ(Data(5, 18, 6), "PHASE>");
    EXPECT_EQ(Label(4, 13, 11), std::string(11, ' '));
    EXPECT_EQ(Data(4, 13, 11), std::string(11, ' '));
    // Three presses are one more than the two that activate on the active plan.
    for (int press = 0; press < 3; ++press) {
        Press(McduKeyCode::LskL6);
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecPerfGaPage);
    }
    EXPECT_EQ(secRecord->ApproachPhaseRequest, 0);
    // The active record is checked too, so a press on the secondary page cannot activate through
    // the other plan.
    EXPECT_EQ(record->ApproachPhaseRequest, 0);
    Cycle(0, McduKeyCode::LskR6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecApproachPage);
}

TEST_F(PerfGaPageTest, AccelerationAltitudesWorkAgainstTheDestination)
{
    record->OriginElevationValid = 1;
    record->DestinationElevation = 1000.0 * kFeet;
    record->OriginElevation = 3000.0 * kFeet;  // not this page's airport
    // The 800 ft entry is raised to 1400 ft, 400 ft above the destination's 1000 ft. Measured from
    // the origin's 3000 ft the same margin would give 3400 ft, so the result shows which airport
    // counts.
    Press(5, "800/3000");
    EXPECT_NEAR(record->GoAroundThrRedAltitude, 1400.0 * kFeet, 1e-6);
    EXPECT_NEAR(record->GoAroundAccAltitude, 3000.0 * kFeet, 1e-6);
    EXPECT_EQ(record->GoAroundThrRedEntered, 1);
    EXPECT_EQ(Label(4, 0, 24), "THR RED/ACC  ENG OUT ACC");
    EXPECT_EQ(Data(4, 0, 9), "1400/3000");
    EXPECT_EQ(Data(4, 20, 4), "2500");  // moved to 1500 ft above the new airport
    Press(11, "1000");
    EXPECT_NEAR(record->GoAroundEngOutAccAltitude, 1400.0 * kFeet, 1e-6);  // not below THR RED
    // The go-around entry has its own flags and leaves the take-off ones alone.
    EXPECT_EQ(record->TakeOffThrRedEntered, 0);

    mcdu[0]->ResetPages();
    EXPECT_EQ(record->GoAroundThrRedAltitude, AccelAlts::kDefaultAltitude);
    EXPECT_EQ(record->GoAroundThrRedEntered, 0);
    EXPECT_EQ(record->GoAroundEngOutAccEntered, 0);
}

TEST_F(PerfGaPageTest, OutsideTheGoAroundPrevPhaseLeadsToTheApproachAndNextPhaseDoesNothing)
{
    // SetUp showed the page in phase 7, so this changes the phase under a page that is already
    // open.
    SetPhase(6);
    Idle();
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::PerfGaPage);  // no phase leads away
    EXPECT_EQ(Screen().Title.ColourAt(TitleLine().find("GO AROUND")), McduColourCode::White);
    EXPECT_EQ(Data(5, 0, 6), "<PHASE");
    Press(McduKeyCode::LskR6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::PerfGaPage);
    // Here a single press of L6 leaves the page; there is no confirmation as in phase 7.
    Cycle(0, McduKeyCode::LskL6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::ApproachPage);
    Show(McduPageId::SecPerfGaPage);
    Cycle(0, McduKeyCode::LskL6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecApproachPage);
}

} // namespace
