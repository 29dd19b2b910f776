// The attitude indicator's guidance symbols: flight director bars, flight path director, yaw bar,
// side-stick order and the flight path vector (the bird).
#include "pfd/Adi.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
constexpr double kAdiGuidanceDegree = 3.14159265358979323846 / 180.0;
constexpr int32_t kAdiGuidanceFlagFont = 213;
constexpr uint16_t kFdFailed = 0x0001;
constexpr uint16_t kFdBars = 0x0002;
constexpr uint16_t kNoGuidance = 0x0004;
constexpr uint16_t kPathDirector = 0x0008;
constexpr uint16_t kFdBarsOnly = 0x0010;
constexpr uint16_t kYawBar = 0x0020;
constexpr uint16_t kSideStick = 0x0040;
constexpr uint16_t kTrackMode = 0x0080;

int32_t AdiGuidanceTrunc(double v) { return plat::SaturateToInt(v); }
int32_t Clamp(int32_t lo, int32_t v, int32_t hi) { return Limit(lo, v, hi); }
} // namespace

// The bits have a precedence. No-guidance beats the failure flag, which beats bars-only, and each
// of these returns before the yaw bar and side stick. So 0x0022 draws the bars and the yaw bar,
// while 0x0032 draws the bars alone.
void Adi::DrawGuidance()
{
    const uint16_t g = In.Guidance;
    if ((g & kNoGuidance) != 0) {
        return;
    }
    if ((g & kFdFailed) != 0) {
        Surface->DrawTextAt(FlagPoint.x, FlagPoint.y, "FD", EcamBlack, EcamRed, kAdiGuidanceFlagFont);
        return;
    }
    if ((g & kFdBarsOnly) != 0) {
        DrawFdPitchBar();
        DrawFdRollBar();
        return;
    }
    if ((g & kTrackMode) == 0 && (g & kFdBars) != 0) {
        DrawFdPitchBar();
        DrawFdRollBar();
    } else if ((g & kTrackMode) == 0 && (g & kPathDirector) != 0) {
        DrawPathDirector();
    }
    if ((g & kYawBar) != 0) {
        DrawYawBar();
    } else {
        // Restarts the yaw bar's entry movement for its next appearance. The early returns above
        // skip this and leave the counter as it was.
        YawCounter = 20;
    }
    if ((g & kSideStick) != 0) {
        DrawSideStick();
    }
}

void Adi::DrawFdPitchBar()
{
    // Checks the surface itself because it can be called outside DrawPfd. The negated comparison
    // hides the bar for 90 and above and for a value that is not a number.
    if (Surface == nullptr || Surface->GetDC() == nullptr || !(In.FdPitch < 90.0)) {
        return;
    }
    plat::Dc* dc = Surface->GetDC();
    // A positive command moves the bar up by a hundredth of the width per unit: at a width of 300,
    // a command of 10 gives 30 pixels.
    const int32_t y = plat::SaturatingAdd(Cy, AdiGuidanceTrunc(-In.FdPitch * W / 100.0));
    dc->SelectPen(FdPen);
    dc->MoveTo(PitchBarX, y);
    dc->LineTo(PitchBarX + BarLength, y);
}

void Adi::DrawFdRollBar()
{
    if (!(In.FdRoll < 90.0)) {
        return;
    }
    plat::Dc* dc = Surface->GetDC();
    // At a width of 280 each unit is 2 pixels, positive to the right. The limits keep the bar 3
    // pixels clear of the side masks.
    const int32_t x = Clamp(XL + 3, plat::SaturatingAdd(Cx, AdiGuidanceTrunc(In.FdRoll * W / 140.0)), XR - 3);
    dc->SelectPen(FdPen);
    dc->MoveTo(x, RollBarY);
    dc->LineTo(x, RollBarY + BarLength);
}

void Adi::DrawPathDirector()
{
    const double p = In.FdPitch;
    const double c = In.FdRoll;
    // The director's centre stands FdPitch pixels from the stored bird position along the
    // roll-turned vertical, held inside the corner box. DrawPfd draws guidance before the bird, so
    // that position comes from an earlier DrawBird.
    const int32_t x = Clamp(Xa, plat::SaturatingAdd(Bird.x, AdiGuidanceTrunc(-p * SinRoll)), Xb);
    const int32_t y = Clamp(Ya, plat::SaturatingAdd(Bird.y, AdiGuidanceTrunc(-p * CosRoll)), Yc);
    if (!(c >= -89.0 && c <= 89.0)) {
        return;
    }
    // Screen angle, clockwise positive: a point at distance d along angle a.
    const auto along = [&](double d, double a) {
        return plat::Point{x + AdiGuidanceTrunc(d * std::cos(a * kAdiGuidanceDegree)), y + AdiGuidanceTrunc(d * std::sin(a * kAdiGuidanceDegree))};
    };
    const int32_t h = DirectorHalf;
    // The fins leave the main line at 63 of its 90 units of half-length and end 3 degrees to
    // either side of it, about 4.7 units off the line.
    const double inner = 7.0 / 20.0 * U(180);
    Line(along(-h, c), along(h, c), ThickLineWidth, EcamGreen);
    for (const double side : {1.0, -1.0}) {
        const plat::Point start = along(side * inner, c);
        Line(start, along(side * h, c + 3.0), ThickLineWidth, EcamGreen);
        Line(start, along(side * h, c - 3.0), ThickLineWidth, EcamGreen);
    }
}

