#include "PanelRecordFixture.h"

#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "app/EcamColours.h"
#include "panels/CMcduPanel.h"
#include "platform/RecordingDc.h"

#include <cstring>
#include <string>

namespace {

using plat::DcOp;

class CMcduPanelDisplayTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteMcduBitmaps();
        BaseDisplay::ResetRotatedFonts();
        display.SetDC(&dc);
        display.SetScale(0.4);
        panel.SetAircraftType(13);
        ASSERT_TRUE(panel.Initialise(Folder(), 2580, 770, 0)) << panel.GetErrorText();
        DisplayContext context;
        context.Scale = 0.0;
        context.Left = 820;
        context.Top = 2630;
        context.Right = 1035;
        context.Bottom = 2800;
        context.Surface = &display;
        context.SharedRecord = record.get();
        panel.InitialiseDisplay(context);
        Screen().Powered = 1;
    }
    void TearDown() override { BaseDisplay::ResetRotatedFonts(); }

    McduScreenBlock& Screen() { return record->a320Cockpit.McduScreenCopy[0]; }
    void Put(McduCell* row, int32_t column, const char* text, uint8_t attribute)
    {
        for (size_t i = 0; i < strlen(text); ++i) {
            row[column + static_cast<int32_t>(i)] = {static_cast<uint8_t>(text[i]), attribute};
        }
    }
    // Copy and one drawing on side 0's turn (every second call).
    void DrawScreen()
    {
        panel.CopyScreen();
        dc.Clear();
        panel.DrawScreen();
        if (dc.Count() == 0) {
            panel.DrawScreen();
        }
    }
    const plat::DcRecord& Nth(DcOp op, int n) const
    {
        int index = dc.Find(op);
        for (int i = 0; i < n && index >= 0; ++i) {
            index = dc.Find(op, index + 1);
        }
        EXPECT_GE(index, 0);
        return dc.At(index < 0 ? 0 : index);
    }
    std::string Texts(int32_t y = -1) const
    {
        std::string texts;
        for (int i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == DcOp::TextOut && (y < 0 || dc.At(i).from.y == y)) {
                texts += dc.At(i).text;
            }
        }
        return texts;
    }

    plat::RecordingDc dc;
    BaseDisplay display;
    CMcduPanel panel;
};

TEST_F(CMcduPanelDisplayTest, GeometryOfTheCaptainsArea)
{
    const CMcduPanel::Geometry& g = panel.GetGeometry();
    EXPECT_EQ(g.width, 213);
    EXPECT_EQ(g.height, 170);
    EXPECT_EQ(g.topMargin, 31);
    EXPECT_EQ(g.rowPitch, 21);
    EXPECT_EQ(g.columnWidth, 9);
    EXPECT_EQ(g.scratchPadY, 2787);
    EXPECT_EQ(g.heightDifference, g.largeHeight - g.smallHeight);
    EXPECT_EQ(panel.GetCharacterX(0, 3), 820 + 27);
}

TEST_F(CMcduPanelDisplayTest, UnpoweredScreenIsOnlyTheBlackFill)
{
    Put(Screen().Title, 10, "INIT", 17);
    Screen().Powered = 0;
    DrawScreen();
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_EQ(dc.At(0).op, DcOp::FillRect);
    EXPECT_EQ(dc.At(0).box.left, 820);
    EXPECT_EQ(dc.At(0).box.top, 2630);
    EXPECT_EQ(dc.At(0).box.right, 1037);
    EXPECT_EQ(dc.At(0).box.bottom, 2800);
}

TEST_F(CMcduPanelDisplayTest, LargeRowFontsAndColours)
{
    Put(Screen().LargeRows[0], 0, "A", 16);
    Put(Screen().LargeRows[0], 1, "B", 18);
    Put(Screen().LargeRows[0], 2, "C", 1);
    DrawScreen();
    const CMcduPanel::Geometry& g = panel.GetGeometry();
    const int a = dc.Find(DcOp::TextOut);
    ASSERT_GE(a, 0);
    const plat::DcRecord& small = dc.At(a);
    const plat::DcRecord& large = dc.At(dc.Find(DcOp::TextOut, a + 1));
    const plat::DcRecord& magenta = dc.At(dc.Find(DcOp::TextOut, dc.Find(DcOp::TextOut, a + 1) + 1));
    EXPECT_EQ(small.from.y, large.from.y + g.heightDifference);
    EXPECT_EQ(small.textColour, EcamWhite);
    EXPECT_EQ(magenta.textColour, EcamMagenta);
    EXPECT_EQ(magenta.from.y, small.from.y);
    EXPECT_NE(small.font.height, large.font.height);
}

TEST_F(CMcduPanelDisplayTest, SmallRowAttributeOneIsMagentaInTheSmallFont)
{
    Put(Screen().SmallRows[1], 0, "A", 16);
    Put(Screen().SmallRows[1], 1, "B", 1);
    DrawScreen();
    const int a = dc.Find(DcOp::TextOut);
    ASSERT_GE(a, 0);
    const plat::DcRecord& white = dc.At(a);
    const plat::DcRecord& magenta = dc.At(dc.Find(DcOp::TextOut, a + 1));
    EXPECT_EQ(white.textColour, EcamWhite);
    EXPECT_EQ(magenta.textColour, EcamMagenta);
    EXPECT_EQ(magenta.font.height, white.font.height);
    EXPECT_EQ(magenta.from.y, white.from.y);
}

