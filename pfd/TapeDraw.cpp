// Tape drawing: the moving scale, ticks, labels, masks, edges and the failed picture.
#include "pfd/Tape.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// The ticks and edges below are stroked through here, so they need no null test on Surface of
// their own.
void Tape::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour, int32_t width)
{
    if (Surface != nullptr) {
        const LineRecord line{x1, y1, x2, y2};
        Surface->DrawLine(&line, width, colour);
    }
}

void Tape::DrawBackground()
{
    if (Surface != nullptr) {
        Surface->FillRectangle(&TapeRect, BackgroundColour);
    }
}

// The order matters. The background wipes the old picture, then the window and first tick are
// worked out, because the tick methods read them from the members and not from arguments, and the
// masks come last.
void Tape::DrawScale(double value)
{
    DrawBackground();
    CurrentValue = value;
    WindowLow = value - ScaleRecord.HalfRange;
    WindowHigh = value + ScaleRecord.HalfRange;
    // The drawn range reaches one minor step past the window at each end, within the tape's
    // limits. With value 200, HalfRange 50 and MinorStep 10 the window is 150 to 250 and DrawnTop
    // is 260. DrawnTop is settled first because it bounds DrawnBottom.
    DrawnTop = WindowHigh + ScaleRecord.MinorStep;
    if (DrawnTop > MaximumValue) {
        DrawnTop = MaximumValue;
    }
    DrawnBottom = Limit(MinimumValue, WindowLow - ScaleRecord.MinorStep, DrawnTop);
    if (IsVertical()) {
        // For a window that starts at 0 or above, this is the last multiple of MajorStep at or
        // below WindowLow: 150 with a step of 20 gives 7 * 20 = 140. MajorStep must not be 0,
        // though TapeScale starts it so.
        FirstValue = std::trunc(WindowLow / ScaleRecord.MajorStep) * ScaleRecord.MajorStep;
        FirstPoint = plat::Point{Reference.x, plat::SaturatingAdd(Reference.y, Pixels(value - FirstValue))};
        // This tick has no label and matters when FirstValue lies below DrawnBottom. With
        // WindowLow 150, major step 20 and minor step 5, FirstValue is 140 and DrawnBottom 145, so
        // DrawMajorTicks leaves 140 out.
        if (FirstValue >= ScaleRecord.FirstTickFloor) {
            DrawVerticalTick(FirstPoint.y, true);
        }
        DrawMajorTicks(true);
        DrawMinorTicks();
    } else {
        // A horizontal tape counts from the value itself and not from WindowLow, since its ticks
        // are laid out both ways from this point. For 97 and a step of 10 it is 90, placed to the
        // left of the reference by the pixels of 7.
        FirstValue = std::trunc(value / ScaleRecord.MajorStep) * ScaleRecord.MajorStep;
        FirstPoint = plat::Point{plat::SaturatingSubtract(Reference.x, Pixels(value - FirstValue)), Reference.y};
        DrawHorizontalMajorTicks();
        DrawHorizontalMinorTicks();
    }
    // The masks must follow the ticks and labels, which may run under them.
    if (EndMasks) {
        DrawUpperMask();
        DrawLowerMask();
    }
}

void Tape::DrawHorizontalMajorTicks()
{
    const int32_t labelY = Reference.y + MajorTickLength + ScaleValue(4);
    // The two passes go right and left from FirstPoint. Both start at 0, so the tick there is
    // drawn twice on the same pixels. What is drawn is limited by the tape's sides alone, not by
    // DrawnBottom and DrawnTop.
    for (int32_t i = 0; i <= MajorStepsInRange; ++i) {
        const int32_t x = plat::SaturatingAdd(FirstPoint.x, i * PixelsPerMajor);
        if (x < TapeRect.right) {
            DrawHorizontalTick(x, true);
            DrawLabel(x, labelY, FirstValue + i * ScaleRecord.MajorStep);
        }
    }
    for (int32_t i = 0; i <= MajorStepsInRange; ++i) {
        const int32_t x = plat::SaturatingSubtract(FirstPoint.x, i * PixelsPerMajor);
        if (x > TapeRect.left) {
            DrawHorizontalTick(x, true);
            DrawLabel(x, labelY, FirstValue - i * ScaleRecord.MajorStep);
        }
    }
}

