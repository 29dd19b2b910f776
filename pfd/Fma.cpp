#include "pfd/Fma.h"

#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% QX-P-0001-03 QX-P-0001-03-1161 Fma.cpp $Revision: 1.4 $",
    "%Z% Fma QX-P-0001-03-1161 Fma.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("Fma", kRevisions);

constexpr uint16_t kCentre = 0x0001;
constexpr uint16_t kAsWritten = 0x0002 | 0x0004;
constexpr uint16_t kJoinedBox = 0x1000;
constexpr uint16_t kNoOutline = 0x2000;
constexpr uint16_t kSplit = 0x8000;
constexpr int32_t kBoxPen = 2;
} // namespace

Fma::Fma() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

Fma::~Fma() = default;

plat::Colour Fma::TextColour(uint16_t a)
{
    if ((a & 0x0008) != 0 && (a & 0x0020) != 0) {
        return EcamAmber;
    }
    const struct {
        uint16_t bit;
        plat::Colour colour;
    } kColours[] = {{0x0008, EcamYellow}, {0x0010, EcamGreen},   {0x0020, EcamRed},
                    {0x0040, EcamWhite},  {0x0080, EcamMagenta}, {0x0100, EcamCyan}};
    for (const auto& c : kColours) {
        if ((a & c.bit) != 0) {
            return c.colour;
        }
    }
    return EcamRed;
}

bool Fma::BoxColour(uint16_t a, plat::Colour& colour)
{
    const struct {
        uint16_t bit;
        plat::Colour colour;
    } kBoxes[] = {{0x0200, EcamWhite}, {0x0400, EcamAmber}, {0x0800, EcamGreen}};
    for (const auto& b : kBoxes) {
        if ((a & b.bit) != 0) {
            colour = b.colour;
            return true;
        }
    }
    return false;
}

void Fma::SetUpPositions()
{
    const int32_t lw = ThinLineWidth;
    plat::Point p;
    for (int32_t i = 0; i < 5; ++i) {
        ItemPercentToPoint(20.0 * i, 0, p);
        X[i] = p.x;
    }
    const double rows[3] = {0, 33, 66};
    for (int32_t i = 0; i < 3; ++i) {
        ItemPercentToPoint(0, rows[i], p);
        RowTop[i] = p.y;
    }
    RowHeight = RowTop[2] - RowTop[1];
    for (int32_t i = 0; i < 5; ++i) {
        ColumnX[i] = X[i] + 2 * lw;
    }
    ColumnWidth = (X[1] - X[0]) - 2 * lw;
    Margin = 2 * lw;
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t bottom = i == 1 ? Rect.bottom - RowHeight : Rect.bottom;
        Separators[i] = {X[i + 1], Rect.top, X[i + 1], bottom};
    }
}

void Fma::Draw(const PfdExtraBlock* block)
{
    if (Surface == nullptr) {
        return;
    }
    CurrentFont = kNormalFont;
    if (block == nullptr) {
        DrawSeparators(false);
        return;
    }
    // One copy at the start, so a host write during the paint shows whole in the next frame.
    memcpy(&Block, &block->Fma, sizeof(Block));
    const bool spanShown = Block.FirstSpanAttributes != 0;
    DrawSeparators(spanShown);
    if (Block.Show == 0) {
        return;
    }
    for (int32_t column = 1; column <= 5; ++column) {
        const bool spanned = column == 2 || column == 3;
        if (spanned && spanShown) {
            continue;
        }
        for (int32_t row = 1; row <= 3; ++row) {
            if (spanned && row == 3) {
                continue; // under the second spanning text
            }
            CurrentFont = column == 4 && row == 3 ? kSmallFont : kNormalFont;
            DrawCell(Block.Cells[column - 1][row - 1], column, row);
        }
    }
    CurrentFont = kNormalFont;
    DrawSpan(Block.FirstSpan, Block.FirstSpanAttributes, RowTop[0], TextCentred | TextFont213);
    DrawSpan(Block.SecondSpan, Block.SecondSpanAttributes, RowTop[2], TextCentred | TextFont160);
    DrawMessage();
}

void Fma::DrawSeparators(bool spanShown)
{
    for (int32_t i = 0; i < 4; ++i) {
        if (i != 1 || !spanShown) {
            Surface->DrawLine(&Separators[i], ThinLineWidth, EcamWhite);
        }
    }
}