TEST_F(CMcduPanelDisplayTest, CentredTitleColumnsAndColumn24)
{
    for (int32_t column = 0; column < kMcduColumns; ++column) {
        Screen().Title[column] = {' ', 17};
    }
    Put(Screen().Title, 12 - 2, "INIT", 17);
    Screen().Title[24] = {'X', 17};
    Screen().LargeRows[2][24] = {'Y', 18};
    Screen().SmallRows[3][24] = {'Z', 16};
    DrawScreen();
    EXPECT_EQ(Texts(), "INIT") << "column 24 is never drawn, in the title nor in a row";
    // The I is drawn half a letter to the right; the N stands at its column.
    EXPECT_EQ(dc.At(dc.Find(DcOp::TextOut, dc.Find(DcOp::TextOut) + 1)).from.x, 820 + 11 * 9);
}

// CLR on a message clears it whole (once it left the message without its last letter, in white,
// as the pilot's entry).
TEST_F(CMcduPanelDisplayTest, MessageInAmberThenGoneAfterClear)
{
    strcpy(Screen().Message, "NOT ALLOWED");
    Screen().MessageColour = 1;
    DrawScreen();
    EXPECT_EQ(Texts(2787), "NOT ALLOWED");
    EXPECT_EQ(dc.At(dc.Find(DcOp::TextOut)).textColour, EcamAmber);
    CockpitMouseEvent mouse{};
    PanelRect rect;
    panel.GetClearKey().GetRect(rect);
    PointAt(rect.left + 3, rect.top + 3);
    mouse.type = kMouseLeftDown;
    panel.Update(&mouse);
    DrawScreen();
    EXPECT_EQ(Texts(2787), "");
    EXPECT_FALSE(panel.IsMessageShown());
}

TEST_F(CMcduPanelDisplayTest, ScratchPadShowsTwentyThreeAndTheScrollArrows)
{
    strcpy(Screen().Message, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    Screen().ScrollArrows = 1;
    DrawScreen();
    EXPECT_EQ(Texts(2787), "ABCDEFGHIJKLMNOPQRSTUVW");
    Screen().Message[0] = '@';
    DrawScreen();
    EXPECT_EQ(Texts(2787), "");
    EXPECT_GT(dc.CountOf(DcOp::LineTo), 0) << "the arrows at column 23 with an empty scratch pad";
    int32_t leftmost = 100000;
    for (int i = 0; i < dc.Count(); ++i) {
        if (dc.At(i).op == DcOp::LineTo) {
            leftmost = std::min(leftmost, std::min(dc.At(i).from.x, dc.At(i).to.x));
        }
    }
    EXPECT_GE(leftmost, 820 + 23 * 9);
}

TEST_F(CMcduPanelDisplayTest, UndrawableCharacterEndsTheScratchPad)
{
    strcpy(Screen().Message, "AB\x7f" "C");
    Screen().MessageColour = 1;
    DrawScreen();
    EXPECT_EQ(Texts(2787), "AB");
    EXPECT_FALSE(panel.IsMessageShown());
    strcpy(Screen().Message, "XY");
    Screen().MessageColour = 4;
    DrawScreen();
    EXPECT_EQ(Texts(2787), "");
    DrawScreen();
    EXPECT_EQ(Texts(2787), "XY");
    EXPECT_EQ(dc.At(dc.Find(DcOp::TextOut)).textColour, EcamWhite);
}

TEST_F(CMcduPanelDisplayTest, LayoutGridAndPageUpdateMessage)
{
    dc.Clear();
    panel.DrawLayoutGrid();
    EXPECT_EQ(dc.CountOf(DcOp::SetPixel), 6 * 24);
    const CMcduPanel::Geometry& g = panel.GetGeometry();
    const int32_t lines = dc.CountOf(DcOp::LineTo);
    ASSERT_EQ(lines, 7);
    const plat::DcRecord& last = Nth(DcOp::LineTo, lines - 1);
    EXPECT_EQ(last.from.y, g.scratchPadY + g.largeHeight / 2);
    EXPECT_EQ(last.pen.colour, EcamCyan) << "a blue line takes the cyan pens: the pen sets hold no blue";
    EXPECT_EQ(Nth(DcOp::LineTo, 0).pen.colour, EcamRed);
    EXPECT_EQ(Nth(DcOp::SetPixel, 0).colour, EcamRed);
    dc.Clear();
    panel.DrawPageUpdateMessage();
    EXPECT_EQ(Texts(2787), "PAGE UPDATE IN PROGRESS");
    EXPECT_EQ(dc.At(dc.Find(DcOp::TextOut)).from.x, panel.GetCharacterX(0, 0));
}

TEST_F(CMcduPanelDisplayTest, TestPatternsWriteTheBlockThePanelReads)
{
    panel.WriteLargeTestPattern();
    panel.WriteSmallTestPattern();
    EXPECT_EQ(Screen().Title[6].Character, 'I');
    EXPECT_EQ(Screen().Title[6].Attribute, 26);
    EXPECT_EQ(Screen().LargeRows[5][14].Character, 'W');
    EXPECT_EQ(Screen().LargeRows[5][24].Character, 0);
    EXPECT_EQ(Screen().SmallRows[0][23].Character, '>');
    EXPECT_EQ(Screen().SmallRows[0][23].Attribute, 20);
    EXPECT_EQ(Screen().Powered, 0);
    EXPECT_EQ(record->cockpit.McduScreen[0].Title[6].Character, 0) << "the A330 block is not the one read";
}

TEST_F(CMcduPanelDisplayTest, DisplayToggleLeavesOnlyTheBlackFill)
{
    panel.EnableDisplayToggle();
    CockpitMouseEvent mouse{kMouseLeftDown, 0, 0};
    PointAt(820 + 215, 2630 + 185);
    panel.Update(&mouse);
    Put(Screen().LargeRows[0], 0, "A", 18);
    DrawScreen();
    EXPECT_EQ(dc.Count(), 1);
}

} // namespace