void Tape::DrawHorizontalMinorTicks()
{
    for (int32_t i = 0; i <= MajorStepsInRange; ++i) {
        // Each major step gets one minor tick on either side. With 40 pixels per major and 20 per
        // minor step they stand 20, 60, 100 and so on from FirstPoint.
        const int32_t right = plat::SaturatingAdd(FirstPoint.x, i * PixelsPerMajor + PixelsPerMinor);
        if (right < TapeRect.right) {
            DrawHorizontalTick(right, false);
        }
        const int32_t left = plat::SaturatingSubtract(FirstPoint.x, i * PixelsPerMajor + PixelsPerMinor);
        if (left > TapeRect.left) {
            DrawHorizontalTick(left, false);
        }
    }
}

void Tape::DrawVerticalTick(int32_t y, bool major)
{
    const int32_t direction = ReferenceSide == 0 ? 1 : -1;
    const int32_t length = major ? MajorTickLength : MinorTickLength;
    // The tick starts at Reference.x, but its length is counted from TickBaseX.
    Line(Reference.x, y, TickBaseX + direction * length, y, major ? MajorTickColour : MinorTickColour);
}

void Tape::DrawHorizontalTick(int32_t x, bool major)
{
    const int32_t length = major ? MajorTickLength : MinorTickLength;
    const int32_t end = ReferenceSide == 2 ? Reference.y + length : Reference.y - length;
    Line(x, Reference.y, x, end, major ? MajorTickColour : MinorTickColour);
}

void Tape::DrawMajorTicks(bool withLabels)
{
    if (!withLabels) {
        return;
    }
    // From 140 to a DrawnTop of 260 in steps of 20 this is 6, so seven values are tried, both ends
    // included. The range test in the loop still decides which are drawn.
    const int32_t n = plat::SaturateToInt((DrawnTop - FirstValue) / ScaleRecord.MajorStep);
    for (int32_t i = 0; i <= n; ++i) {
        const int32_t y = plat::SaturatingSubtract(FirstPoint.y, i * PixelsPerMajor);
        const double v = FirstValue + i * ScaleRecord.MajorStep;
        if (DrawnBottom <= v && v <= DrawnTop) {
            DrawVerticalTick(y, true);
            DrawLabel(FirstPoint.x, y, v);
        }
    }
}

void Tape::DrawMinorTicks()
{
    // Each tick sits at its own value: whole major steps as the major ticks are drawn, then its
    // share of a major step rounded (moving each drawn tick one pixel further up from the
    // truncated minor step left the ticks 2.5 to 3.6 pixels low and the one at a major value off
    // its major tick).
    const int32_t n = plat::SaturateToInt((DrawnTop - FirstValue) / ScaleRecord.MinorStep);
    // At least 1, because the loop divides by it. Steps of 20 and 5 give 4.
    const int32_t perMajor = std::max(1, plat::SaturateToInt(std::round(ScaleRecord.MajorStep / ScaleRecord.MinorStep)));
    for (int32_t i = 0; i <= n; ++i) {
        // Counting starts one minor step above FirstValue, and the range test drops the values
        // beyond DrawnTop.
        const int32_t m = i + 1;
        const double v = FirstValue + m * ScaleRecord.MinorStep;
        const int32_t majors = m / perMajor;
        // With 45 pixels per major step and 4 minor steps in it, m = 6 is one major step plus 2 *
        // 45 / 4 = 22.5, rounded to 23, so the tick stands 68 pixels above FirstPoint.
        const int32_t share = plat::SaturateToInt(std::round(static_cast<double>(m % perMajor) * PixelsPerMajor / perMajor));
        const int32_t y = plat::SaturatingSubtract(FirstPoint.y, majors * PixelsPerMajor + share);
        if (DrawnBottom <= v && v <= DrawnTop) {
            DrawVerticalTick(y, false);
        }
    }
}

