// CLIMB WIND through the page manager: its read-only phases, the HISTORY WIND prompt and its keys.
#include "fmgs/mcdu/WindKit.h"

namespace {

using WindClimbPageTest = WindKit;

TEST_F(WindClimbPageTest, InTheClimbTheListIsGreenAndDeafUntilTheFlightIsDone)
{
    Fill(0, {10000});
    record->HostInputs.FlightPhase = 3;
    // With the CLR key marked as pressed, the refused deletion below can only come from the flight
    // phase. Without the mark, CLR would delete nothing in any phase and the check would prove
    // nothing.
    record->ClrPressed[0] = 1;
    Show(McduPageId::WindClimbPage);
    Press(2, "270/050/FL350");
    Press(1, "CLR");
    EXPECT_EQ(record->WindCount[0], 1);
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Green);
    // The bracket row stays cyan.
    EXPECT_EQ(Screen().Data[1].ColourAt(0), McduColourCode::Cyan);

    // The phase changes with no new Show(), so the page has to read it again at the next key.
    // FL350 sorts above the 10000 ft wind and takes row 1, which pushes the bracket row from
    // Data[1] down to Data[2].
    record->HostInputs.FlightPhase = 8;
    Press(2, "270/050/FL350");
    EXPECT_EQ(record->WindCount[0], 2);
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Cyan);
    EXPECT_EQ(Screen().Data[2].Text(0, 12), "[ ] /[ ]/[ ]");
    EXPECT_EQ(TitleLine(), "       CLIMB WIND       ");
    EXPECT_EQ(LabelLine(0).substr(0, 14), " TRU  WIND/ALT");

    // A phase outside 0 to 8 is read-only too.
    record->HostInputs.FlightPhase = 9;
    Press(3, "270/050/FL370");
    EXPECT_EQ(record->WindCount[0], 2);
}

TEST_F(WindClimbPageTest, TheHistoryPromptAnd1RAreOnTheActivePageInPreflightOnly)
{
    record->HostInputs.FlightPhase = 1;
    Show(McduPageId::WindClimbPage);
    EXPECT_EQ(LabelLine(0).substr(17, 7), "HSITORY");
    EXPECT_EQ(DataLine(0).substr(19, 5), "WIND>");
    EXPECT_EQ(Screen().Data[0].ColourAt(19), McduColourCode::Green);
    // Keys 1 to 6 are 1L to 6L and 7 to 12 are 1R to 6R, so 7 is 1R here and 11 below is 5R.
    Press(7);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::WindHistoryPage);

    record->HostInputs.FlightPhase = 2;
    Show(McduPageId::WindClimbPage);
    EXPECT_EQ(DataLine(0).substr(19, 5), "     ");
    Press(7);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::WindClimbPage);

    record->HostInputs.FlightPhase = 1;
    // The phase goes back to 1, where the active page does offer the prompt, so its absence here
    // is due to the secondary plan alone.
    Show(McduPageId::SecWindClimbPage);
    EXPECT_EQ(TitleLine(), "     SEC CLIMB WIND     ");
    EXPECT_EQ(DataLine(0).substr(19, 5), "     ");
    Press(7);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecWindClimbPage);
    Press(11);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecCWindCruisePage);
    Show(McduPageId::WindClimbPage);
    Press(11);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::CWindCruisePage);
}

TEST_F(WindClimbPageTest, TheSecondaryPageEditsTheSecondaryPlansList)
{
    Show(McduPageId::SecWindClimbPage);
    Press(1, "270/050/FL350");
    // Both counts are checked, so an entry written to the active plan's list, or to both lists,
    // would fail.
    EXPECT_EQ(secRecord->WindCount[0], 1);
    EXPECT_EQ(record->WindCount[0], 0);
}

} // namespace
