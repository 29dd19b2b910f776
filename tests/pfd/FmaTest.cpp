/*
 * Checks the separators, texts and boxes that the annunciator draws for the cells, spanning text
 * and message of a data block. A test fills the block, draws on a cleared context and examines the
 * records. The separators come first, four of them unless a spanning text takes one away, so in
 * tests with a single cell record 4 is its text. The block starts as zeros with the show byte set,
 * and keeps its cells from one draw to the next.
 */
#include "PfdItemFixture.h"

#include "app/EcamColours.h"
#include "pfd/Fma.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class Annunciator : public PfdItemFixture {
protected:
    Annunciator()
    {
        Place(fma, 100, 15, 0, 2);
        block.Fma.Show = 1;
    }
    // Column and row count from 1. strncpy fills the rest of the field with zeros, so nothing of a
    // longer earlier text remains, but a text as long as the field gets no terminator.
    void SetCell(int32_t column, int32_t row, const char* text, uint16_t attributes)
    {
        FmaCell& cell = block.Fma.Cells[column - 1][row - 1];
        strncpy(cell.Text, text, sizeof(cell.Text));
        cell.Attributes = attributes;
    }
    void Draw()
    {
        dc.Clear();
        fma.Draw(&block);
    }
    int32_t SeparatorCount() const { return CountOf(plat::DcOp::LineTo, EcamWhite); }
    // Drops the spaces that centring puts in front. The text must hold some other character, as
    // substr throws when none is found.
    std::string Trimmed(const std::string& text) const { return text.substr(text.find_first_not_of(' ')); }

    Fma fma;
    PfdExtraBlock block{};
};

TEST_F(Annunciator, ShowByteZeroDrawsOnlyTheSeparators)
{
    SetCell(1, 1, "MAN", 0x0241);
    block.Fma.Show = 0;
    Draw();
    EXPECT_EQ(dc.Count(), 4);
    EXPECT_EQ(SeparatorCount(), 4);
    const std::vector<plat::DcRecord> lines = Of(plat::DcOp::LineTo, EcamWhite);
    EXPECT_EQ(lines[1].to.y, fma.GetRect().bottom - fma.GetRowHeight()); // the short line at 40 %
}

TEST_F(Annunciator, FirstSpanningTextReplacesColumnsTwoAndThree)
{
    SetCell(2, 1, "SRS", 0x0011);
    SetCell(3, 2, "RWY", 0x0011);
    SetCell(1, 1, "MAN", 0x0011);
    strcpy(block.Fma.FirstSpan, "LAND");
    block.Fma.FirstSpanAttributes = 0x0010;
    Draw();
    EXPECT_EQ(SeparatorCount(), 3);
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(Trimmed(texts[0]), "MAN");
    const plat::DcRecord* land = FindText("LAND");
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->textColour, EcamGreen);
    // Centred to the pixel on the left edge of column 3, the border of the two columns it
    // replaces, and not padded with spaces.
    const int32_t width = display.GetTextWidth(213, "LAND");
    EXPECT_EQ(land->from.x, fma.GetColumnX(3) - width / 2);
}

TEST_F(Annunciator, AttributeWordsGiveColourBoxAndAlignment)
{
    // In these cases a box goes with bit 0x0200 and a text with either of the lowest two bits, so
    // 0x0300 gives a box without text and 0x0028 gives nothing.
    const struct {
        uint16_t attributes;
        bool text;
        plat::Colour colour;
        bool box;
    } kCases[] = {{0x0201, true, EcamRed, true},    {0x0141, true, EcamWhite, false}, {0x0100, false, 0, false},
                  {0x0028, false, 0, false},        {0x0029, true, EcamAmber, false}, {0x0001, true, EcamRed, false},
                  {0x0202, true, EcamRed, true},    {0x0300, false, 0, true}};
    for (const auto& c : kCases) {
        SetCell(1, 2, "SPEED", c.attributes);
        Draw();
        const std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), c.text ? 1u : 0u) << std::hex << c.attributes;
        if (c.text) {
            EXPECT_EQ(Trimmed(texts[0]), "SPEED");
            EXPECT_EQ(dc.At(4).textColour, c.colour) << std::hex << c.attributes;
        }
        // The box is four white lines whatever the text's colour, so it is counted together with
        // the four separators.
        EXPECT_EQ(SeparatorCount(), c.box ? 8 : 4) << std::hex << c.attributes;
    }
    EXPECT_EQ(Fma::TextColour(0x0028), EcamAmber);
}