void Adi::DrawYawBar()
{
    // The bar slides in over 20 draws from a value of 30 to the command. For a command of 0 it
    // starts at 28.5, is at 15 after ten draws and at 0 after twenty. The counter also runs down
    // while the command is too large to be drawn.
    YawCounter = Clamp(0, YawCounter - 1, 20);
    const double k = YawCounter / 20.0;
    const double value = k * 30.0 + (1.0 - k) * In.YawBar;
    if (!(In.YawBar < 90.0)) {
        return;
    }
    const int32_t x = Clamp(XL + 3, plat::SaturatingAdd(Cx, AdiGuidanceTrunc(value * W / 140.0)), XR - 3);
    const plat::Rect bar{x - YawHalfWidth, YawTop, x + YawHalfWidth, YawTop + YawHeight};
    Surface->DrawRectangle(&bar, ThickLineWidth, EcamGreen);
}

void Adi::DrawSideStick()
{
    // Vertical values from 111 up mean that nothing is drawn.
    if (In.StickVertical >= 111) {
        return;
    }
    // The signs in dx and dy turn each bracket's arms inwards from its corner.
    const struct {
        int32_t x, y, dx, dy;
    } kCorners[] = {{Xa, Ya, 1, 1}, {Xb, Ya, -1, 1}, {Xa, Yc, 1, -1}, {Xb, Yc, -1, -1}};
    for (const auto& c : kCorners) {
        Line({c.x, c.y}, {c.x + c.dx * Arm, c.y}, ThickLineWidth, EcamWhite);
        Line({c.x, c.y}, {c.x, c.y + c.dy * Arm}, ThickLineWidth, EcamWhite);
    }
    // 0 to 99 spans the corner box, left to right and top to bottom; larger values stop at the
    // edge. Multiplying before dividing keeps the whole-number steps fine.
    const int32_t x = Clamp(Xa, Xa + In.StickLateral * (Xb - Xa) / 99, Xb);
    const int32_t y = Clamp(Ya, Ya + In.StickVertical * (Yc - Ya) / 99, Yc);
    const int32_t a = U(6);
    const int32_t r = U(28);
    // The plus sign's outline, its four arm ends left open.
    const plat::Point segments[][2] = {
        {{x - a, y - r}, {x - a, y - a}}, {{x - a, y - a}, {x - r, y - a}}, {{x + a, y - r}, {x + a, y - a}},
        {{x + a, y - a}, {x + r, y - a}}, {{x - a, y + r}, {x - a, y + a}}, {{x - a, y + a}, {x - r, y + a}},
        {{x + a, y + r}, {x + a, y + a}}, {{x + a, y + a}, {x + r, y + a}},
    };
    for (const auto& s : segments) {
        Line(s[0], s[1], ThickLineWidth, EcamWhite);
    }
}

void Adi::DrawBird()
{
    const uint16_t g = In.Guidance;
    // The bird gives way to the bars, the yaw bar and the side stick, but not to the path
    // director, which is placed from it. Returning here leaves the stored position unchanged.
    if (In.BirdShown == 0 || In.NoBird != 0 || (g & (kFdBars | kFdBarsOnly | kYawBar | kSideStick)) != 0) {
        return;
    }
    const double fpa = Limit(-30.0, In.PathAngle, 30.0);
    const double drift = Limit(-45.0, In.Drift, 45.0);
    const int32_t y0 = Ball->GetHorizonY();
    const int32_t y10 = Ball->GetTenDegreeY();
    // Pixels per degree, negative because the ten-degree line is higher on the screen. With y0 at
    // 200 and y10 at 140 it is -6, so a path angle of 3 gives 182. The sphere must have been drawn
    // first in the frame, as its ladder pass sets both heights.
    const double s = (y10 - y0) / 10.0;
    int32_t y = plat::SaturatingAdd(y0, AdiGuidanceTrunc(fpa * s));
    int32_t x = plat::SaturatingAdd(Cx, AdiGuidanceTrunc(drift * W / 60.0));
    // Stored before the display limits below, so the path director and GetBirdPosition get the
    // unlimited point.
    Bird = {x, y};
    const int32_t band = U(130);
    const int32_t reach = U(150);
    // Beyond 130 units above or below the centre the bird's sideways travel is held to 150 units
    // and its height to the rim; between them it may go as far as the side masks.
    if (y < Cy - band) {
        y = Clamp(Cy - R, y, Cy - band);
        x = Clamp(Cx - reach, x, Cx + reach);
    } else if (y >= Cy + band) {
        y = Clamp(Cy + band, y, Cy + R);
        x = Clamp(Cx - reach, x, Cx + reach);
    } else {
        y = Clamp(Cy - band, y, Cy + band);
        x = Clamp(XL, x, XR);
    }
    const plat::Rect circle{x - BirdRadius, y - BirdRadius, x + BirdRadius, y + BirdRadius};
    Surface->DrawEllipseOutline(&circle, ThickLineWidth, EcamGreen);
    Line({x - BirdRadius, y}, {x - BirdWing, y}, ThickLineWidth, EcamGreen);
    Line({x + BirdRadius, y}, {x + BirdWing, y}, ThickLineWidth, EcamGreen);
    Line({x, y - BirdRadius}, {x, y - BirdTail}, ThickLineWidth, EcamGreen);
}
