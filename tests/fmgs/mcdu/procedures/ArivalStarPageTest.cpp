// The STAR page of the arrival: the STAR file read for the approach, the list and the choice.
#include "fmgs/mcdu/McduArrivalKit.h"

#include "support/LogCapture.h"

#include <cstring>
#include <string>

namespace {

class ArivalStarPageTest : public McduArrivalKit {
protected:
    // The approach ILS26L chosen, then the STAR page entered.
    void Enter()
    {
        arrivalStep.ComeFrom(36);
        arrivalStep.Step();
        arrivalStep.Press(3);
        starStep.ComeFrom(54);
        starStep.Step();
    }
};

TEST_F(ArivalStarPageTest, ListsTheStarsOfTheApproachRunway)
{
    Enter();
    EXPECT_EQ(record->FoundStarCount, 3);  // three procedures, two names
    EXPECT_EQ(ArrivalTopPage::Shared().StarCount, 2);
    EXPECT_EQ(LabelText(1, 0, 4), "APPR");
    EXPECT_EQ(DataText(1, 0, 5), "<VIAS");
    EXPECT_EQ(LabelText(2, 0, 24), "STARS  AVAILBLE    TRANS");
    EXPECT_EQ(Trimmed(DataText(2, 0, 24)), "{TIMBA1");
    EXPECT_EQ(Trimmed(DataText(3, 0, 24)), "{WILLO1");
    EXPECT_EQ(DataColour(2, 1), McduColourCode::Cyan);
    EXPECT_EQ(Trimmed(DataText(4, 0, 24)), "");
    EXPECT_EQ(DataText(0, 0, 6), "ILS26L");
    EXPECT_EQ(DataText(5, 0, 24), "<-ERASE          INSERT*");
    // The request named the destination and the approach without blanks.
    EXPECT_STREQ(record->StarRequest.Airport, "EGKK");
    EXPECT_STREQ(record->StarRequest.Runway, "ILS26L");
    // The busy mark is off again once the list has been read and drawn.
    EXPECT_EQ(Screen().Busy, 0);
}

TEST_F(ArivalStarPageTest, AnEmptyRowChoosesNothing)
{
    Enter();
    // The two names fill L3 and L4, so key 5 meets an empty row. The page keeps its id 55 and the
    // selection stays at -1, meaning none.
    EXPECT_EQ(starStep.Press(5), 55u);
    EXPECT_EQ(record->ArrivalSelection[2].Temporary, 0);
    EXPECT_EQ(ArrivalTopPage::Shared().SelectedStar, -1);
}

TEST_F(ArivalStarPageTest, ChoosingAStarGoesOnToTheVias)
{
    Enter();
    // A leftover count, so that its reset to 0 by the choice can be seen.
    record->ApproachViaCount = 4;
    EXPECT_EQ(starStep.Press(4), 56u);
    EXPECT_STREQ(record->ArrivalSelection[2].Name, "WILLO1");
    EXPECT_EQ(record->ArrivalSelection[2].Temporary, 1);
    EXPECT_STREQ(record->ArrivalProcedureNames[2].Text, "WILLO1");
    EXPECT_EQ(record->ArrivalProcedureNames[2].Entered, 1);
    EXPECT_EQ(record->ApproachViaCount, 0);
    // The record's ChosenStar is -1 after the choice, while the page and the shared state both
    // hold row 1.
    EXPECT_EQ(record->ChosenStar, -1);
    EXPECT_EQ(star.GetLastChosenStar(), 1);
    EXPECT_EQ(ArrivalTopPage::Shared().SelectedStar, 1);
    // The chosen STAR loses its arrow and shows yellow on the selection line.
    starStep.Step();
    EXPECT_EQ(Trimmed(DataText(3, 0, 24)), " WILLO1");
    EXPECT_EQ(DataText(0, 18, 6), "WILLO1");
    EXPECT_EQ(DataColour(0, 18), McduColourCode::Yellow);
}

TEST_F(ArivalStarPageTest, AMissingStarFileListsNothing)
{
    // The path is replaced before Enter because the file is read on entry.
    SafeCopy(shared->control.StarFile, dataFolder.Path("none.dat").c_str(), sizeof(shared->control.StarFile));
    ArrivalTopPage::Shared().StarCount = 2;  // an earlier read's list
    // The capture has to exist before Enter, or the message naming the file would be missed.
    LogCapture log;
    Enter();
    EXPECT_EQ(ArrivalTopPage::Shared().StarCount, 0);
    EXPECT_EQ(Trimmed(LabelText(3, 0, 24)), "      NO STARS AVAILABLE");
    EXPECT_EQ(starStep.Press(3), 55u);
    EXPECT_NE(log.Text().find("none.dat"), std::string::npos);
}

TEST_F(ArivalStarPageTest, AnUnterminatedStarFileIsReadNoFurtherThanItsField)
{
    // The fill covers the last byte too, leaving the field without a terminator.
    std::memset(shared->control.StarFile, 'A', sizeof(shared->control.StarFile));
    // A marker in another field: an X in the request's path would mean that the copy ran on into
    // it.
    SafeCopy(shared->control.AirwaysFile, "XYZ", sizeof(shared->control.AirwaysFile));
    Enter();
    const std::string path(record->StarRequest.Path);
    // One byte less than the field, which leaves room for the terminator.
    EXPECT_EQ(path.size(), sizeof(shared->control.StarFile) - 1);
    EXPECT_EQ(path.find('X'), std::string::npos);
}

} // namespace
