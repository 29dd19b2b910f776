// The APPROACH VIAS page: without vias the via becomes "NONE" and the transition page follows.
#include "fmgs/mcdu/McduArrivalKit.h"

namespace {

class ArivalViaPageTest : public McduArrivalKit {};

TEST_F(ArivalViaPageTest, WithoutViasTheViaIsNoneAndTheTransitionPageFollows)
{
    viaStep.ComeFrom(55);
    // A single step draws the page, records the via as "NONE" and already returns the transition
    // page's id.
    EXPECT_EQ(viaStep.Step(), 57u);
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(Trimmed(screen.Title.Text(0, 23)), "      APPROACH VIAS");
    EXPECT_EQ(screen.Labels[0].Text(), "APPR       VIA     STAR ");
    EXPECT_EQ(DataText(1, 0, 16), "APPR   AVAILABLE");
    EXPECT_FALSE(screen.Data[1].LargeAt(0));
    EXPECT_EQ(LabelText(2, 0, 4), "VIAS");
    // No selection line, no prompts.
    EXPECT_EQ(Trimmed(DataText(0, 0, 24)), "");
    EXPECT_EQ(Trimmed(DataText(5, 0, 24)), "");
    EXPECT_STREQ(record->ArrivalSelection[1].Name, "NONE");
    EXPECT_EQ(record->ArrivalSelection[1].Temporary, 1);
    EXPECT_STREQ(record->ArrivalProcedureNames[1].Text, "NONE");
    // "NONE" is yellow on the other pages' selection line.
    starStep.ComeFrom(56);
    starStep.Step();
    EXPECT_EQ(DataText(0, 11, 4), "NONE");
    EXPECT_EQ(DataColour(0, 11), McduColourCode::Yellow);
}

TEST_F(ArivalViaPageTest, TheSecondaryPageLeadsToTheSecondaryTransitions)
{
    MakeSecondary();
    viaStep.ComeFrom(84);
    // Entered from the secondary STAR page 84, the step leads to 97, where the active plan goes to
    // 57.
    EXPECT_EQ(viaStep.Step(), 97u);
    EXPECT_EQ(Trimmed(Screen().Title.Text(0, 23)), "    SEC APPROACH VIAS");
}

TEST_F(ArivalViaPageTest, AnErasedViaListLeavesTheViaUnchosen)
{
    // A count of -1 is what ERASE leaves behind, as opposed to 0 after a STAR is chosen. It makes
    // the page drop the temporary mark instead of choosing "NONE", though it still goes on to page
    // 57.
    record->ApproachViaCount = -1;
    record->ArrivalSelection[1].Temporary = 1;
    viaStep.ComeFrom(55);
    EXPECT_EQ(viaStep.Step(), 57u);
    EXPECT_EQ(record->ArrivalSelection[1].Temporary, 0);
}

} // namespace
