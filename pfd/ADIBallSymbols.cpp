// The symbols the attitude sphere draws over itself, and its optional drawings.
#include "pfd/ADIBall.h"

#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "platform/Bitmap.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstring>

namespace {
constexpr double kADIBallSymbolsDegree = 3.14159265358979323846 / 180.0;
constexpr double kADIBallSymbolsFeetPerMetre = 3.280839895;
// The nose-up chevrons arm above this height and change behaviour below the next one. The gap
// between the two keeps a flight that stayed low after take-off from setting them off. Both are in
// metres, like the record's radio altitude.
constexpr double kLatchHeight = 243.84;          // 800 ft
constexpr double kLowHeight = 121.92;            // 400 ft
constexpr double kLatchSpeed = 25.72228166927319; // 50 kt
constexpr double kReadoutAngle = 0.9250245035569946; // 53 degrees, in radians

// Screen coordinates built from real offsets are joined with saturating arithmetic, so a far-off
// value stops at the integer range instead of overflowing.
int32_t ADIBallSymbolsOffset(int32_t a, double offset) { return plat::SaturatingAdd(a, plat::SaturateToInt(offset)); }
int32_t Trunc(double value) { return plat::SaturateToInt(value); }
} // namespace

// LadderUpper and the limits are sphere angles, and the ladder window spans 90 of them. With
// limits of 60 and -30, a window from -30 to 60 shows neither pair, since both tests are strict;
// one from -20 to 70 shows the upper pair.
void ADIBall::DrawPitchLimitMarks()
{
    Dc->SelectPen(LimitPen());
    if (LadderUpper > UpperLimit) {
        DrawLimitPair(UpperLimit, Layout.UpperLimitHalfLength);
    }
    // The lower pair also needs the ground line to lie below the limit, so UpdateGroundAngle's
    // result must be settled before this runs.
    if (LadderUpper - 90 < LowerLimit && GroundLineAngle < LowerLimit) {
        DrawLimitPair(LowerLimit, Layout.LowerLimitHalfLength);
    }
}

// Each limit gets four dashes: one on either side of the centre, 2 sphere degrees (1 aircraft
// degree) above and below it. They run from the half-length to 1.3 times it, so a half-length of
// 20 gives dashes from 20 to 26.
void ADIBall::DrawLimitPair(double limit, double halfLength)
{
    for (const double a : {limit + 2.0, limit - 2.0}) {
        DrawSegment(-halfLength, a, -1.3 * halfLength, a);
        DrawSegment(1.3 * halfLength, a, halfLength, a);
    }
}

void ADIBall::DrawUpperLimitLine() { DrawLimitLine(UpperLimit, Layout.UpperLimitHalfLength); }

void ADIBall::DrawLowerLimitLine() { DrawLimitLine(LowerLimit, Layout.LowerLimitHalfLength); }

void ADIBall::DrawLimitLine(double limit, double halfLength)
{
    // The context is the one kept from the last draw, so it has to be still valid when a limit
    // line is asked for separately.
    if (Dc == nullptr) {
        return;
    }
    Dc->SelectPen(LimitPen());
    DrawLineAt(limit, halfLength);
}

// Keeps a latch and three animated angles from draw to draw. The latch sets above the upper
// height; low airspeed or an invalid height clears it, and both tests come after the setting so
// that clearing wins.
void ADIBall::DrawNoseUpChevrons()
{
    if (In.RadioAltitude > kLatchHeight) {
        LowAltitudeLatch = true;
    }
    if (In.Airspeed < kLatchSpeed) {
        LowAltitudeLatch = false;
    }
    if (!In.RadioAltitudeValid) {
        LowAltitudeLatch = false;
    }
    // With the latch set and the height below 400 ft, the chevrons show from -20 sphere degrees
    // (10 aircraft degrees nose down) instead of from +20.
    const bool active = In.RadioAltitude < kLowHeight && LowAltitudeLatch;
    const double threshold = active ? -20.0 : 20.0;
    if (!(P >= threshold)) {
        return;
    }
    const double step = active ? -1.0 : 1.0;
    // Each drawn pass moves the chevron one sphere degree, towards the horizon while active and
    // back otherwise. All three ranges are 37 wide, so the angles reach their ends together and
    // the shape is kept. Passes below the threshold return earlier and leave the angles where they
    // stand.
    ChevronArm = Limit(48.0, ChevronArm + step, 85.0);
    ChevronInnerTip = Limit(38.0, ChevronInnerTip + step, 75.0);
    ChevronOuterTip = Limit(28.0, ChevronOuterTip + step, 65.0);
    Dc->SelectPen(RedPen);
    DrawChevron(ChevronArm, ChevronInnerTip, ChevronOuterTip);
}