void Fma::DrawCell(const FmaCell& cell, int32_t column, int32_t row)
{
    char text[kCellTextLength + 1];
    CopyN(text, cell.Text, kCellTextLength);
    if (text[0] == '\0') {
        return;
    }
    const int32_t x = ColumnX[column - 1];
    const int32_t y = RowTop[row - 1];
    FormatCell(text, cell.Attributes);
    DrawCellText(Formatted, cell.Attributes, x, y);
    DrawCellBox(cell.Attributes, x, y, row);
}

void Fma::FormatCell(const char* text, uint16_t attributes)
{
    Formatted[0] = '\0';
    if ((attributes & kAsWritten) != 0) {
        CopyN(Formatted, text, kFormattedLength);
        return;
    }
    if ((attributes & kCentre) == 0) {
        return;
    }
    const int32_t space = Surface->GetTextWidth(CurrentFont, " ");
    const int32_t width = Surface->GetTextWidth(CurrentFont, text);
    const int32_t spaces = space < 2 || width >= ColumnWidth ? 0 : ((ColumnWidth - width) / 2) / space;
    int32_t n = 0;
    for (; n < spaces && n < kFormattedLength; ++n) {
        Formatted[n] = ' ';
    }
    CopyN(Formatted + n, text, kFormattedLength - n);
}

void Fma::DrawCellText(const char* text, uint16_t attributes, int32_t x, int32_t y)
{
    if (text[0] == '\0') {
        return;
    }
    const plat::Colour colour = TextColour(attributes);
    const char* at = (attributes & kSplit) != 0 ? strchr(text, '@') : nullptr;
    if (at == nullptr) {
        Surface->DrawText(x, y, text, EcamBlack, colour, CurrentFont, false);
        return;
    }
    char first[kFormattedLength + 1];
    CopyN(first, text, static_cast<int32_t>(at - text));
    Surface->DrawText(x, y, first, EcamBlack, colour, CurrentFont, false);
    const int32_t after = x + Surface->GetTextWidth(CurrentFont, first) + ScaleValue(4);
    Surface->DrawText(after, y, at + 1, EcamBlack, EcamCyan, CurrentFont, false);
}

void Fma::DrawCellBox(uint16_t attributes, int32_t x, int32_t y, int32_t row)
{
    if (!BoxColour(attributes, CurrentBoxColour)) {
        return;
    }
    const plat::Rect box{x + Margin, y - Margin, x - Margin + ColumnWidth, y - Margin + RowHeight};
    if ((attributes & kJoinedBox) != 0) {
        Surface->DrawRectangle(&box, kBoxPen, CurrentBoxColour);
        // Open the edge the two boxes of a column share, so that they read as one.
        const int32_t edge = row == 1 ? box.bottom : box.top;
        if (row != 3) {
            const LineRecord erase{box.left + ThinLineWidth, edge, box.right - ThinLineWidth, edge};
            Surface->DrawLine(&erase, ThickLineWidth, EcamBlack);
        }
    } else if ((attributes & kNoOutline) == 0) {
        Surface->DrawRectangle(&box, kBoxPen, CurrentBoxColour);
    }
}

void Fma::DrawSpan(const char* source, uint16_t attributes, int32_t y, uint16_t fontFlag)
{
    if (attributes == 0) {
        return;
    }
    char text[kSpanTextLength + 1];
    CopyN(text, source, kSpanTextLength);
    TextRecord record;
    record.X = ColumnX[2];
    record.Y = y;
    record.Text = text;
    record.Background = EcamBlack;
    record.Colour = TextColour(attributes);
    record.Flags = fontFlag;
    record.LineColour = EcamWhite;
    Surface->DrawTextRecord(&record);
}

void Fma::DrawMessage()
{
    char text[kSpanTextLength + 1];
    CopyN(text, Block.Message, kSpanTextLength);
    if (Block.MessageShown == 0 || text[0] == '\0') {
        return;
    }
    const plat::Rect area{X[0], RowTop[2], X[2] - 2 * ThinLineWidth, RowTop[2] + RowHeight + 2 * ThinLineWidth};
    Surface->FillRectangle(&area, EcamBlack);
    if (BoxColour(Block.MessageAttributes, CurrentBoxColour)) {
        Surface->DrawRectangle(&area, ThinLineWidth, CurrentBoxColour);
    }
    Surface->DrawText(ColumnX[0], RowTop[2], text, EcamBlack, TextColour(Block.MessageAttributes), CurrentFont,
                      false);
}
