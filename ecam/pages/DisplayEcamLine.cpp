#include "ecam/pages/DisplayEcamLine.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"

#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayEcamLine QX-P-0001-03-8011 DisplayEcamLine.cpp $Revision: 1.1 $",
    "%Z% DisplayEcamLine QX-P-0001-03-8011 DisplayEcamLine.h $Revision: 1.1 $",
};

struct CodeColours {
    plat::Colour text;
    plat::Colour line;
};
// By colour code 0 to 6; every other code is black.
constexpr CodeColours kCodeColours[] = {
    {EcamBlack, EcamBlack}, {EcamRed, EcamRed},     {EcamAmber, EcamAmber},     {EcamCyan, EcamBlue},
    {EcamGreen, EcamGreen}, {EcamWhite, EcamWhite}, {EcamMagenta, EcamMagenta},
};

const CodeColours& ColoursOf(uint32_t code)
{
    return code < sizeof(kCodeColours) / sizeof(kCodeColours[0]) ? kCodeColours[code] : kCodeColours[0];
}

// "~" and a digit: the indent markup. Any other "~" is text.
bool HasIndentMarkup(const char* text) { return text[0] == '~' && text[1] >= '0' && text[1] <= '9'; }

// Copies at most size - 1 characters of a field of fieldSize bytes, stopping at its terminator.
void CopyBounded(char* out, int32_t size, const char* field, int32_t fieldSize)
{
    const int32_t n = static_cast<int32_t>(strnlen(field, static_cast<size_t>(fieldSize)));
    const int32_t kept = n < size - 1 ? n : size - 1;
    std::memcpy(out, field, static_cast<size_t>(kept));
    out[kept] = '\0';
}
} // namespace

DisplayEcamLine::DisplayEcamLine() : BaseDisplayItem(kRevisions[0], kRevisions[1])
{
    Record.Flags = TextFont200;
    Record.Background = EcamBlack;
}

void DisplayEcamLine::SetMaxChars(int32_t n) { MaxChars = Limit(1, n, kMaxChars); }

void DisplayEcamLine::SetUpPositions()
{
    plat::Rect r;
    CalculateRectangle(r);
    ItemWidth = Rect.right - Rect.left;
    WWidth = Surface != nullptr ? Surface->GetTextWidth(kFont, "W") : 0;
    Pitch = ItemWidth / MaxChars;
    IndentStep = Pitch;
    TextHeight = Surface != nullptr ? Surface->GetTextHeight(kFont, "ABC") : 0;
    UnderlineOffset = TextHeight * 9 / 10;
    for (int32_t k = 0; k < kMaxChars; ++k) {
        Columns[k] = plat::Point{Rect.left + 2 + k * Pitch, Rect.top};
    }
    RightLimit = Columns[MaxChars - 1].x + WWidth;
    Rect.bottom = Rect.top + TextHeight;
    PositionsReady = 1;
}

void DisplayEcamLine::SetBackground(plat::Colour colour)
{
    BackgroundColour = colour;
    BackgroundSet = 1;
}

int32_t DisplayEcamLine::GetLineHeight(BaseDisplay* surface) const
{
    return surface != nullptr ? surface->GetTextHeight(kFont, "WAB12") : -1;
}

plat::Point DisplayEcamLine::GetColumn(int32_t k) const { return Columns[Limit(0, k, kMaxChars - 1)]; }

plat::Colour DisplayEcamLine::TextColourOf(uint32_t code) { return ColoursOf(code).text; }
plat::Colour DisplayEcamLine::LineColourOf(uint32_t code) { return ColoursOf(code).line; }

void DisplayEcamLine::DrawText(const char* text, uint8_t attributes, uint32_t colourCode)
{
    EcamLineRecord record{};
    SafeCopy(record.Text, text != nullptr ? text : "", EcamLineRecord::kTextSize);
    record.Attributes = attributes;
    record.ColourCode = colourCode;
    DrawRecord(record);
}

void DisplayEcamLine::DrawPlainText(const char* text, uint32_t colourCode) { DrawText(text, 0, colourCode); }

void DisplayEcamLine::DrawRecord(const EcamLineRecord& record) { DrawRecordInColour(record, EcamCyan); }

