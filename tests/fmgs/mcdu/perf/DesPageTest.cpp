/*
 * Checks the descent page, mostly through the MCDU manager: typed entries and the flight phase go
 * in, and the record, the performance object and the decoded screen are compared afterwards. The
 * page keeps saved copies of the cost index and the descent Mach, to which CLR returns, so several
 * tests depend on when a cycle last refreshed them. Before the descent phase the entries are open;
 * in phase 5 they are locked, and the approach prompts and the selected speed line appear. One
 * test updates a page object of its own, because the manager gives no view of the saved values.
 */
#include "fmgs/mcdu/McduManagementKit.h"

#include "base/numerics/CAtmosphere.h"
#include "fmgs/mcdu/perf/DesPage.h"
#include "fmgs/records/McduPageIds.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <gtest/gtest.h>

namespace {

constexpr double kKnots = CMcduBasePage::kKnotsToMs;

class DesPageTest : public McduManagementKit {
protected:
    void SetUp() override
    {
        McduManagementKit::SetUp();
        // The phase is set in both records before the page is shown, since the page reads it in
        // its cycles and would otherwise lead elsewhere.
        SetPhase(4);
        record->HostInputs.CruiseFlNumber = 350;
        secRecord->HostInputs.CruiseFlNumber = 350;
        record->DescentPredToLimit = 39000.0 * CMcduBasePage::kFeetToMetres;
        mcdu[0]->ResetPages();
        Show(McduPageId::DesPage);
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

TEST_F(DesPageTest, ApproachAndGoAroundPhasesLeadToTheirPagesOnBothPlans)
{
    struct Case {
        uint32_t Phase;
        uint32_t From;
        uint32_t To;
    };
    // Each case gives the phase, the page shown and the page expected. Pages 21 and 93 are the
    // active and secondary copies, and here the secondary one goes to 94 and 95, not to the active
    // plan's pages.
    for (const Case& c : {Case{6, 21, 22}, Case{6, 93, 94}, Case{7, 21, 73}, Case{7, 93, 95}}) {
        SetPhase(c.Phase);
        mcdu[0]->SetCurrentPageId(c.From);
        Idle();
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), c.To) << c.Phase << " " << c.From;
    }
}

TEST_F(DesPageTest, SpeedEntriesSelectADescentMach)
{
    Press(3, "300");
    CAtmosphere atmosphere;
    // The expected Mach is built the same way as the entry: 300 kt calibrated becomes true
    // airspeed and then Mach, both at an altitude of 10000.
    const double expected = atmosphere.TasToMach(atmosphere.CasToTas(300.0 * kKnots, 10000.0), 10000.0);
    EXPECT_TRUE(performance->IsDescentSpeedSelected());
    EXPECT_DOUBLE_EQ(record->ManagedDescentMach, expected);
    EXPECT_TRUE(Screen().Data[2].LargeAt(4));  // the Mach of a selected descent speed in large font

    Press(3, ".78");
    EXPECT_DOUBLE_EQ(record->ManagedDescentMach, 0.78);
    // A Mach entry also sets the matching speed. The text is formed from that stored speed, in
    // metres per second times 1.94384, cut to whole knots.
    EXPECT_EQ(Data(2, 0, 7), std::to_string(static_cast<int>(record->ManagedDescentSpeed * 1.94384)) + "/.78");
    Press(3, "XYZ");  // refused
    EXPECT_DOUBLE_EQ(record->ManagedDescentMach, 0.78);

    // "CLR" restores the saved Mach and hands the descent speed back to the schedule.
    Press(3, "CLR");
    EXPECT_FALSE(performance->IsDescentSpeedSelected());
    EXPECT_FALSE(Screen().Data[2].LargeAt(4));
}

TEST_F(DesPageTest, TheFirstTimeCaptureTakesTheCostIndexAndMachOnce)
{
    // The saved values are read on a page of its own over the same record.
    DesPage page;
    ASSERT_TRUE(page.Initialise(shared.Get(), InitRecord())) << page.GetErrorText();
    EXPECT_EQ(page.SavedDescentMach, DesPage::kDefaultDescentMach);
    // The capture needs a page that has not saved anything yet, which is why the phase and the
    // flag are set before its first Update.
    SetPhase(5);
    record->NoPredictions = 1;
    CostIndex(*record) = 45;
    record->ManagedDescentMach = 0.72;
    page.Update(0, "", McduPageId::DesPage);
    // These later values must not replace the saved ones: the second Update finds SavedValuesTaken
    // at 1 and leaves 45 and 0.72 alone.
    CostIndex(*record) = 60;
    record->ManagedDescentMach = 0.80;
    page.Update(0, "", McduPageId::DesPage);
    EXPECT_EQ(page.SavedValuesTaken, 1);
    EXPECT_EQ(page.SavedCostIndex, 45);
    EXPECT_DOUBLE_EQ(page.SavedDescentMach, 0.72);
    // The reset arms the capture again and puts the default Mach back.
    page.ResetPage();
    EXPECT_EQ(page.SavedValuesTaken, 0);
    EXPECT_DOUBLE_EQ(page.SavedDescentMach, DesPage::kDefaultDescentMach);

    // Through the manager: "CLR" on the managed speed brings back the captured Mach.
    record->ManagedDescentMach = 0.72;
    Idle();
    CostIndex(*record) = 70;
    record->ManagedDescentMach = 0.80;
    Idle();
    // CLR on the speed is ignored in the descent, so the phase goes back to 4 before the key is
    // pressed.
    SetPhase(4);
    record->NoPredictions = 0;
    Press(3, "CLR");
    EXPECT_DOUBLE_EQ(record->ManagedDescentMach, 0.72);
    EXPECT_FALSE(performance->IsDescentSpeedSelected());
}

TEST_F(DesPageTest, InTheDescentTheCostIndexAndSpeedKeysDoNothing)
{
    Press(2, "80");
    EXPECT_EQ(CostIndex(*record), 80);
    EXPECT_EQ(CostIndexEntered(*record), 1);
    Press(2, "1200");  // refused
    EXPECT_EQ(CostIndex(*record), 80);
    SetPhase(5);
    Idle();
    // The value is written past the page, so any change of the 30 would have to come from the keys
    // that follow.
    CostIndex(*record) = 30;
    Press(2, "CLR");
    Press(2, "99");
    Press(3, "300");
    EXPECT_EQ(CostIndex(*record), 30);
    EXPECT_FALSE(performance->IsDescentSpeedSelected());
    // Out of the descent the saved value follows the cost index again, and "CLR" keeps it.
    SetPhase(4);
    // This cycle lets the page save the 30; without it CLR would bring back an older value.
    Idle();
    // The flag is cleared by hand to show that CLR sets it again together with the saved index.
    CostIndexEntered(*record) = 0;
    Press(2, "CLR");
    EXPECT_EQ(CostIndex(*record), 30);
    EXPECT_EQ(CostIndexEntered(*record), 1);
}

TEST_F(DesPageTest, PredToLevelAndPhasePrompts)
{
    // The first entry in SetUp has already taken the cruise level, so FL350 stands here without a
    // key press.
    EXPECT_DOUBLE_EQ(record->DescentPredToAltitude, 35000.0 * CMcduBasePage::kFeetToMetres);
    EXPECT_EQ(Label(1, 11, 7), "PRED TO");
    EXPECT_EQ(Data(1, 19, 5), "FL350");
    // A level above the limit is lowered to 39000 ft rather than refused.
    Press(8, "FL410");
    EXPECT_DOUBLE_EQ(record->DescentPredToAltitude, record->DescentPredToLimit);
    Press(8, "FL200");
    EXPECT_EQ(Data(1, 19, 5), "FL200");
    EXPECT_EQ(Data(5, 0, 6), "<PHASE");
    EXPECT_NE(TitleLine().find("DES"), std::string::npos);
    EXPECT_EQ(Screen().Title.ColourAt(TitleLine().find("DES")), McduColourCode::White);
    Press(McduKeyCode::LskL6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::CrzPage);
    Show(McduPageId::DesPage);
    Press(McduKeyCode::LskR6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::ApproachPage);

    Show(McduPageId::SecDesPage);
    EXPECT_NE(TitleLine().find("SEC DES"), std::string::npos);
    EXPECT_EQ(Label(1, 11, 7), "       ");  // no PRED TO on the secondary plan
    // The key has no effect on this copy, so the level taken from the cruise stays.
    Press(8, "FL100");
    EXPECT_DOUBLE_EQ(secRecord->DescentPredToAltitude, 35000.0 * CMcduBasePage::kFeetToMetres);
}

// The selected speed line belongs to the descent phase; before it the line stays free.
TEST_F(DesPageTest, SelectedSpeedLineOnlyInTheDescentPhase)
{
    record->HostInputs.SpeedManaged = 0;
    record->HostInputs.SelectedSpeed = static_cast<float>(250.0 * kKnots);
    record->HostInputs.SelectedMach = 0.75f;
    for (uint32_t phase : {1u, 2u, 3u, 4u}) {
        SetPhase(phase);
        Idle();
        EXPECT_EQ(Label(3, 0, 8).find("SELECTED"), std::string::npos) << phase;
        // 249 is how the selected 250 kt would appear, because the float conversion falls just
        // short and the result is cut.
        EXPECT_EQ(Data(3, 0, 8).find("249"), std::string::npos) << phase;
    }
}

TEST_F(DesPageTest, DescentPhaseActivationSelectedSpeedAndTheSecondaryCopy)
{
    SetPhase(5);
    record->HostInputs.SpeedManaged = 0;
    record->HostInputs.SelectedSpeed = static_cast<float>(250.0 * kKnots);
    record->HostInputs.SelectedMach = 0.75f;
    Idle();
    EXPECT_EQ(Screen().Title.ColourAt(TitleLine().find("DES")), McduColourCode::Green);
    EXPECT_EQ(Label(3, 0, 8), "SELECTED");
    EXPECT_EQ(Data(3, 0, 8), "249 /.75");
    EXPECT_EQ(Data(4, 0, 9), "EXPEDIATE");
    EXPECT_EQ(Data(5, 0, 11), "{APPR PHASE");
    // The selected speed goes into the slot in metres per second, just as the host gives it.
    EXPECT_DOUBLE_EQ(record->DescentSelectedPrediction.Speed, record->HostInputs.SelectedSpeed);

    Press(McduKeyCode::LskL6);
    EXPECT_EQ(Data(5, 0, 19), "*CONFIRM APPR PHASE");
    EXPECT_EQ(Label(5, 19, 4), "    ");  // no NEXT PHASE while the confirmation is pending
    // The second press completes the request and moves on to the approach page; the first only
    // showed the confirmation.
    Press(McduKeyCode::LskL6);
    EXPECT_EQ(record->ApproachPhaseRequest, 1);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::ApproachPage);

    Show(McduPageId::SecDesPage);
    EXPECT_EQ(Data(5, 0, 11), "           ");  // the prompts are the active page's
    // A single cycle is run on purpose: in phase 5 a further one would let the cruise page hand
    // over before the id is read.
    Cycle(0, McduKeyCode::LskL6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecCrzPage);  // which in the descent leads back to 21
}

TEST_F(DesPageTest, TheSelectedSlotTakesTheDescentPreselectionAsStoredBeforeTheDescent)
{
    record->DescentPreselEntered = 1;
    record->DescentPresel = 280;
    Idle();
    EXPECT_DOUBLE_EQ(record->DescentSelectedPrediction.Speed, 280.0);
    // Only the flag is cleared. The slot drops to 0 although DescentPresel still holds 280, so the
    // flag decides whether the number counts.
    record->DescentPreselEntered = 0;
    Idle();
    EXPECT_DOUBLE_EQ(record->DescentSelectedPrediction.Speed, 0.0);
}

} // namespace