bool Tape::LabelFits(int32_t textTop, double value) const
{
    // The limits come from the mask boxes even when EndMasks is off. With Height 300 and a lower
    // mask ending at 400, the text must start above 370.
    return textTop < Masks[1].bottom - Height / 10 && textTop > Masks[0].top && value > ScaleRecord.LabelFloor;
}

void Tape::DrawLabel(int32_t x, int32_t y, double value)
{
    (void)x;
    const int32_t n = plat::SaturateToInt(value);
    switch (ScaleRecord.LabelDigits) {
    case 1: snprintf(LabelText, sizeof(LabelText), "%01d", n); break;
    // The space flag holds a place for the sign, so 45 and -45 both take three characters.
    case 3: snprintf(LabelText, sizeof(LabelText), "% 2d", n); break;
    case 4: snprintf(LabelText, sizeof(LabelText), "% 3d", n); break;
    case 5: snprintf(LabelText, sizeof(LabelText), "% 4d", n); break;
    case 6: snprintf(LabelText, sizeof(LabelText), "% 5d", n); break;
    default: snprintf(LabelText, sizeof(LabelText), "----"); break;
    }
    // Half the label's height is taken off to centre it on the tick: a height of 20 at y 100
    // starts at 90. LabelFits gets this top, not the tick's y.
    const plat::Point point{LabelX, y - TickLabelHeight / 2};
    if (Surface != nullptr && LabelFits(point.y, value)) {
        Surface->DrawTextAtPoint(&point, LabelText, BackgroundColour, UsedLabelColour, kLabelFont);
    }
}

void Tape::DrawFailed()
{
    // The qualified call takes this class's background even if a derived class has its own. It
    // comes first because it fills the whole tape and would cover the outline and the text.
    Tape::DrawBackground();
    DrawRedOutline();
    if (Surface != nullptr) {
        TextRecord text;
        text.X = FailPoint.x;
        text.Y = FailPoint.y;
        text.Text = FailLabel;
        text.Background = EcamBlack;
        text.Colour = EcamRed;
        text.Flags = TextFont213;
        text.LineColour = EcamWhite;
        Surface->DrawTextRecord(&text);
    }
}

void Tape::DrawUpperMask()
{
    if (Surface != nullptr) {
        Surface->FillRectangle(&Masks[0], EcamBlack);
    }
}

void Tape::DrawLowerMask()
{
    if (Surface != nullptr) {
        Surface->FillRectangle(&Masks[1], EcamBlack);
    }
}

void Tape::DrawLeftEdge(plat::Colour colour)
{
    Line(TapeRect.left, TapeRect.top, TapeRect.left, TapeRect.bottom, colour);
}

void Tape::DrawRightEdge(plat::Colour colour)
{
    Line(TapeRect.right, TapeRect.top, TapeRect.right, TapeRect.bottom, colour);
}

void Tape::DrawTopEdge(plat::Colour colour)
{
    // The line runs past the right side by a fifth of the width, 20 pixels for a tape 100 wide;
    // DrawBottomEdge does the same.
    Line(TapeRect.left, TapeRect.top, TapeRect.right + Width / 5, TapeRect.top, colour);
}

void Tape::DrawBottomEdge(plat::Colour colour)
{
    Line(TapeRect.left, TapeRect.bottom, TapeRect.right + Width / 5, TapeRect.bottom, colour);
}

// Measured from the value last given to DrawScale, which must therefore run first. Higher values
// give a smaller y, and the result is not held within the tape.
int32_t Tape::ValueToY(double value) const
{
    return plat::SaturatingAdd(Reference.y, Pixels(CurrentValue - value));
}