void ADIBall::DrawNoseDownChevrons()
{
    if (P <= -20.0) {
        Dc->SelectPen(RedPen);
        DrawChevron(-90.0, -75.0, -65.0);
    }
}

// Seven points close one outline: out along the outer V, then back along the inner V. Tips nearer
// zero than the arms make the chevron point to the horizon, whichever the sign.
void ADIBall::DrawChevron(double arm, double innerTip, double outerTip)
{
    const double wo = Layout.ChevronOuterHalfWidth;
    const double wi = Layout.ChevronInnerHalfWidth;
    const plat::Point outline[] = {Project(-wo, arm), Project(0.0, outerTip), Project(wo, arm), Project(wi, arm),
                                   Project(0.0, innerTip), Project(-wi, arm), Project(-wo, arm)};
    Dc->Polyline(outline, 7);
}

// A triangle with its apex on the rim and its base towards the centre. At size 60 and roll 0 the
// base lies 30 pixels below the apex and reaches 15 to each side.
void ADIBall::DrawRollPointer()
{
    const int32_t z = Layout.RollPointerSize;
    const plat::Point apex{ADIBallSymbolsOffset(Cx, -R * SinR), ADIBallSymbolsOffset(Cy, -R * CosR)};
    const int32_t h = z / 2;
    const int32_t q = z / 4;
    const plat::Point base{ADIBallSymbolsOffset(apex.x, h * SinR), ADIBallSymbolsOffset(apex.y, h * CosR)};
    const int32_t dx = Trunc(q * CosR);
    // The minus keeps the base at right angles to the line from centre to apex: (cos, -sin)
    // against (sin, cos).
    const int32_t dy = -Trunc(q * SinR);
    const plat::Point outline[] = {apex, {base.x + dx, base.y + dy}, {base.x - dx, base.y - dy}, apex};
    Dc->SelectPen(YellowPen);
    Dc->Polyline(outline, 4);
    if (RollIcon != nullptr) {
        DrawIcon(RollIcon, apex);
    }
}

void ADIBall::DrawSideslipIndex()
{
    const double s = In.Sideslip;
    double beta = s;
    if (std::fabs(s) < 90.0) {
        Dc->SelectPen(YellowPen);
    } else {
        Dc->SelectPen(CyanPen);
        // A magnitude of 90 or more selects cyan and carries the angle on top of the 90: 90.1
        // gives 0.1, -90.1 gives -0.1. The angle joins the converted roll without a degree factor,
        // so it is taken as radians.
        beta = s > 0.0 ? s - 90.0 : s + 90.0;
    }
    const double t = Roll * kADIBallSymbolsDegree + beta;
    const int32_t z = Layout.RollPointerSize;
    // The top edge lies at the radius of the roll pointer's base and has its half-width, so
    // without sideslip the two shapes meet. Both edges turn with the roll alone and stay parallel
    // to that base.
    const double narrow = R - z / 2;
    const double wide = 0.8 * R;
    const plat::Point top{ADIBallSymbolsOffset(Cx, -narrow * std::sin(t)), ADIBallSymbolsOffset(Cy, -narrow * std::cos(t))};
    const plat::Point bottom{ADIBallSymbolsOffset(Cx, -wide * std::sin(t)), ADIBallSymbolsOffset(Cy, -wide * std::cos(t))};
    const int32_t q = z / 4;
    const int32_t w = z / 3;
    const plat::Point n{Trunc(q * CosR), -Trunc(q * SinR)};
    const plat::Point m{Trunc(w * CosR), -Trunc(w * SinR)};
    const plat::Point outline[] = {{top.x + n.x, top.y + n.y},       {top.x - n.x, top.y - n.y},
                                   {bottom.x - m.x, bottom.y - m.y}, {bottom.x + m.x, bottom.y + m.y},
                                   {top.x + n.x, top.y + n.y}};
    Dc->Polyline(outline, 5);
}

