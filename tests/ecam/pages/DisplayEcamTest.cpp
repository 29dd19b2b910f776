// The warning and memo area: the layout from the E/WD's area, which slots the columns show, the
// frame lines with the arrow and the reminders, and the column copies.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayEcam.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using plat::DcOp;

// Checks the warning and memo area, which takes one message block for each of two columns and
// redraws when a block is set. The constructor initialises the area at full scale, and the tests
// fill zeroed blocks, pass them in and search the recorded texts, lines and fills. The area keeps
// its own copy of each block, so a column set earlier is still drawn when the other one changes.
// Reminder bytes count in the left block alone, and the flash phase is read from the shared
// control data.
class DisplayEcamTest : public EcamContextFixture {
protected:
    DisplayEcamTest()
    {
        memo.Initialise(context);
        dc.Clear();
    }
    static void SetSlot(EcamMessageBlock& block, int slot, const char* text, uint32_t code = 4)
    {
        // Copies the characters without a terminator and relies on the slot being zeroed: a
        // shorter text written over a longer one would keep the old tail.
        std::memcpy(block.LineSlot[slot].Text, text, strnlen(text, EcamLineRecord::kTextSize));
        block.LineSlot[slot].ColourCode = code;
    }
    // Sets both columns, drawing twice; the recording keeps the second draw only.
    void Show(const EcamMessageBlock& left, const EcamMessageBlock& right)
    {
        memo.SetMessages(0, &left);
        dc.Clear();
        memo.SetMessages(1, &right);
    }
    // Texts drawn at the item's column-0 y, by item.
    std::vector<std::string> TextsOn(int column, int item) const
    {
        std::vector<std::string> found;
        const plat::Point at = memo.GetLine(column, item).GetColumn(0);
        for (const plat::DcRecord& t : Texts()) {
            // Items with the same number have the same height in both columns, so the height finds
            // the row and the separator at x 520 tells the columns apart.
            if (t.from.y == at.y && (column == 0 ? t.from.x < 520 : t.from.x >= 520)) {
                found.emplace_back(t.text);
            }
        }
        return found;
    }

    DisplayEcam memo;
    EcamMessageBlock left{};
    EcamMessageBlock right{};
};

TEST_F(DisplayEcamTest, TheLayoutFollowsTheAreasWidth)
{
    EXPECT_EQ(memo.GetArea(), (plat::Rect{0, 560, 800, 800}));
    EXPECT_EQ(memo.GetClearRect(), memo.GetArea());
    EXPECT_EQ(memo.GetPenWidth(), 15);
    const LineRecord& border = memo.GetTopBorder();
    // The rectangles here just pack the two end points for one comparison; they are not boxes, as
    // the extension's second point lies above its first.
    EXPECT_EQ((plat::Rect{border.X1, border.Y1, border.X2, border.Y2}), (plat::Rect{0, 560, 800, 560}));
    const LineRecord& separator = memo.GetSeparator();
    EXPECT_EQ((plat::Rect{separator.X1, separator.Y1, separator.X2, separator.Y2}), (plat::Rect{520, 560, 520, 800}));
    const LineRecord& extension = memo.GetExtension();
    EXPECT_EQ((plat::Rect{extension.X1, extension.Y1, extension.X2, extension.Y2}), (plat::Rect{520, 560, 520, 320}));
    // The gap is centred on (520, 560), where the top border meets the separator, and reaches 30
    // pixels to each side and 15 up and down.
    EXPECT_EQ(memo.GetGap(), (plat::Rect{490, 545, 550, 575}));
}

TEST_F(DisplayEcamTest, AtFullScaleTheLinePitchIsCutSoEightStepsEndAt105Percent)
{
    // Pitch 4.25 % cut to 3.625 %: 72, 76.125, 80.25 ... 100.875 % of the page.
    for (int k = 0; k < DisplayEcam::kItemsPerColumn; ++k) {
        // One step is 4.125 % or 33 pixels, so the tops are 576, 609, 642 and so on; eight steps
        // from 72 % reach 105 %.
        const int32_t y = static_cast<int32_t>((72.0 + k * 4.125) * 8.0);
        const DisplayEcamLine& l = memo.GetLine(0, k);
        const DisplayEcamLine& r = memo.GetLine(1, k);
        EXPECT_EQ(l.GetRect().top, y) << k;
        EXPECT_EQ(r.GetRect().top, y) << k;
        EXPECT_EQ(l.GetRect().left, 0);
        // The left column ends at 512 and the right one starts at 544, so the separator at 520
        // runs between them.
        EXPECT_EQ(l.GetItemWidth(), 512); // 64 %
        EXPECT_EQ(r.GetRect().left, 544); // 68 %
        EXPECT_EQ(r.GetItemWidth(), 280); // 35 %
        EXPECT_EQ(l.GetMaxChars(), 24);
        EXPECT_EQ(r.GetMaxChars(), 12);
    }
}

