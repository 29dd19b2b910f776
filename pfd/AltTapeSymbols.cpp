// Altitude tape symbols: reference, barometric setting, selected altitude, ground strip, readout
// box and the negative-altitude letters.
#include "pfd/AltTape.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int32_t kSmallFont = 160;
constexpr int32_t kTextFont = 213;
} // namespace

void AltTape::Polyline(const plat::Point* points, int32_t count, const plat::Pen& pen)
{
    plat::Dc* dc = Surface->GetDC();
    if (dc != nullptr) {
        dc->SelectPen(pen);
        dc->Polyline(points, count);
    }
}

void AltTape::DrawAltitudeReference()
{
    const int32_t y = Reference.y;
    const int32_t third = TapeRect.right - Width / 3;
    Line(TapeRect.right, y, third, y, EcamYellow, ThickLineWidth);
    Line(third, y, TapeRect.left, y, EcamYellow);
}

void AltTape::DrawBaroSetting()
{
    if (strlen(BaroText) < 2) {
        return;
    }
    if (atoi(BaroText) == 0) {
        Std = true;
        const int32_t s5 = ScaleValue(5);
        Surface->DrawTextAt(StdPoint.x - s5, StdPoint.y + 2 * s5, "STD", EcamBlack, EcamCyan, kSmallFont);
        const plat::Rect box{StdPoint.x - 4 * s5, StdPoint.y + s5, StdPoint.x + 3 * s5 + ScaleValue(50),
                             StdPoint.y + 2 * s5 + ScaleValue(25)};
        Surface->DrawRectangle(&box, ThinLineWidth, EcamAmber);
        return;
    }
    Std = false;
    Surface->DrawTextAt(BaroPoint.x, BaroPoint.y, BaroText, EcamBlack, EcamCyan, kSmallFont);
    Surface->DrawTextAt(BaroPoint.x - ScaleValue(60), BaroPoint.y, "QNH", EcamBlack, EcamWhite, kSmallFont);
}

void AltTape::FormatSelectedAltitude()
{
    if (Std) {
        snprintf(SelectedOffText, sizeof(SelectedOffText), "FL%03d", SelectedHundreds);
        snprintf(SelectedInText, sizeof(SelectedInText), " %03d  ", SelectedHundreds);
    } else {
        snprintf(SelectedOffText, sizeof(SelectedOffText), "% 5d", SelectedHundreds * 100);
        snprintf(SelectedInText, sizeof(SelectedInText), "% 5d", SelectedHundreds * 100);
    }
}

void AltTape::DrawSelectedAltitude()
{
    if (SelectedFeet > kHighestSelectedFeet) {
        return;
    }
    FormatSelectedAltitude();
    const double a = LastAltitude;
    if (SelectedFeet <= a - 580.0 || SelectedFeet >= a + 580.0) {
        const int32_t y = SelectedFeet <= a ? SelectedBelowPoint.y : SelectedAbovePoint.y;
        Surface->DrawTextAt(TapeRect.left, y, SelectedOffText, EcamBlack, SelectedColour, kTextFont);
        return;
    }
    DrawSelectedAltitudeSymbol(AltitudeToYWithMargin(SelectedFeet, SelectedMargin) + SymbolNudge);
}

// A box open on its right middle with a notch pointing into it from the left.
void AltTape::DrawSelectedAltitudeSymbol(int32_t y)
{
    const int32_t x0 = TapeRect.left - ScaleValue(6);
    const int32_t a = ScaleValue(12);
    const int32_t w = ScaleValue(40);
    const int32_t n = NotchWidth;
    const int32_t q = (ReadoutBox.bottom - ReadoutBox.top) / 2;
    const plat::Pen& pen = SelectedColour == EcamCyan ? CyanPen : MagentaPen;
    const plat::Point upper[] = {{x0 + n, y}, {x0, y - n}, {x0, y - q - a}, {x0 + w, y - q - a}, {x0 + w, y - a}};
    const plat::Point lower[] = {{x0 + w, y + a}, {x0 + w, y + q + a}, {x0, y + q + a}, {x0, y + n}, {x0 + n, y}};
    Polyline(upper, 5, pen);
    Polyline(lower, 5, pen);
    const int32_t textX = Std ? TapeRect.right - DigitsWidth - LabelRightMargin : x0 + n;
    Surface->DrawTransparentText(textX, y - LabelHeight / 2, SelectedInText, SelectedColour, kLabelFont);
}

void AltTape::DrawGroundStrip()
{
    if (!RadioValid) {
        return;
    }
    const double h = RadioAltitude * kFeetPerMetre;
    if (h >= -20.0 && h < 500.0) {
        const int32_t y = AltitudeToY(LastAltitude - h);
        const plat::Rect strip{TapeRect.right, y, TapeRect.right + ScaleValue(10), BottomCentreY};
        Surface->FillRectangle(&strip, EcamRed);
    }
}

void AltTape::DrawReadoutBox()
{
    const bool thin = Alert != 0 && FlashCounter <= 7;
    const int32_t s11 = ScaleValue(11);
    const plat::Rect w{ReadoutWindow.left + ItemOriginX, ReadoutWindow.top + ItemOriginY,
                       ReadoutWindow.right + ItemOriginX, ReadoutWindow.bottom + ItemOriginY};
    const plat::Rect d = TwoDigitSurfaceWindow();
    const plat::Point points[] = {{w.left, w.top - s11}, {w.right, w.top - s11}, {w.right, d.top},
                                  {d.right, d.top},      {d.right, d.bottom},    {d.left, d.bottom},
                                  {d.left, w.bottom + s11}, {w.left, w.bottom + s11}};
    Polyline(points, 8, thin ? ThinYellow : ThickYellow);
}

void AltTape::DrawNegative()
{
    static const char* const kLetters[] = {"N", "E", "G"};
    for (int i = 0; i < 3; ++i) {
        Surface->DrawTextAt(NegativePoints[i].x, NegativePoints[i].y, kLetters[i], EcamBlack, EcamWhite, kSmallFont);
    }
}