TEST_F(Annunciator, CentringPadsWithWholeSpaces)
{
    SetCell(1, 1, "SPEED", 0x0011);
    Draw();
    const int32_t space = display.GetTextWidth(213, " ");
    // The pad is cut to whole spaces: 50 pixels of room and a space of 8 give 25 / 8 = 3 spaces.
    const int32_t pad = ((fma.GetColumnWidth() - display.GetTextWidth(213, "SPEED")) / 2) / space;
    EXPECT_EQ(Texts()[0], std::string(pad, ' ') + "SPEED");
    EXPECT_EQ(dc.At(4).from.x, fma.GetColumnX(1));
    EXPECT_EQ(dc.At(4).from.y, fma.GetRowTop(1));
}

TEST_F(Annunciator, JoinedBoxesOfAColumnMakeOneBox)
{
    SetCell(1, 1, "MAN", 0x1241);
    SetCell(1, 2, "FLX 68", 0x1241);
    Draw();
    const std::vector<plat::DcRecord> erased = Of(plat::DcOp::LineTo, EcamBlack);
    ASSERT_EQ(erased.size(), 2u);
    EXPECT_EQ(erased[0].from.y, erased[1].from.y);
    EXPECT_EQ(erased[0].from.y, fma.GetRowTop(1) - 2 * fma.GetThinLineWidth() + fma.GetRowHeight());
    EXPECT_EQ(erased[0].from.x, fma.GetColumnX(1) + 3 * fma.GetThinLineWidth());
}

TEST_F(Annunciator, SplitCellShowsTheSecondPartInCyan)
{
    SetCell(4, 3, "DH@200", 0x8041);
    Draw();
    const plat::DcRecord* dh = FindText(std::string(Texts()[0]).c_str());
    ASSERT_NE(dh, nullptr);
    EXPECT_EQ(Trimmed(dh->text), "DH");
    EXPECT_EQ(dh->textColour, EcamWhite);
    EXPECT_EQ(dh->font.height, FontOf(160).height); // column 4 row 3
    const plat::DcRecord* value = FindText("200");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->textColour, EcamCyan);
    // The padding of the first part counts in its width, so the value follows the drawn letters
    // and not the column's edge.
    EXPECT_EQ(value->from.x, dh->from.x + display.GetTextWidth(160, dh->text) + fma.ScaleValue(4));
}

TEST_F(Annunciator, TextsAreReadWithinTheirFields)
{
    memset(block.Fma.Cells[0][0].Text, 'A', sizeof(FmaCell::Text));
    block.Fma.Cells[0][0].Attributes = 0x0042;
    Draw();
    EXPECT_EQ(Texts()[0], std::string(13, 'A'));

    // No field has a terminator now, yet the lengths must stay bounded; the last check makes sure
    // that there were texts to measure.
    memset(&block, 0xFF, sizeof(block));
    Draw();
    for (const std::string& text : Texts()) {
        EXPECT_LE(text.size(), 27u);
    }
    EXPECT_GT(Texts().size(), 0u);
}

TEST_F(Annunciator, MessageIsBlankedAndBoxed)
{
    strcpy(block.Fma.Message, "MORE DRAG");
    block.Fma.MessageShown = 1;
    block.Fma.MessageAttributes = 0x0408;
    Draw();
    const plat::DcRecord* text = FindText("MORE DRAG");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textColour, EcamYellow);
    EXPECT_EQ(CountOf(plat::DcOp::FillRect, EcamBlack), 1);
    EXPECT_EQ(CountOf(plat::DcOp::LineTo, EcamAmber), 4);
    // The text is still in the block, so the flag alone hides it.
    block.Fma.MessageShown = 0;
    Draw();
    EXPECT_FALSE(HasText("MORE DRAG"));
}

} // namespace
