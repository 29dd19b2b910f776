// The route summary lines: splitting a summary text and writing it to the screen.
#include "fmgs/mcdu/McduPageKit.h"

namespace {

using CMcduBasePageSummaryTest = McduPageKit;

// The tag up to the equals sign is dropped and reading stops at the line feed, so neither RTE nor
// IGNORED is stored. Each field is right-aligned in six columns and four of them fill a 24-column
// line, which leaves E alone on the second.
TEST_F(CMcduBasePageSummaryTest, FourFieldsToALine)
{
    page.SplitSummaryLines("RTE=A|B|C|D|E\nIGNORED|X");
    ASSERT_EQ(page.GetSummaryCount(), 2);
    EXPECT_STREQ(page.GetSummaryLine(0), "     A     B     C     D");
    EXPECT_STREQ(page.GetSummaryLine(1), "     E");
    // Long fields are cut to the 24-character line; at most 20 lines.
    page.SplitSummaryLines("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123|B");
    // The first field has 30 characters. The first 24, A to X, fill the line, and nothing of the
    // second field B gets onto it.
    EXPECT_STREQ(page.GetSummaryLine(0), "ABCDEFGHIJKLMNOPQRSTUVWX");
    std::string many;
    // At four fields to a line, 300 fields would need 75 lines, so the count has to stop at the
    // size of the table.
    for (int i = 0; i < 300; ++i) {
        many += "F|";
    }
    page.SplitSummaryLines(many.c_str());
    EXPECT_EQ(page.GetSummaryCount(), CMcduBasePage::kSummaryLineCount);
    // An empty text still counts as one line holding one empty field, hence six blanks and a count
    // of 1, not 0.
    page.SplitSummaryLines("");
    EXPECT_EQ(page.GetSummaryCount(), 1);
    EXPECT_STREQ(page.GetSummaryLine(0), "      ");
}

// A company route's summary: origin, destination and the route's ident stay apart, however long
// the ident (ROUTE SELECTION once read "  EGLL  LFPGEGLLLFPG1").
TEST_F(CMcduBasePageSummaryTest, FieldsNeverRunIntoEachOther)
{
    // The ident has nine characters, more than its six columns, so it gets one blank in front and
    // ends at column 22. The empty field after the last bar then has room for only two of its
    // blanks.
    page.SplitSummaryLines("Summary=EGLL|LFPG|EGLLLFPG1|\n");
    ASSERT_EQ(page.GetSummaryCount(), 1);
    EXPECT_STREQ(page.GetSummaryLine(0), "  EGLL  LFPG EGLLLFPG1  ");
    // A field that fills its six columns exactly would touch the one before it, so GHIJKL gets an
    // extra blank. MN is short enough to bring its own padding and gets none.
    page.SplitSummaryLines("ABCDEF|GHIJKL|MN");
    EXPECT_STREQ(page.GetSummaryLine(0), "ABCDEF GHIJKL    MN");
}

TEST_F(CMcduBasePageSummaryTest, DataAndLabelLinesFromConsecutiveSummaryLines)
{
    // Twelve fields make three summary lines. They go in turn to data row 1, label row 2 and data
    // row 2; the label of row 3 stays blank because the lines are used up.
    page.SplitSummaryLines("A|B|C|D|E|F|G|H|I|J|K|L");
    page.ShowSummaryLines(1, 3, 0);
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Data[1].Text(), "     A     B     C     D");
    EXPECT_EQ(screen.Labels[2].Text(), "     E     F     G     H");
    EXPECT_EQ(screen.Data[2].Text(), "     I     J     K     L");
    EXPECT_EQ(screen.Data[1].ColourAt(5), McduColourCode::Green);
    EXPECT_FALSE(screen.Data[1].LargeAt(5));
    EXPECT_EQ(screen.Labels[3].Text().find_first_not_of(' '), std::string::npos);
}

// The calls try a first row above the last, a last row of 6, a negative first row, and a third
// argument of -1 and of INT32_MAX, where index arithmetic could overflow. A refused call must
// leave the screen as it was, not draw the valid part of the range.
TEST_F(CMcduBasePageSummaryTest, RefusedRangesWriteNothing)
{
    page.SplitSummaryLines("A|B|C|D");
    const McduDecodedScreen before = Screen();
    page.ShowSummaryLines(3, 2, 0);
    page.ShowSummaryLines(0, 6, 0);
    page.ShowSummaryLines(-1, 2, 0);
    page.ShowSummaryLines(0, 2, -1);
    page.ShowSummaryLines(0, 2, INT32_MAX);
    for (int r = 0; r < kMcduRows; ++r) {
        EXPECT_EQ(Screen().Data[r].Text(), before.Data[r].Text());
        EXPECT_EQ(Screen().Labels[r].Text(), before.Labels[r].Text());
    }
}

// One byte of the target is kept for the terminator, so ten bytes hold nine characters and four
// bytes hold three.
TEST_F(CMcduBasePageSummaryTest, CopyIdentKeepsNineCharacters)
{
    char ident[10];
    CMcduBasePage::CopyIdent(ident, sizeof(ident), "ABCDEFGHIJKL");
    EXPECT_STREQ(ident, "ABCDEFGHI");
    char small[4];
    CMcduBasePage::CopyIdent(small, sizeof(small), "ABCDEF");
    EXPECT_STREQ(small, "ABC");
}

} // namespace