void ADIBall::DrawRadioAltitude()
{
    const bool valid = In.RadioAltitudeValid;
    // An invalid height is drawn even when the readout is off, as a red "RA"; a valid one needs
    // the readout on.
    if ((!In.ReadoutShown && valid) || !FontsBuilt) {
        return;
    }
    plat::Colour colour = EcamGreen;
    if (!valid) {
        colour = EcamRed;
    } else if (In.ReadoutAmber != 0 || (In.RadioAltitude < kLowHeight && In.ReadoutKeepGreen == 0)) {
        colour = EcamAmber;
    }
    char text[11] = "RA";
    if (valid) {
        const double f = In.RadioAltitude * kADIBallSymbolsFeetPerMetre;
        // Steps get coarser with height, cut towards zero: 127 ft shows 120, 37 ft shows 35 and
        // 8.9 ft shows 8.
        const double shown = f > 50.0 ? std::trunc(f / 10.0) * 10.0 : f > 10.0 ? std::trunc(f / 5.0) * 5.0 : f;
        SafeSprintf(text, sizeof text, "% 4d", Trunc(shown));
    }
    const double d = R * std::sin(kReadoutAngle);
    Dc->SelectFont(ReadoutFont);
    Dc->SetTextColour(colour);
    Dc->SetBackgroundMode(plat::BackgroundMode::Transparent);
    DrawTurnedText(d, text);
    if (In.DhShown != 0) {
        DrawTurnedText(0.85 * d, Caption);
    }
    Dc->SetBackgroundMode(plat::BackgroundMode::Opaque);
}

// Centres the text on the turned vertical by moving its start back half an estimated width along
// the writing direction. The width per character is the font size divided by 14 in whole numbers:
// size 140 and four characters give a half-width of 20.
void ADIBall::DrawTurnedText(double distance, const char* text)
{
    const double half = static_cast<int32_t>(strlen(text)) * (Layout.ReadoutFontSize / 14) / 2.0;
    Dc->TextOut(ADIBallSymbolsOffset(Cx, distance * SinR - half * CosR), ADIBallSymbolsOffset(Cy, distance * CosR + half * SinR), text);
}

// The marks take no account of the roll, so the pointer moves along them. Each is 3 pixels long,
// outwards from the rim.
void ADIBall::DrawOwnRollScale()
{
    Dc->SelectPen(plat::Pen::Solid(2, EcamWhite));
    for (const double a : {0.0, 10.0, 20.0, 30.0, 45.0, 60.0, -10.0, -20.0, -30.0, -45.0, -60.0}) {
        const double s = std::sin(-a * kADIBallSymbolsDegree);
        const double c = std::cos(-a * kADIBallSymbolsDegree);
        Dc->MoveTo(ADIBallSymbolsOffset(Cx, R * s), ADIBallSymbolsOffset(Cy, -R * c));
        Dc->LineTo(ADIBallSymbolsOffset(Cx, (R + 3) * s), ADIBallSymbolsOffset(Cy, -(R + 3) * c));
    }
}

void ADIBall::DrawIcon(const plat::Bitmap* icon, plat::Point centre)
{
    if (icon == nullptr || icon->IsEmpty()) {
        return;
    }
    Dc->BitBlt(centre.x - kIconSize / 2, centre.y - kIconSize / 2, kIconSize, kIconSize, *icon, 0, 0);
}
