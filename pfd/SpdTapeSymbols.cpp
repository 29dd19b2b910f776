// Speed tape symbols: poles and strips, speed markers, the reference, targets, trend and Mach.
#include "pfd/SpdTape.h"

#include "app/BaseDisplay.h"
#include "base/numerics/HostValue.h"
#include "app/EcamColours.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// SmallTextHeight, which centres the marker letters drawn in this font, is measured in
// kPlacementFont; the two must name the same font.
constexpr int32_t kSmallFont = 213;
} // namespace

// Colouring starts at the bottom, the end that follows the maximum speed in DrawMaxSpeedPole, so
// the pattern travels with it. 47 pixels in segments of 10 give four whole ones and a rest of 7 at
// the top, which takes the first colour since four is even. The answer is 4; a pole shorter than
// one segment paints only its rest and answers 0.
int32_t SpdTape::DrawBarberPoleUp(const plat::Rect& pole, plat::Colour first, plat::Colour second)
{
    // A negative top is refused, so kAbove or kBelow passed as a top draws nothing.
    if (Surface == nullptr || pole.top < 0 || pole.top > pole.bottom) {
        return 0;
    }
    const int32_t g = SegmentHeight;
    const int32_t n = (pole.bottom - pole.top) / g;
    for (int32_t j = 0; j < n; ++j) {
        const plat::Rect segment{pole.left, pole.bottom - (j + 1) * g, pole.right, pole.bottom - j * g};
        Surface->DrawFilledRectangle(&segment, j % 2 == 0 ? first : second);
    }
    const plat::Rect rest{pole.left, pole.top, pole.right, pole.bottom - n * g};
    if (rest.top < rest.bottom) {
        Surface->DrawFilledRectangle(&rest, n % 2 == 0 ? first : second);
    }
    return n;
}

// Mirrors DrawBarberPoleUp: the top is the moving end here and starts with the first colour, and a
// rest shorter than a segment falls at the bottom.
void SpdTape::DrawBarberPoleDown(const plat::Rect& pole, plat::Colour first, plat::Colour second)
{
    if (Surface == nullptr || pole.top < 0 || pole.top > pole.bottom) {
        return;
    }
    const int32_t g = SegmentHeight;
    const int32_t n = (pole.bottom - pole.top) / g;
    for (int32_t j = 0; j < n; ++j) {
        const plat::Rect segment{pole.left, pole.top + j * g, pole.right, pole.top + (j + 1) * g};
        Surface->DrawFilledRectangle(&segment, j % 2 == 0 ? first : second);
    }
    const plat::Rect rest{pole.left, pole.top + n * g, pole.right, pole.bottom};
    if (rest.top < rest.bottom) {
        Surface->DrawFilledRectangle(&rest, n % 2 == 0 ? first : second);
    }
}

void SpdTape::DrawMaxSpeedPole()
{
    // A maximum above the window gives the tape's top and thus a pole of no height; one below it
    // gives the whole tape height.
    int32_t y = OnTape(SpeedToY(MaxSpeed));
    if (y == kBelow) {
        y = TapeRect.bottom;
    }
    const int32_t R = TapeRect.right;
    const plat::Rect pole{R, TapeRect.top, R + PoleWidth, y};
    if (DrawBarberPoleUp(pole, EcamRed, EcamBlack) > 0) {
        Line(R + PoleWidth, y, R + PoleWidth, TapeRect.top, EcamRed);
    }
}

void SpdTape::DrawLowSpeedStrips()
{
    // Draw lets this in from 2.0 on the airborne timer; with a protection law set nothing appears
    // until 10.0.
    if (ProtectionLaw == 0) {
        DrawStallStrips();
    } else if (AirborneTimer >= 10.0) {
        DrawProtectionStrips();
    }
}

void SpdTape::DrawStallStrips()
{
    const int32_t R = TapeRect.right;
    const int32_t B = TapeRect.bottom;
    const int32_t yV = OnTape(SpeedToY(Vls));
    const int32_t yS = OnTape(SpeedToY(AlphaMax));
    if (yV != kBelow) {
        Line(R, yV, R + AmberWidth, yV, EcamAmber);
        Line(R + AmberWidth, yV, R + AmberWidth, std::max(yS, B), EcamAmber);
    }
    if (yS != kBelow) {
        const int32_t top = std::max(yS, Rect.top);
        // Painted after the amber line so that it covers it from AlphaMax down; the pole is never
        // narrower than the amber strip.
        DrawBarberPoleDown(plat::Rect{R, top, R + PoleWidth, B}, EcamRed, EcamBlack);
        Line(R + PoleWidth, top, R + PoleWidth, B, EcamRed);
    }
}