TEST_F(DisplayEcamTest, AColumnShowsItsFirstSevenFilledSlotsWithoutGaps)
{
    for (int k = 0; k < 8; ++k) {
        // The temporary string lives until the end of the whole statement, and SetSlot copies from
        // it before that, so the pointer stays valid long enough.
        SetSlot(left, k, std::string(1, static_cast<char>('A' + k)).c_str());
    }
    SetSlot(right, 0, "R0");
    SetSlot(right, 3, "R3");
    SetSlot(right, 5, "R5");
    Show(left, right);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(TextsOn(0, k), (std::vector<std::string>{std::string(1, static_cast<char>('A' + k))})) << k;
    }
    // The eighth slot is filled but has no row left, so H is dropped.
    EXPECT_FALSE(HasText("H"));
    EXPECT_EQ(TextsOn(1, 0), (std::vector<std::string>{"R0"}));
    // Empty slots are skipped and the rest move up: slots 0, 3 and 5 land on items 0, 1 and 2.
    EXPECT_EQ(TextsOn(1, 1), (std::vector<std::string>{"R3"}));
    EXPECT_EQ(TextsOn(1, 2), (std::vector<std::string>{"R5"}));
    EXPECT_TRUE(TextsOn(1, 3).empty());
}

TEST_F(DisplayEcamTest, TheArrowTakesPrecedenceOverStsAndStopsTheSeparator)
{
    const int32_t stop = memo.GetSeparatorStop();
    const plat::Rect arrow = memo.GetArrow().GetRect();
    EXPECT_EQ(stop, arrow.top);
    const struct {
        uint8_t overflow;
        uint8_t status;
        bool arrowShown;
        bool stsShown;
    } kCases[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}, {1, 1, true, false}};
    for (const auto& c : kCases) {
        left.Overflow = c.overflow;
        left.StatusReminder = c.status;
        dc.Clear();
        memo.SetMessages(0, &left);
        // Either reminder shortens the separator to the arrow's top edge, even when STS is shown
        // in place of the arrow; with neither it runs to the area's bottom at 800.
        const int32_t end = c.overflow != 0 || c.status != 0 ? stop : 800;
        EXPECT_TRUE(HasLine(520, 560, 520, end)) << int(c.overflow) << int(c.status);
        EXPECT_EQ(HasText("STS"), c.stsShown);
        bool filled = false;
        for (const plat::DcRecord& p : All(DcOp::Polygon)) {
            filled = filled || p.brush.colour == EcamGreen;
        }
        EXPECT_EQ(filled, c.arrowShown);
        const LineRecord& stem = memo.GetStem();
        EXPECT_EQ(HasLine(stem.X1, stem.Y1, stem.X2, stem.Y2), c.arrowShown);
    }
    EXPECT_EQ(memo.GetArrow().GetType(), SystemTriangle::FilledDown);
    const LineRecord& stem = memo.GetStem();
    EXPECT_EQ(stem.X1, 520);
    // The stem starts at the arrow's middle height and goes up 20 pixels on the separator's x.
    EXPECT_EQ(stem.Y1 - stem.Y2, 20);
    EXPECT_EQ(stem.Y1, (arrow.top + arrow.bottom) / 2);
}

TEST_F(DisplayEcamTest, StsIsABoxedWhiteTextCentredOnTheSeparator)
{
    left.StatusReminder = 1;
    memo.SetMessages(0, &left);
    const plat::DcRecord sts = Text("STS");
    EXPECT_EQ(sts.textColour, EcamWhite);
    // The text starts half its width left of 520, while the anchor checked below keeps x 520
    // itself. The width is measured at size 160 and the anchor's height at size 213.
    EXPECT_EQ(sts.from.x, 520 - Width(160, "STS") / 2);
    EXPECT_EQ(memo.GetStsAnchor(), (plat::Point{520, 800 - display.GetTextHeight(213, "STS") + 10}));
}

TEST_F(DisplayEcamTest, AdvShowsOnlyOnFramesWithTheFlashPhase)
{
    left.Advisory = 1;
    // The repeated 0 after 1 shows that an earlier phase is not remembered, and 7 shows that the
    // test is for nonzero and not for 1.
    for (uint8_t phase : {0, 1, 0, 7}) {
        heap->control.FlashPhase = phase;
        dc.Clear();
        memo.SetMessages(0, &left);
        EXPECT_EQ(HasText("ADV"), phase != 0) << int(phase);
    }
}

TEST_F(DisplayEcamTest, TheRightBlocksReminderBytesChangeNothing)
{
    SetSlot(right, 0, "R0");
    Show(left, right);
    const int32_t plain = dc.Count();
    right.Overflow = 1;
    right.StatusReminder = 1;
    right.Advisory = 1;
    // The flash phase is on, so ADV would appear if the right block's advisory byte were used;
    // with the phase off this check would prove nothing.
    heap->control.FlashPhase = 1;
    Show(left, right);
    EXPECT_EQ(dc.Count(), plain);
    EXPECT_FALSE(HasText("STS"));
    EXPECT_FALSE(HasText("ADV"));
}

