// The page's scratchpad entry, its stores and the scratchpad messages through the side's queue.
#include "fmgs/mcdu/McduPageKit.h"

namespace {

class CMcduBasePageScratchPadTest : public McduPageKit {};

TEST_F(CMcduBasePageScratchPadTest, SetScratchPadKeepsTwentyFiveCharactersAndClearsTheValues)
{
    page.scratchPad.RealValue = 3.0;
    page.scratchPad.IntValue = 3;
    page.SetScratchPad("");
    EXPECT_EQ(page.GetScratchPad().Present, 0);
    EXPECT_EQ(page.GetScratchPad().RealValue, 0.0);
    page.scratchPad.IntValue = 3;
    page.SetScratchPad("A");
    EXPECT_EQ(page.GetScratchPad().Present, 1);
    EXPECT_EQ(page.GetScratchPad().IntValue, 0);
    char unterminated[40];
    std::memset(unterminated, 'Z', sizeof(unterminated));
    page.SetScratchPad(unterminated);
    EXPECT_EQ(std::string(page.GetScratchPad().Text), std::string(25, 'Z'));
    page.SetScratchPad(nullptr);
    EXPECT_EQ(page.GetScratchPad().Present, 0);
}

TEST_F(CMcduBasePageScratchPadTest, StandardTextsRaiseRequestsAndOthersShowAtOnce)
{
    page.SetColourMessage("ENTRY OUT OF RANGE", 0);
    EXPECT_EQ(Requests().TypeOneOutOfRange, 1);
    record->TypeOneRequests[0].TypeOneOutOfRange = 0;
    page.SetColourMessage("OUT OF RANGE", 0);
    EXPECT_EQ(Requests().TypeOneOutOfRange, 1);
    page.SendFormatError();
    page.SendNotAllowed();
    EXPECT_EQ(Requests().TypeOneFormatError, 1);
    EXPECT_EQ(Requests().TypeOneNotAllowed, 1);
    EXPECT_EQ(ShownMessage(), "");
    page.SetColourMessage("RNWY MISMATCH", 0);
    EXPECT_EQ(ShownMessage(), "RNWY MISMATCH");
    EXPECT_EQ(record->MessageRecord[0].Colour, 0u);
    page.SetMessage(" CLR ");
    EXPECT_EQ(ShownMessage(), " CLR ");
    page.SetMessage("CHECK WEIGHTS");
    EXPECT_EQ(PendingText(), "CHECK WEIGHTS");
    page.ReSetMessage();
    EXPECT_EQ(ShownMessage(), "@");
    EXPECT_EQ(record->MessageRecord[0].Colour, 0u);
}

TEST_F(CMcduBasePageScratchPadTest, NotInDataBaseIsCutAndLightsTheTopRightAnnunciator)
{
    page.SendNotInDataBase("");
    page.SendNotInDataBase(nullptr);
    EXPECT_EQ(PendingText(), "");
    EXPECT_EQ(Screen().AnnunciatorRight, 0u);
    page.SendNotInDataBase("ABCDEFGHIJ");
    EXPECT_EQ(PendingText(), "ABCDEFGHIJ NOT IN DATA B");
    EXPECT_EQ(Screen().AnnunciatorRight, 1u);
}

TEST_F(CMcduBasePageScratchPadTest, StoresMoveTheEntryIntoTheField)
{
    FmgsTextField text{};
    HeapSimRecord::SetText(text.Text, "OLD");
    page.SetScratchPad("");
    page.StoreText(&text);
    EXPECT_EQ(PendingText(), "OLD");
    EXPECT_STREQ(text.Text, "OLD");
    EXPECT_EQ(text.Entered, 0);
    page.SetScratchPad("NEW");
    page.StoreText(&text);
    EXPECT_STREQ(text.Text, "NEW");
    EXPECT_EQ(text.Entered + text.Changed, 2);
    // An empty field shows nothing back: an empty message once jammed the queue.
    record->TypeOneRequests[0] = TypeOneRequestBlock{};
    FmgsTextField empty{};
    page.SetScratchPad("");
    page.StoreText(&empty);
    EXPECT_EQ(record->TypeOneRequests[0].TypeOnePending, 0);

    FmgsNumericField number{};
    page.SetScratchPad("12");
    page.scratchPad.IntValue = 12;
    page.scratchPad.RealValue = 1.5;
    page.StoreInteger(&number);
    page.UpdateFmcSharedInterface(&number);
    EXPECT_EQ(number.IntValue, 12);
    EXPECT_EQ(number.RealValue, 1.5);
    page.UpdateFmcSharedInterface(nullptr);
    const std::string error = page.GetErrorText();
    EXPECT_NE(error.find("CMcduBasePage::UpdateFmcSharedInterface"), std::string::npos);
    EXPECT_NE(error.find("Argument invalid Pointer"), std::string::npos);
}

TEST_F(CMcduBasePageScratchPadTest, ClrTestsAndReset)
{
    EXPECT_TRUE(CMcduBasePage::IsClr(" C L R "));
    EXPECT_FALSE(CMcduBasePage::IsClr("CL"));
    EXPECT_FALSE(CMcduBasePage::IsClr(nullptr));
    record->ClrPressed[0] = 1;
    record->ClrPressed[1] = 1;
    page.SetScratchPad("CLR");
    page.ResetClr();
    EXPECT_EQ(record->ClrPressed[0], 0);
    EXPECT_EQ(record->ClrPressed[1], 1);
    EXPECT_EQ(page.GetScratchPad().Present, 0);
}

} // namespace
