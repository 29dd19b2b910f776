// Altitude tape scale: the ground background, chevron ticks, labels and the height-to-y rule.
#include "pfd/AltTape.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "platform/Saturate.h"

#include <cstdio>

// 1000 ft over the item's height, the ends shifted by half a label height.
int32_t AltTape::AltitudeToYWithMargin(double feet, double margin) const
{
    const double a = LastAltitude;
    if (!(a - 500.0 - margin < feet && feet < a + 500.0 + margin)) {
        return -1;
    }
    const int32_t half = LabelHeight / 2;
    const double d = a + 500.0 - feet;
    const int32_t p = (BottomCentreY - TopCentreY) / 10;
    const int64_t rows = static_cast<int64_t>(plat::SaturateToInt(d)) * p / 100;
    return plat::SaturateToInt32(TopCentreY + rows + plat::SaturateToInt((500.0 - d) / 500.0 * half));
}

void AltTape::DrawBackground()
{
    Tape::DrawBackground();
    const double e = GroundElevation;
    if (Surface == nullptr || !(e >= -3000.0)) {
        return;
    }
    const bool above = LastAltitude + 500.0 < e;
    const bool below = e < LastAltitude - 500.0;
    if (!below) {
        const plat::Rect ground{TapeRect.left, above ? TapeRect.top : AltitudeToY(e), TapeRect.right,
                                TapeRect.bottom};
        Surface->FillRectangle(&ground, EcamBrown);
    }
}

void AltTape::DrawMajorTicks(bool withLabels)
{
    if (!withLabels) {
        return;
    }
    const int32_t k = MajorTickLength / 3;
    const int32_t n = plat::SaturateToInt((DrawnTop - FirstValue) / ScaleRecord.MajorStep);
    for (int32_t i = 0; i <= n; ++i) {
        const double v = FirstValue + i * ScaleRecord.MajorStep;
        const int32_t y = plat::SaturatingSubtract(FirstPoint.y, i * PixelsPerMajor);
        if (DrawnBottom <= v && v <= DrawnTop) {
            Line(Rect.left, y, Rect.left - k, y - k, MajorTickColour);
            Line(Rect.left, y, Rect.left - k, y + k, MajorTickColour);
            DrawLabel(FirstPoint.x, y, v);
        }
    }
}

void AltTape::DrawLabel(int32_t x, int32_t y, double value)
{
    (void)x;
    const int32_t hundreds = plat::SaturateToInt(value / 100.0);
    // The selected altitude's own text takes the place of its label.
    if (Surface == nullptr || hundreds == SelectedHundreds) {
        return;
    }
    snprintf(LabelText, sizeof(LabelText), "%03d", hundreds);
    const int32_t top = y - LabelHeight / 2;
    if (LabelFits(top, value)) {
        Surface->DrawTransparentText(TapeRect.right - DigitsWidth - LabelRightMargin, top, LabelText, EcamWhite,
                                     kLabelFont);
    }
}
