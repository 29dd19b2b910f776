// The MCDU screen's symbols: arrows, the overfly triangle, the box, brackets, degree marks, the
// slashed zero and the centred I, drawn with the surface's pens and the two MCDU fonts.
#include "app/BaseDisplay.h"

#include "base/numerics/Limit.h"

#include <algorithm>

namespace {
constexpr int32_t kLargeFont = 193;
constexpr int32_t kSmallFont = 140;
constexpr plat::Colour kBlack = 0x000000;
constexpr double kUpDownFactor = 0.42;

int32_t McduFont(bool large)
{
    return large ? kLargeFont : kSmallFont;
}
} // namespace

void BaseDisplay::SetMcduGlyphScale(double scale)
{
    const bool large = scale >= 0.5;
    McduArrowOffset = large ? 16 : 6;
    McduArrowHead = large ? 6 : 3;
    McduArrowLength = large ? 16 : 6;
    McduArrowIndent = large ? 2 : 1;
}

void BaseDisplay::DrawMcduText(int32_t x, int32_t y, const char* text, plat::Colour colour, bool large)
{
    if (Dc == nullptr || text == nullptr) {
        return;
    }
    SelectFont(McduFont(large));
    SetTextColour(colour);
    Dc->SetBackgroundColour(kBlack);
    OutputText(x, y, text);
}

void BaseDisplay::DrawMcduString(int32_t x, int32_t y, const char* text, plat::Colour colour, int32_t fontId)
{
    DrawMcduText(x, y, text, colour, fontId == kLargeFont);
}

// The slash stays inside the digit's oval (the digits stand between about a fifth and four
// fifths of the font's line height): a slash out to the cell's corners reads as a Q.
void BaseDisplay::DrawMcduZero(int32_t x, int32_t y, plat::Colour colour, bool large)
{
    DrawMcduText(x, y, "0", colour, large);
    const int32_t height = GetTextHeight(McduFont(large), "0");
    const int32_t width = GetCharWidth(McduFont(large), '0');
    const LineRecord slash = {x + width / 4, y + (height * 7) / 10, x + (width * 3) / 4, y + (height * 3) / 10};
    DrawLine(&slash, 1, colour);
}

// The ditto mark as two strokes near the top of the cell: the font's own mark shrinks to a dot.
void BaseDisplay::DrawMcduDitto(int32_t x, int32_t y, plat::Colour colour, bool large)
{
    const int32_t height = GetTextHeight(McduFont(large), "X");
    const int32_t width = GetCharWidth(McduFont(large), 'X');
    const int32_t top = y + height / 5;
    const int32_t bottom = top + std::max(2, height / 5);
    for (const int32_t stroke : {x + width / 3, x + (width * 2) / 3}) {
        const LineRecord line = {stroke, top, stroke, bottom};
        DrawLine(&line, 1, colour);
    }
}

// A six-pointed star: the font's asterisk shrinks to a caret.
void BaseDisplay::DrawMcduStar(int32_t x, int32_t y, plat::Colour colour, bool large)
{
    const int32_t height = GetTextHeight(McduFont(large), "X");
    const int32_t width = GetCharWidth(McduFont(large), 'X');
    const int32_t r = std::max(2, height / 6);
    const int32_t cx = x + width / 2;
    const int32_t cy = y + height / 5 + r;
    const LineRecord lines[3] = {
        {cx, cy - r, cx, cy + r + 1},
        {cx - r, cy - r / 2, cx + r + 1, cy + r / 2 + 1},
        {cx - r, cy + r / 2, cx + r + 1, cy - r / 2 - 1},
    };
    for (const LineRecord& line : lines) {
        DrawLine(&line, 1, colour);
    }
}

void BaseDisplay::DrawMcduLetterI(int32_t x, int32_t y, plat::Colour colour, bool large)
{
    DrawMcduText(x + GetCharWidth(McduFont(large), 'X') / 2, y, "I", colour, large);
}

void BaseDisplay::DrawMcduBox(const plat::Rect* rect, plat::Colour colour)
{
    if (Dc == nullptr || rect == nullptr) {
        return;
    }
    SelectPen(0, 1, colour);
    Dc->Rectangle(*rect);
}

void BaseDisplay::DrawMcduBracket(const plat::Rect* rect, plat::Colour colour, bool closing)
{
    if (rect == nullptr) {
        return;
    }
    const int32_t w = ((rect->right - rect->left) * 7) / 10;
    const int32_t stroke = closing ? rect->right - 2 : rect->left + 1;
    const LineRecord lines[3] = {
        {rect->left + 1, rect->top, rect->left + w + 1, rect->top},
        {stroke, rect->top, stroke, rect->bottom},
        {rect->left + 1, rect->bottom, rect->left + w + 1, rect->bottom},
    };
    for (const LineRecord& line : lines) {
        DrawLine(&line, 1, colour);
    }
}