void DisplayEcamLine::DrawRecordInColour(const EcamLineRecord& record, plat::Colour actionColour)
{
    if (PositionsReady == 0 || Surface == nullptr) {
        return;
    }
    if (BackgroundSet != 0) {
        Surface->FillRectangle(&Rect, BackgroundColour);
    }
    const int32_t length = static_cast<int32_t>(strnlen(record.Text, EcamLineRecord::kTextSize));
    const plat::Colour textColour = TextColourOf(record.ColourCode);
    const plat::Colour lineColour = LineColourOf(record.ColourCode);
    int32_t offset = Offset(record, Limit(0, length, MaxChars));
    int32_t skipped = 0;
    if (HasIndentMarkup(record.Text)) {
        offset = (record.Text[1] - '0') * Pitch;
        skipped = 2;
    }
    char work[kWorkSize];
    CopyBounded(work, kWorkSize, record.Text + skipped, EcamLineRecord::kTextSize - skipped);
    char* dots = std::strstr(work, "...");
    if (dots != nullptr) {
        DrawSplit(work, dots, offset, textColour, actionColour);
    } else {
        DrawPart(Limit(0, Columns[0].x + offset, RightLimit), work, textColour);
    }
    if ((record.Attributes & EcamLineRecord::kUnderline) != 0) {
        DrawUnderline(work, offset, lineColour);
    }
    if ((record.Attributes & EcamLineRecord::kBox) != 0) {
        DrawBox(record, lineColour);
    }
}

int32_t DisplayEcamLine::Offset(const EcamLineRecord& record, int32_t length) const
{
    if ((record.Attributes & EcamLineRecord::kIndent) != 0) {
        return IndentStep;
    }
    if ((record.Attributes & EcamLineRecord::kCentre) != 0) {
        return (MaxChars - length) / 2 * Pitch;
    }
    return 0;
}

void DisplayEcamLine::DrawPart(int32_t x, const char* text, plat::Colour colour)
{
    Record.X = x;
    Record.Y = Columns[0].y;
    Record.Text = text;
    Record.Colour = colour;
    Surface->DrawTextRecord(&Record);
}

// The left part up to the dots, the right part right-aligned at the item's end and the dot leader
// between them. Cuts work at the dots, so that it holds the left part afterwards.
void DisplayEcamLine::DrawSplit(char* work, char* dots, int32_t offset, plat::Colour textColour,
                                plat::Colour actionColour)
{
    *dots = '\0';
    const char* right = dots + 3;
    DrawPart(Limit(0, Columns[0].x + offset, RightLimit), work, textColour);
    const int32_t rightWidth = Width(right);
    DrawPart(Rect.right - rightWidth - ScaleValue(10), right, actionColour);
    const int32_t step = ScaleValue(25);
    const int32_t end = Rect.right - rightWidth - ScaleValue(14);
    int32_t x = Columns[0].x + offset + Width(work) + step;
    for (int32_t drawn = 0; x < end && drawn < kMaxDots; ++drawn) {
        DrawPart(x, ".", actionColour);
        x += step;
    }
}

void DisplayEcamLine::DrawUnderline(const char* work, int32_t offset, plat::Colour colour)
{
    char word[kWorkSize];
    CopyBounded(word, kWorkSize, work, kWorkSize);
    char* blank = std::strchr(word, ' ');
    if (blank != nullptr) {
        *blank = '\0';
    }
    const int32_t x = Columns[0].x + offset;
    const int32_t y = Columns[0].y + UnderlineOffset;
    const LineRecord line{x, y, x + Width(word), y};
    Surface->DrawLine(&line, ThinLineWidth, colour);
}

// The text after the first blank of the stored text (indent prefix included), without the indent.
void DisplayEcamLine::DrawBox(const EcamLineRecord& record, plat::Colour colour)
{
    char copy[kWorkSize];
    CopyBounded(copy, kWorkSize, record.Text, EcamLineRecord::kTextSize);
    char* blank = std::strchr(copy, ' ');
    if (blank == nullptr) {
        return;
    }
    const int32_t restWidth = Width(blank + 1);
    *blank = '\0';
    const int32_t left = Columns[0].x + Width(copy);
    const int32_t top = Columns[0].y;
    const plat::Rect box{left, top, left + restWidth + 2, top + Surface->GetTextHeight(kFont, copy)};
    Surface->DrawRectangle(&box, ThinLineWidth, colour);
}

int32_t DisplayEcamLine::Width(const char* text) const { return Surface->GetTextWidth(kFont, text); }
