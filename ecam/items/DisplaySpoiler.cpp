/*
 * Draws one spoiler symbol from a stored copy of its set-up. SetUp derives the centre, top, arrow
 * head and font from the position and line width, and places the triangle on the same surface.
 * DrawState and DrawNumbered then draw the base line first and add the part that the state calls
 * for. They differ in the symbol for state 0 and in the source of the number.
 */
#include "ecam/items/DisplaySpoiler.h"

#include "app/BaseDisplay.h"

namespace {
constexpr uint32_t kGreenSymbol = 0;
constexpr uint32_t kAmberNumber = 2;
constexpr uint32_t kAmberTriangle = 3;
// The number font id per pixel of line width; ids that are not fonts select font 213.
constexpr int32_t kFontPerLineWidth = 50;
constexpr int32_t kNumberLift = 15;
constexpr double kTriangleSize = 4.0;
} // namespace

void DisplaySpoiler::SetUp(const SpoilerSetUp* setUp)
{
    // A null set-up leaves the earlier one in force.
    if (setUp == nullptr) {
        return;
    }
    Data = *setUp;
    CentreX = Data.X + Data.Width / 2;
    // Y is the bottom of the symbol and screen y grows downwards, so the top is found by
    // subtracting the height.
    Top = Data.Y - Data.Height;
    HeadHeight = 2 * Data.LineWidth;
    HeadHalfWidth = Data.LineWidth;
    NumberFont = kFontPerLineWidth * Data.LineWidth;
    ItemPlacement p;
    p.WidthPercent = kTriangleSize;
    p.HeightPercent = kTriangleSize;
    p.Scale = Data.Scale;
    p.OriginX = Data.X + 1;
    p.OriginY = Data.Y - Data.Height - 1;
    p.Surface = Data.Surface;
    p.Option2 = 1;
    Triangle.SetPlacement(p);
    Triangle.SetType(SystemTriangle::OutlineUp);
}

void DisplaySpoiler::DrawBaseLine(bool ok)
{
    if (Data.Surface == nullptr) {
        return;
    }
    // The line lies one pixel above Y and starts one pixel in: X 100, Y 200 and width 21 give a
    // line from 101 to 120 at 199.
    const LineRecord line{Data.X + 1, Data.Y - 1, Data.X + Data.Width - 1, Data.Y - 1};
    Data.Surface->DrawLine(&line, Data.LineWidth, ok ? EcamGreen : EcamAmber);
}

void DisplaySpoiler::DrawArrow()
{
    if (Data.Surface == nullptr) {
        return;
    }
    const LineRecord shaft{CentreX, Data.Y - 1, CentreX, Top};
    Data.Surface->DrawLine(&shaft, Data.LineWidth, EcamGreen);
    Data.Surface->DrawChevronUp(CentreX, Top, Data.LineWidth, HeadHeight, HeadHalfWidth, EcamGreen);
}

void DisplaySpoiler::DrawNumberText(int32_t number)
{
    if (Data.Surface == nullptr) {
        return;
    }
    // The lift above Top grows with the font, in whole pixels: line widths 1, 2 and 3 give fonts
    // 50, 100 and 150 and lifts of 3, 6 and 10.
    Data.Surface->DrawCentredIntegerAt(CentreX, Top - NumberFont / kNumberLift, number, EcamBlack, EcamAmber,
                                       NumberFont);
}

void DisplaySpoiler::DrawStoredNumber() { DrawNumberText(Data.Number); }

// Positions count from 0 but the numbers shown from 1, so position 4 shows 5.
void DisplaySpoiler::DrawNumber(int32_t position) { DrawNumberText(position + 1); }

void DisplaySpoiler::DrawTriangle(plat::Colour colour)
{
    Triangle.SetType(SystemTriangle::OutlineUp);
    Triangle.Draw(colour);
}

void DisplaySpoiler::DrawState(uint32_t state)
{
    DrawBaseLine(state != kAmberNumber);
    if (state == kGreenSymbol) {
        DrawTriangle(EcamGreen);
    } else if (state == kAmberNumber) {
        DrawStoredNumber();
    } else if (state == kAmberTriangle) {
        DrawTriangle(EcamAmber);
    }
}

void DisplaySpoiler::DrawNumbered(uint32_t state, int32_t position)
{
    DrawBaseLine(state != kAmberNumber);
    if (state == kGreenSymbol) {
        DrawArrow();
    } else if (state == kAmberNumber) {
        DrawNumber(position);
    } else if (state == kAmberTriangle) {
        DrawTriangle(EcamAmber);
    }
}