void BaseDisplay::DrawMcduUpArrow(int32_t x, int32_t y, plat::Colour colour)
{
    const LineRecord shaft = {x + 6, y + 12, x + 6, y};
    DrawLine(&shaft, 1, colour);
    DrawChevronUp(x + 6, y, 1, 3, 3, colour);
}

void BaseDisplay::DrawMcduDownArrow(int32_t x, int32_t y, plat::Colour colour)
{
    const LineRecord shaft = {x + 6, y + 12, x + 6, y};
    DrawLine(&shaft, 1, colour);
    DrawChevronDown(x + 6, y + 12, 1, 3, 3, colour);
}

void BaseDisplay::DrawMcduLeftArrow(int32_t x, int32_t y, plat::Colour colour)
{
    const int32_t a = McduArrowOffset;
    const int32_t b = McduArrowHead;
    const int32_t c = McduArrowLength;
    const int32_t d = McduArrowIndent;
    const LineRecord lines[3] = {
        {x + d, y + a, x + d + c, y + a},
        {x + d, y + a, x + d + b, y + a - b},
        {x + d, y + a, x + d + b, y + a + b},
    };
    for (const LineRecord& line : lines) {
        DrawLine(&line, 1, colour);
    }
}

void BaseDisplay::DrawMcduRightArrow(int32_t x, int32_t y, plat::Colour colour)
{
    const int32_t a = McduArrowOffset;
    const int32_t b = McduArrowHead;
    const int32_t c = McduArrowLength;
    const int32_t d = McduArrowIndent;
    const LineRecord lines[3] = {
        {x + d, y + a, x + d + c, y + a},
        {x + d + c, y + a, x + d + c - b, y + a - b},
        {x + d + c, y + a, x + d + c - b, y + a + b},
    };
    for (const LineRecord& line : lines) {
        DrawLine(&line, 1, colour);
    }
}

void BaseDisplay::DrawMcduUpDownArrows(int32_t x, int32_t y, plat::Colour colour)
{
    const auto scaled = [](int32_t n) { return static_cast<int32_t>(Limit(1, ScaleInteger(n, kUpDownFactor), 100)); };
    const int32_t a = scaled(15);
    const int32_t b = scaled(5);
    const int32_t c = scaled(12);
    const LineRecord up = {x + b, y + a, x + b, y};
    DrawLine(&up, 1, colour);
    DrawChevronUp(x + b, y, 1, b, b, colour);
    const LineRecord down = {x + c, y + a, x + c, y};
    DrawLine(&down, 1, colour);
    DrawChevronDown(x + c, y + a, 1, b, b, colour);
}

// A ring of five pixels across, high in the cell: at four it is drawn as a square.
void BaseDisplay::DrawMcduDegree(int32_t x, int32_t y, plat::Colour colour)
{
    SelectPen(0, 1, colour);
    Ellipse({x, y + 1, x + 5, y + 6});
}

void BaseDisplay::DrawMcduDegreeC(int32_t x, int32_t y, plat::Colour colour)
{
    // Its own small ring: the C stands close under it.
    SelectPen(0, 1, colour);
    Ellipse({x, y + 2, x + 4, y + 6});
    Ellipse({x + 2, y + 6, x + 8, y + 12});
    const plat::Rect opening = {x + 7, y + 8, x + 9, y + 10};
    FillRectangle(&opening, kBlack);
}

void BaseDisplay::DrawMcduTriangle(int32_t x, int32_t y, plat::Colour colour)
{
    const int32_t height = GetTextHeight(kLargeFont, "A");
    DrawTriangleUp(x + 3, y + height, 1, height - 2, GetCharWidth(kLargeFont, 'J'), colour);
}

void BaseDisplay::DrawMcduSquare(int32_t x, int32_t y, plat::Colour colour)
{
    const plat::Rect square = {x + 2, y, x + 15, y + 15};
    DrawMcduBox(&square, colour);
}

void BaseDisplay::DrawMcduTallBracket(int32_t x, int32_t y, plat::Colour colour, bool closing)
{
    const int32_t p = closing ? x + 10 : x;
    const int32_t q = closing ? x : x + 10;
    const LineRecord lines[3] = {{q, y + 6, p, y + 6}, {p, y + 6, p, y + 22}, {p, y + 22, q, y + 22}};
    for (const LineRecord& line : lines) {
        DrawLine(&line, 2, colour);
    }
}