void SpdTape::DrawProtectionStrips()
{
    const int32_t R = TapeRect.right;
    const int32_t T = TapeRect.top;
    const int32_t B = TapeRect.bottom;
    const int32_t yV = OnTape(SpeedToY(Vls));
    // Vls is taken as the highest of the three speeds: once it is below the window, none of the
    // strips is drawn.
    if (yV == kBelow) {
        return;
    }
    const int32_t yP = OnTape(SpeedToY(AlphaProt));
    const int32_t yM = OnTape(SpeedToY(AlphaMax));
    // An AlphaProt below the window arrives as a top of -2, which DrawBarberPoleDown refuses.
    DrawBarberPoleDown(plat::Rect{R, yP, R + AmberWidth, std::max(yM, B)}, EcamAmber, EcamBlack);
    if (yP > 0) {
        // The line stops where the red begins. With the bottom at 400, a yM of 300 ends it at 300,
        // while kBelow makes the minimum -2 and the line runs to 400.
        const int32_t end = std::min(yM, B);
        Line(R + AmberWidth + OnePixel, std::max(T, yP), R + AmberWidth + OnePixel, end < 1 ? B : end, EcamAmber);
    }
    if (yV > 0) {
        const int32_t y = std::max(T, yV);
        const int32_t end = std::min(yP, B);
        Line(R, y, R + VlsWidth, y, EcamAmber);
        Line(R + VlsWidth, y, R + VlsWidth, end < 1 ? B : end, EcamAmber);
    }
    // Comes last because the amber pole reaches the bottom of the tape and the red has to cover
    // its lower part.
    FillRedStrip(yM);
}

void SpdTape::FillRedStrip(int32_t y)
{
    if (y >= 0 && y <= TapeRect.bottom) {
        const plat::Rect strip{TapeRect.right, y, TapeRect.right + PoleWidth, TapeRect.bottom};
        Surface->FillRectangle(&strip, EcamRed);
    }
}

void SpdTape::DrawSpeedMarkers()
{
    Marker = SpeedMarker{};
    Marker.CurrentSpeed = Current;
    Marker.Background = EcamBlack;
    if (AirborneTimer < 1.0) {
        Marker.Colour = EcamCyan;
        // 1 m/s or less counts as no speed given; the members start at 0.
        if (V1 > 1.0) {
            // The text lives in a member because Marker, itself a member, still points to it after
            // this call.
            snprintf(V1Text, sizeof(V1Text), "%3d", plat::SaturateToInt(V1 * kKnotsPerMetrePerSecond));
            Marker.TextX = V1TextPoint.x;
            Marker.TextY = V1TextPoint.y;
            Marker.OffScaleText = V1Text;
            Marker.Value = V1;
            Marker.Symbol = "1";
            DrawSpeedMarker(Marker);
        }
        if (Vr > 1.0) {
            // Marker still holds V1's text, which an off-scale Vr would otherwise show.
            Marker.TextX = 0;
            Marker.TextY = 0;
            Marker.OffScaleText = nullptr;
            Marker.Value = Vr;
            Marker.Symbol = "O";
            DrawSpeedMarker(Marker);
        }
        return;
    }
    // Between 1.0 and 2.0 on the timer ReadData does not yet refresh the first four speeds, so
    // they show what was last read, or nothing while still 0. MaxPlus6 is new on each read.
    const struct {
        double value;
        const char* symbol;
        plat::Colour colour;
        int32_t offset;
        plat::Colour background;
    } kFlight[] = {
        {VfeNext, "=", EcamAmber, -ScaleValue(15), EcamDarkGrey},
        {GreenDot, "#", EcamGreen, -ScaleValue(8), EcamBlack},
        {FSpeed, "F", EcamGreen, ScaleValue(15), EcamBlack},
        {SSpeed, "S", EcamGreen, ScaleValue(15), EcamBlack},
        {MaxPlus6, "=", EcamGreen, -ScaleValue(15), EcamDarkGrey},
    };
    for (const auto& m : kFlight) {
        if (m.value > 1.0) {
            Marker.Value = m.value;
            Marker.Symbol = m.symbol;
            Marker.Colour = m.colour;
            Marker.XOffset = m.offset;
            Marker.Background = m.background;
            DrawSpeedMarker(Marker);
        }
    }
}

void SpdTape::DrawSpeedMarker(const SpeedMarker& marker)
{
    if (Surface == nullptr || marker.Symbol == nullptr) {
        return;
    }
    const double v = marker.Value * kKnotsPerMetrePerSecond;
    if (!IsInWindow(v)) {
        if (marker.TextX > 0 && marker.TextY > 0 && marker.OffScaleText != nullptr) {
            Surface->DrawTextAt(marker.TextX, marker.TextY - 24, marker.OffScaleText, EcamBlack, marker.Colour,
                                kSmallFont);
        }
        return;
    }
    const int32_t y = SpeedToY(v);
    const int32_t x = TapeRect.right + marker.XOffset;
    switch (marker.Symbol[0]) {
    case '=': {
        const plat::Colour colour = marker.Colour == EcamAmber ? EcamAmber : EcamGreen;
        // Offsets count from the tape's right edge: with -15 and a half length of 12, before
        // scaling, the bars run from 27 to 3 pixels left of it.
        Line(x - BarHalfLength, y - BarOffset, x + BarHalfLength, y - BarOffset, colour);
        Line(x - BarHalfLength, y + BarOffset, x + BarHalfLength, y + BarOffset, colour);
        break;
    }
    case '#': Surface->DrawTransparentText(x, y, "O ", EcamGreen, kSmallFont); break;
    default:
        Line(MarkerLineLeft, y, MarkerLineRight, y, marker.Colour, 1);
        Surface->DrawTextAt(x, y - SmallTextHeight / 2, marker.Symbol, marker.Background, marker.Colour, kSmallFont);
        break;
    }
}