TEST_F(DisplayEcamTest, AColumnOutsideZeroAndOneIsIgnored)
{
    SetSlot(left, 0, "KEPT");
    memo.SetMessages(0, &left);
    EcamMessageBlock other{};
    SetSlot(other, 0, "OTHER");
    // The first, valid call has drawn, so the recording is emptied here to let the count of 0
    // speak for the refused calls alone.
    dc.Clear();
    for (int32_t column : {2, -1, 100}) {
        memo.SetMessages(column, &other);
    }
    memo.SetMessages(0, nullptr);
    EXPECT_EQ(dc.Count(), 0);
    // A refused column or a null block must leave both copies as they were: column 0 keeps its
    // text and column 1 stays empty.
    EXPECT_STREQ(memo.GetCopy(0).LineSlot[0].Text, "KEPT");
    EXPECT_EQ(memo.GetCopy(1).LineSlot[0].Text[0], '\0');
}

TEST_F(DisplayEcamTest, TheExtensionIsDrawnForTheA320FamilyOnly)
{
    // 9 and 14 lie just outside the range from 10 to 13, which includes both ends.
    for (int32_t type : {9, 12, 13, 10, 14, 7}) {
        memo.SetAircraftType(type);
        dc.Clear();
        memo.Draw();
        EXPECT_EQ(HasLine(520, 560, 520, 320), type >= 10 && type <= 13) << type;
    }
}

TEST_F(DisplayEcamTest, TheGapIsFilledBlackAfterTheLines)
{
    SetSlot(left, 0, "A");
    memo.SetMessages(0, &left);
    const int32_t gap = dc.Find(DcOp::FillRect);
    ASSERT_GE(gap, 0);
    EXPECT_EQ(dc.At(gap).box, memo.GetGap());
    EXPECT_EQ(dc.At(gap).brush.colour, EcamBlack);
    // The gap has to come after the texts and the lines: the border and the separator meet there,
    // and drawing them later would paint over it.
    EXPECT_GT(gap, dc.Find(DcOp::TextOut));
    EXPECT_GT(gap, dc.Find(DcOp::LineTo));
}

TEST_F(DisplayEcamTest, NothingIsDrawnBeforeInitialise)
{
    DisplayEcam fresh;
    SetSlot(left, 0, "A");
    left.StatusReminder = 1;
    fresh.SetMessages(0, &left);
    fresh.Draw();
    EXPECT_FALSE(fresh.IsInitialised());
    EXPECT_EQ(dc.Count(), 0);
    // The block is stored even though nothing can be drawn yet.
    EXPECT_STREQ(fresh.GetCopy(0).LineSlot[0].Text, "A");
}

} // namespace

namespace {

// The STS box leaves the right column's texts clear, its last line too, on an E/WD drawn small.
TEST_F(DisplayEcamTest, TheStsBoxLeavesTheMemoLinesClear)
{
    context.Scale = 0.46;
    context.Right = 370;
    context.Bottom = 370;
    // A second Initialise lays out the same object again for the small area, replacing the
    // full-scale layout from the constructor.
    memo.Initialise(context);
    // Filling the shown rows puts a text on the last one too, which comes closest to the box.
    for (int k = 0; k < DisplayEcam::kShownLines; ++k) {
        SetSlot(right, k, "MASTER WARN");
    }
    left.StatusReminder = 1;
    Show(left, right);
    const plat::DcRecord sts = Text("STS");
    int32_t boxRight = sts.from.x;
    int32_t boxTop = sts.from.y;
    int32_t boxBottom = sts.from.y;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& r = dc.At(i);
        // Picks out the box's top and bottom edges: horizontal lines less than 60 pixels from the
        // STS text in height that pass across its starting x. The box is found this way because
        // its rectangle is not asked from the area.
        if (r.op == DcOp::LineTo && r.from.x != r.to.x && r.from.y == r.to.y && std::abs(r.to.y - sts.from.y) < 60 &&
            std::min(r.from.x, r.to.x) < sts.from.x && std::max(r.from.x, r.to.x) > sts.from.x) {
            boxRight = std::max({boxRight, r.from.x, r.to.x});
            boxTop = std::min(boxTop, r.to.y);
            boxBottom = std::max(boxBottom, r.to.y);
        }
    }
    // If no edge was found, boxRight is still the start of STS and the overlap check below would
    // mean little, so the test stops here.
    ASSERT_GT(boxRight, sts.from.x) << "the box is drawn";
    for (const plat::DcRecord& t : Texts()) {
        // Texts that start left of STS belong to the other column, and STS itself is of course
        // inside its own box.
        if (t.from.x < sts.from.x || std::string(t.text) == "STS") {
            continue;
        }
        const int32_t textBottom = t.from.y + display.GetTextHeight(213, t.text);
        // A text and the box overlap in height when each starts above the other's end; merely
        // touching edges do not count. It fails if the text also starts at or before the box's
        // right edge.
        const bool besideBox = textBottom > boxTop && t.from.y < boxBottom;
        EXPECT_FALSE(besideBox && t.from.x <= boxRight)
            << t.text << " at " << t.from.x << "," << t.from.y << " under the box to " << boxRight << " from "
            << boxTop << " to " << boxBottom;
    }
}

} // namespace
