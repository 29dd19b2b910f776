// DESCENT WIND through the page manager: the PREV PHASE key by flight phase and the read-only phases.
#include "fmgs/mcdu/WindKit.h"

namespace {

using WindDescentPageTest = WindKit;

TEST_F(WindDescentPageTest, FromTheDescentOnPrevPhaseStaysWrittenBut4RDoesNothing)
{
    record->HostInputs.FlightPhase = 5;
    Show(McduPageId::WindDescentPage);
    EXPECT_EQ(TitleLine(), "      DESCENT WIND      ");
    EXPECT_EQ(LabelLine(3).substr(18, 4), "PREV");
    EXPECT_EQ(DataLine(3).substr(18, 6), "PHASE>");
    // Phase 5 refuses the entry as well as the 4R key, though the prompt is still drawn. List 2
    // holds the descent winds.
    Press(1, "270/050/FL350");
    EXPECT_EQ(record->WindCount[2], 0);
    Press(10);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::WindDescentPage);

    // One phase earlier the same two keys work on the page already shown: the entry is stored and
    // 4R (key 10) leaves for the cruise winds.
    record->HostInputs.FlightPhase = 4;
    Press(1, "270/050/FL350");
    EXPECT_EQ(record->WindCount[2], 1);
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Cyan);
    Press(10);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::CWindCruisePage);

    record->HostInputs.FlightPhase = 4;
    Show(McduPageId::SecWindDescentPage);
    EXPECT_EQ(TitleLine(), "    SEC DESCENT WIND    ");
    Press(10);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecCWindCruisePage);
}

TEST_F(WindDescentPageTest, TheListIsEditableAgainWhenTheFlightIsDone)
{
    Fill(2, {5000, 9000});
    // CLR counts as pressed for the whole test, so the phase alone decides whether 1L deletes.
    record->ClrPressed[0] = 1;
    for (uint32_t phase : {6U, 7U}) {
        record->HostInputs.FlightPhase = phase;
        Show(McduPageId::WindDescentPage);
        Press(1, "CLR");
        EXPECT_EQ(record->WindCount[2], 2) << phase;
        EXPECT_EQ(Screen().Data[1].ColourAt(0), McduColourCode::Green);
    }
    record->HostInputs.FlightPhase = 8;
    // Deleting row 0 removes the 5000 ft wind and the 9000 ft wind moves down into its place,
    // hence FL090 at index 0.
    Press(1, "CLR");
    EXPECT_EQ(record->WindCount[2], 1);
    EXPECT_EQ(AltitudeText(2, 0), "FL090");
}

} // namespace