void SpdTape::DrawSpeedReference()
{
    const int32_t R = TapeRect.right;
    const int32_t y = Reference.y;
    // For a width of 90 the right 30 pixels of the line are thick and the rest thin.
    const int32_t third = R - Width / 3;
    Line(R, y, third, y, EcamYellow, ThickLineWidth);
    Line(third, y, TapeRect.left, y, EcamYellow);
    const plat::Rect triangle{R, y - ReferenceHalfHeight, R + ReferenceLength, y + ReferenceHalfHeight};
    Surface->DrawThinFilledTriangle(&triangle, 9, EcamYellow);
}

void SpdTape::DrawSelectedSpeed()
{
    const plat::Colour colour = SpeedManaged != 0 ? EcamMagenta : EcamCyan;
    const double target = SelectedSpeed > 500 ? 500.0 : SelectedSpeed;
    // Symbol and text exclude each other: at 250, a valid target of 280 gets the triangle, while
    // 290, exactly 40 away, is written as text.
    if (IsInWindow(target) && SelectedSpeedValid != 0) {
        Surface->DrawTriangleLeft(TapeRect.right, SpeedToY(target), ThinLineWidth, TargetLength, TargetHalfHeight,
                                  colour);
        return;
    }
    if (SelectedSpeedValid == 0) {
        Text(SelectedTextPoint, "SEL SPD", EcamRed);
        return;
    }
    char text[8];
    if (SelectedMach == 0) {
        snprintf(text, sizeof(text), "%03d", SelectedSpeed);
    } else {
        // Hundredths of Mach: 78 shows 0.78, 5 shows 0.5.
        char digits[8];
        snprintf(digits, sizeof(digits), "%d", SelectedMach);
        snprintf(text, sizeof(text), "0.%.2s", digits);
    }
    Text(SelectedTextPoint, text, colour);
}

void SpdTape::DrawSpeedRange()
{
    const int32_t R = TapeRect.right;
    const int32_t width = ThickLineWidth;
    const int32_t upper = SpeedToY(RangeUpper);
    // An upper end above the window is held to the top, one below it is left out; the lower end is
    // treated the other way round. At 200 with a range of 250 to 280, the upper symbol sits at the
    // top, the lower one is missing and the text reads 250, the nearer end.
    if (upper != kBelow) {
        const int32_t y = upper == kAbove ? Rect.top : upper;
        Surface->DrawHalfTriangleLeft(true, R, y, width, TargetLength, TargetHalfHeight, EcamMagenta);
    }
    const int32_t lower = SpeedToY(RangeLower);
    if (lower != kAbove) {
        const int32_t y = lower == kBelow ? Rect.bottom : lower;
        Surface->DrawHalfTriangleLeft(false, R, y, width, TargetLength, TargetHalfHeight, EcamMagenta);
    }
    char text[8];
    if (lower == kAbove) {
        snprintf(text, sizeof(text), "%03d", RangeLower);
        Text(SelectedTextPoint, text, EcamMagenta);
    } else if (upper == kBelow) {
        snprintf(text, sizeof(text), "%03d", RangeUpper);
        Text(SelectedTextPoint, text, EcamMagenta);
    }
}

void SpdTape::DrawTrendArrow()
{
    int32_t y = SpeedToY(TrendSpeed);
    if (y == kAbove) {
        y = TapeRect.top;
    } else if (y == kBelow) {
        y = TapeRect.bottom;
    }
    const int32_t x = TapeRect.left + plat::SaturateToInt(Width * 0.75);
    // Decided by speed and not by y, since y may have been replaced by an end of the tape; an
    // equal speed points down.
    if (TrendSpeed <= Current) {
        Surface->DrawChevronDown(x, y, ThickLineWidth, TrendLength, TrendHalfWidth, EcamYellow);
    } else {
        Surface->DrawChevronUp(x, y, ThickLineWidth, TrendLength, TrendHalfWidth, EcamYellow);
    }
    Line(x, Reference.y, x, y, EcamYellow, ThickLineWidth);
}

void SpdTape::DrawMach()
{
    // A Mach number of three decimals below 1; no readout for any other value.
    if ((MachStatus != 0 && MachStatus != 4 && MachStatus != 5) || !HostValue::InRange(Mach, 0.0, 0.999)) {
        return;
    }
    char text[16];
    // The range test above keeps this within three digits: 0.5 gives .500.
    snprintf(text, sizeof(text), ".%3d", plat::SaturateToInt(Mach * 1000.0));
    Text(MachPoint, text, EcamGreen);
}
