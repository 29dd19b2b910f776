// The transition page of the arrival: the transitions of the chosen STAR and the STAR put into
// the temporary flight plan.
#include "fmgs/mcdu/McduArrivalKit.h"

#include "fmgs/route/WaypointVocabulary.h"

namespace {

class ArivalTransPageTest : public McduArrivalKit {};

TEST_F(ArivalTransPageTest, ListsTheTransitionsAndInsertsTheChosenOne)
{
    EXPECT_EQ(Choose(3, 3), 57u);
    EXPECT_EQ(LabelText(2, 19, 5), "TRANS");
    EXPECT_EQ(DataText(2, 20, 4), "BIG}");
    EXPECT_EQ(DataText(3, 20, 4), "OCK}");
    EXPECT_EQ(DataText(4, 15, 9), "NO TRANS}");
    // Nothing goes in before a transition is chosen.
    EXPECT_EQ(CountOfKind(TEMP_STAR_WAYPOINT), 0);
    EXPECT_EQ(DataText(1, 20, 4), "----");
    // R5 on NO TRANS chooses nothing; R4 the second transition.
    transStep.Press(11);
    EXPECT_EQ(CountOfKind(TEMP_STAR_WAYPOINT), 0);
    transStep.Press(10);
    ASSERT_NE(Find("OCK"), nullptr);
    EXPECT_EQ(Find("OCK")->GetType(), TEMP_STAR_WAYPOINT);
    EXPECT_EQ(Find("BIG"), nullptr);
    EXPECT_STREQ(record->ArrivalSelection[3].Name, "OCK");
    EXPECT_EQ(ArrivalTopPage::Shared().SelectedTransition, 1);
    transStep.Step();
    EXPECT_EQ(DataText(1, 21, 3), "OCK");
    EXPECT_EQ(DataColour(1, 21), McduColourCode::Yellow);
    EXPECT_EQ(DataText(3, 20, 4), "OCK ");
    // Another transition replaces the temporary STAR.
    transStep.Press(9);
    EXPECT_NE(Find("BIG"), nullptr);
    EXPECT_EQ(Find("OCK"), nullptr);
    transStep.Press(10);
    // After INSERT the transition shows green.
    EXPECT_EQ(transStep.Press(12), 26u);
    transStep.ComeFrom(26);
    transStep.Step();
    EXPECT_EQ(DataText(3, 20, 3), "OCK");
    EXPECT_EQ(DataColour(3, 20), McduColourCode::Green);
    EXPECT_EQ(DataColour(1, 21), McduColourCode::Green);
}

TEST_F(ArivalTransPageTest, AStarWithOneTransitionGoesInOnEntry)
{
    EXPECT_EQ(Choose(3, 4), 57u);
    EXPECT_NE(Find("WILLO"), nullptr);
    EXPECT_STREQ(record->ArrivalSelection[3].Name, "NONE");
    EXPECT_EQ(record->ArrivalSelection[3].Temporary, 1);
    // Only once: removed, it stays out while the page is shown.
    manager->DeleteTempStar();
    transStep.Idle(2);
    EXPECT_EQ(Find("WILLO"), nullptr);
    EXPECT_EQ(DataText(1, 20, 4), "NONE");
    EXPECT_EQ(Trimmed(DataText(2, 15, 9)), "");
}

} // namespace
