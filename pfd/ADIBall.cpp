/*
 * Paints an attitude ball as a disc: sky, ground, horizon with heading marks, pitch ladder, ground
 * line and caps. Project maps a distance along a line and a ball angle to a pixel, using the pitch
 * and roll kept from the draw record. Ball angles run at twice the labelled pitch degrees, and the
 * pitch is subtracted from them unscaled, so it is taken on the same doubled scale. Draw goes
 * through Render, which works out the ground angles first because the ladder, ground line and caps
 * depend on them. DrawStandby paints a reduced picture with a fixed ground line.
 */
#include "pfd/ADIBall.h"

#include "app/EcamColours.h"
#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/Limit.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% ADIBall QX-P-0001-03-1173 ADIBall.cpp $Revision: 1.3 $",
    "%Z% ADIBall QX-P-0001-03-1173 ADIBall.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("ADI Ball Class", kRevisions);

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kFeetPerMetre = 3.280839895;
constexpr plat::Colour kSky = 0xC97636;
constexpr plat::Colour kBrownEdge = 0x466482;
constexpr int32_t kFixedDiameter = 180;
constexpr int32_t kFixedHalfLength = 20;

double Sin(double degrees) { return std::sin(degrees * kDegree); }
double Cos(double degrees) { return std::cos(degrees * kDegree); }

// a + trunc(offset), saturating.
int32_t Offset(int32_t a, double offset) { return plat::SaturatingAdd(a, plat::SaturateToInt(offset)); }
} // namespace

ADIBall::ADIBall()
{
    Construct();
}

ADIBall::ADIBall(int32_t centreX, int32_t centreY)
{
    // The geometry is set before Construct, which derives HorizonY and TenDegreeY from R and Cy.
    D = kFixedDiameter;
    R = D / 2;
    Left = centreX - R;
    Top = centreY - R;
    Cx = centreX;
    Cy = centreY;
    Layout.Diameter = D;
    Layout.CentreX = centreX;
    Layout.CentreY = centreY;
    Layout.OwnRollScale = true;
    OwnRollScale = true;
    Construct();
    LongHalf = MediumHalf = ShortHalf = kFixedHalfLength;
}

ADIBall::ADIBall(const BallLayout& layout) : Layout(layout)
{
    // A negative diameter becomes 0, which leaves an empty ball.
    D = std::max(0, layout.Diameter);
    R = D / 2;
    Left = layout.CentreX - D / 2;
    Top = layout.CentreY - D / 2;
    Cx = Left + R;
    Cy = Top + R;
    // S is the number of pixels for ten degrees of heading.
    S = layout.HeadingBase / 5;
    OwnRollScale = layout.OwnRollScale;
    Construct();
    // Line lengths follow the size: a diameter of 400 gives half lengths of 50, 25 and 12.
    LongHalf = D / 2 / 4;
    MediumHalf = LongHalf / 2;
    ShortHalf = MediumHalf / 2;
}

ADIBall::~ADIBall() = default;

void ADIBall::Construct()
{
    WhitePen = plat::Pen::Solid(2, EcamWhite);
    BlackPen = plat::Pen::Solid(0, EcamBlack);
    CyanPen = plat::Pen::Solid(2, EcamCyan);
    BrownPen = plat::Pen::Solid(2, kBrownEdge);
    GreenPen = plat::Pen::Solid(2, EcamGreen);
    YellowPen = plat::Pen::Solid(2, EcamYellow);
    RedPen = plat::Pen::Solid(2, EcamRed);
    SkyBrush = plat::Brush::Solid(kSky);
    GroundBrush = plat::Brush::Solid(EcamBrown);
    SetPitchLimits(30.0, -10.0);
    // The places of the horizon and of the +10 line at pitch 0, so the bird has a scale before a
    // ladder pass has reached them.
    HorizonY = Cy;
    // On the doubled scale the +10 line lies at ball angle 20. With R 90 the offset is -30.8, cut
    // to 30 pixels above the centre.
    TenDegreeY = Offset(Cy, R * Sin(-20.0));
    g_revisions.Register();
}

void ADIBall::SetPitchLimits(double upper, double lower)
{
    // Doubled to match the ball angles, so 30 and -10 become 60 and -20.
    UpperLimit = 2.0 * upper;
    LowerLimit = 2.0 * lower;
}

void ADIBall::SetPathIcon(const plat::Bitmap* icon, bool enabled)
{
    // Only the address is taken, so the caller keeps the bitmap alive while it can be drawn.
    PathIcon = icon;
    PathIconEnabled = enabled;
}

plat::Point ADIBall::Project(double x, double a) const
{
    // d is the distance below the centre before roll, and the roll then turns (x, d) about the
    // centre. With R 100, pitch and roll 0, ball angle 20 gives d = -34.2, a point 34 pixels up. A
    // positive roll raises the right end.
    const double d = R * Sin(P - a);
    return plat::Point{Offset(Cx, x * CosR + d * SinR), Offset(Cy, d * CosR - x * SinR)};
}

void ADIBall::KeepAttitude()
{
    // Project reads the roll values from here, so this must follow each change of P or Roll.
    CosP = Cos(P);
    SinP = Sin(P);
    CosR = Cos(Roll);
    SinR = Sin(Roll);
}

void ADIBall::CopyInputs(const BallDrawRecord& in)
{
    In = in;
    Dc = in.Dc;
    P = in.Pitch;
    Roll = in.Roll;
    KeepAttitude();
}

void ADIBall::Draw(const BallDrawRecord& in)
{
    if (in.Dc == nullptr) {
        return;
    }
    CopyInputs(in);
    Render();
}

void ADIBall::DrawWithPathAngle(const BallDrawRecord& in, double pathAngle)
{
    // Stored before drawing because Render places the path icon with it; the value stays for later
    // calls of Draw.
    PathAngle = pathAngle;
    Draw(in);
}

void ADIBall::Render()
{
    UpdateGroundAngle();
    DrawSkyAndGround();
    DrawHorizon();
    DrawPitchLadder(P);
    Dc->SelectPen(CyanPen);
    DrawLineAt(45.0 + P, SkyHalfLength);
    DrawGroundLine();
    DrawPitchLimitMarks();
    if (OwnRollScale) {
        DrawOwnRollScale();
    }
    DrawNoseUpChevrons();
    DrawNoseDownChevrons();
    // The caps paint over ladder lines and labels that run into them, so the icon, roll pointer
    // and readouts come afterwards to stay visible.
    DrawCaps();
    if (PathIconEnabled) {
        DrawIcon(PathIcon, Project(0.0, PathAngle));
    }
    DrawRollPointer();
    DrawSideslipIndex();
    DrawRadioAltitude();
}

void ADIBall::DrawStandby(const BallDrawRecord& in)
{
    if (in.Dc == nullptr) {
        return;
    }
    // These replace the lengths set by the constructor: R 90 gives 24, 12 and 6.
    LongHalf = (R * 80 / 100) / 3;
    MediumHalf = LongHalf / 2;
    ShortHalf = MediumHalf / 2;
    Dc = in.Dc;
    P = in.Pitch;
    Roll = in.Roll;
    In.Pitch = in.Pitch;
    In.Roll = in.Roll;
    In.Dc = in.Dc;
    In.RadioAltitude = in.RadioAltitude;
    In.Sideslip = in.Sideslip;
    In.RadioAltitudeValid = in.RadioAltitudeValid;
    KeepAttitude();
    SkyHalfLength = plat::SaturateToInt(Cos(45.0) * D) / 2;
    DrawSkyAndGround();
    DrawHorizon();
    // Set before the ladder, which leaves out lines at or below this angle. UpdateGroundAngle is
    // not called on this path.
    GroundLineAngle = P - 45.0;
    DrawPitchLadder(P);
    Dc->SelectPen(CyanPen);
    DrawLineAt(45.0 + P, SkyHalfLength);
    Dc->SelectPen(BrownPen);
    DrawLineAt(P - 45.0, plat::SaturateToInt(Cos(-45.0) * D) / 2);
}

void ADIBall::UpdateGroundAngle()
{
    if (PlainMode) {
        GroundAngle = -22.5;
        GroundCap = false;
    } else if (!In.RadioAltitudeValid) {
        GroundAngle = -22.5;
        GroundCap = true;
    } else {
        // The altitude is in metres and turned into feet. At 10 m, or 32.8 ft, the angle is -14.8;
        // from 50 ft up it stays at -22.5, and below about 2.2 ft it snaps to 0.
        const double g = -0.45 * In.RadioAltitude * kFeetPerMetre;
        // A radio altitude that is not a number is read as far above the ground.
        GroundAngle = std::isnan(g) ? -22.5 : Limit(-22.5, g, 0.0);
        if (GroundAngle > -1.0) {
            GroundAngle = 0.0;
        }
        GroundCap = GroundAngle < -22.0;
    }
    // Project subtracts this from P, so pitch cancels out and the ground line keeps its distance
    // from the centre: 45 degrees down when high, through the centre at touchdown.
    GroundLineAngle = 2.0 * GroundAngle + P;
    // A line at angle t from the centre crosses the circle at a half length of R times cos t,
    // which makes it end on the rim.
    GroundHalfLength = plat::SaturateToInt(Cos(2.0 * GroundAngle) * D) / 2;
    SkyHalfLength = plat::SaturateToInt(Cos(45.0) * D) / 2;
}

void ADIBall::DrawSkyAndGround()
{
    const plat::Rect box = GetBox();
    Dc->SelectBrush(SkyBrush);
    Dc->SelectPen(BlackPen);
    // The whole disc is painted as sky and the part below the horizon is then covered with ground.
    // The two points are where the horizon meets the rim; at roll 0 both lie R * sin(P) below the
    // centre.
    Dc->Ellipse(box);
    Dc->SelectBrush(GroundBrush);
    const plat::Point left{Offset(Cx, -R * Cos(Roll + P)), Offset(Cy, R * Sin(Roll + P))};
    const plat::Point right{Offset(Cx, R * Cos(Roll - P)), Offset(Cy, -R * Sin(Roll - P))};
    Dc->Chord(box, left, right);
}

void ADIBall::DrawHorizon()
{
    const int32_t halfLength = plat::SaturateToInt(CosP * D) / 2;
    // From a ball pitch of 90 degrees either way the horizon has left the disc. HorizonY then
    // keeps its last value.
    if (halfLength < 1) {
        return;
    }
    Dc->SelectPen(WhitePen);
    DrawLineAt(0.0, halfLength);
    HorizonY = Offset(Cy, R * SinP);
    DrawHeadingScale(halfLength);
}

void ADIBall::DrawHeadingScale(int32_t halfLength)
{
    const double h = In.Heading / 10.0;
    // The fraction of ten degrees shifts the marks. With S 30 and heading 125 the offset is -15,
    // so the marks for 120 and 130 fall 15 pixels left and right of the centre.
    const int32_t offset = plat::SaturateToInt(S * (std::trunc(h) - h));
    for (int32_t k : {0, 1, 2, 3, 4, 0, -1, -2, -3, -4}) {
        const int32_t x = plat::SaturatingSubtract(S * k, offset);
        // Marks within 5 pixels of the horizon's ends are left out.
        if (5 - halfLength <= x && x <= halfLength - 5) {
            DrawSegment(-x, 0.0, -x, -3.0);
        }
    }
    if (!In.SelectedHeadingMark) {
        return;
    }
    Dc->SelectPen(CyanPen);
    const double diff = AngleDifference(In.SelectedHeading, In.Heading);
    // A positive difference ends up on the right, since the mark is drawn at -x: S 30 and a
    // difference of 20 give x = -60. Beyond about 50 degrees it is not drawn.
    const int32_t x = plat::SaturateToInt(S * (0.0 - diff) * 0.1);
    if (-5 * S < x && x < 5 * S && 5 - halfLength < x && x < halfLength - 5) {
        DrawSegment(-x, 0.0, -x, 10.0);
    }
    // Gives the white pen back after the cyan mark.
    Dc->SelectPen(WhitePen);
}

void ADIBall::DrawPitchLadder(double p)
{
    // The upper bound of the window from the pitch, first matching row.
    static constexpr struct {
        double above;
        int32_t upper;
    } kWindows[] = {{60, 100}, {55, 95}, {50, 90}, {45, 85}, {40, 80}, {35, 75}, {30, 70}, {25, 65}, {20, 60},
                    {15, 55},  {10, 50}, {5, 45},  {0, 40},  {-5, 35}, {-10, 30}, {-20, 25}, {-30, 20}};
    int32_t upper = 0;
    // The rows fall in order, so the first match is the highest bound that applies. A pitch of -30
    // or lower matches none and leaves 0.
    for (const auto& w : kWindows) {
        if (p > w.above) {
            upper = w.upper;
            break;
        }
    }
    if (!StandbyLayout) {
        upper += 10;
    }
    LadderUpper = upper;
    // v counts tenths of a ball degree, and lines at or below the ground line are dropped. A pitch
    // of 12 picks 50, raised to 60 outside the standby layout, so v runs from -300 to 550 in steps
    // of 50.
    const int32_t cutOff = plat::SaturateToInt(std::trunc(GroundLineAngle) * 10.0);
    for (int32_t v = (upper - 90) * 10; v < upper * 10; v += 50) {
        const int32_t halfLength = LadderHalfLength(v);
        if (v <= cutOff || v >= 650 || halfLength < 1) {
            continue;
        }
        Dc->SelectPen(WhitePen);
        DrawLineAt(v / 10.0, halfLength);
        if (v == 200) {
            // Refreshed only when the +10 line is drawn; otherwise the last place remains.
            TenDegreeY = Offset(Cy, R * Sin(P - 20.0));
        }
        if (std::abs(v) % 200 == 0) {
            DrawLadderLabels(v, halfLength);
        }
    }
}

int32_t ADIBall::LadderHalfLength(int32_t v) const
{
    const int32_t a = std::abs(v);
    // The horizon is drawn on its own, so 0 gets no ladder line.
    if (v == 0 || a > 600) {
        return 0;
    }
    // 200 is 10 degrees of pitch, 100 is 5 and 50 is 2.5.
    if (a % 200 == 0) {
        return LongHalf;
    }
    if (a % 100 == 0) {
        return MediumHalf;
    }
    if (a % 50 == 0) {
        return StandbyLayout ? 0 : ShortHalf;
    }
    return 0;
}

void ADIBall::BuildFonts()
{
    // The escapement is in tenths of a degree and follows whole degrees of roll, so the text tilts
    // with the ladder.
    const int32_t escapement = plat::SaturateToInt(std::trunc(Roll) * 10.0);
    LabelFont = plat::Font::FromPoints("Arial", Layout.LabelFontSize, escapement);
    ReadoutFont = plat::Font::FromPoints("Arial", Layout.ReadoutFontSize, escapement);
    FontRoll = Roll;
    FontsBuilt = true;
}

void ADIBall::DrawLadderLabels(int32_t v, int32_t halfLength)
{
    // A roll that is not a number builds them every draw rather than never again.
    if (!FontsBuilt || !(std::fabs(Roll - FontRoll) <= kFontRollStep)) {
        BuildFonts();
    }
    char text[8];
    // Halves the ball angle back to pitch and drops the sign: v = -200 is written as 10.
    SafeSprintf(text, sizeof text, "% 03d", static_cast<int>(std::trunc(std::fabs(v / 10.0) / 2.0)));
    if (PlainMode) {
        return;
    }
    const int32_t length = static_cast<int32_t>(strlen(text));
    const int32_t w = length * (Layout.LabelFontSize / 12);
    const int32_t h = Layout.LabelFontSize / 10;
    Dc->SelectFont(LabelFont);
    Dc->SelectPen(WhitePen);
    Dc->SetTextColour(EcamWhite);
    Dc->SetBackgroundMode(plat::BackgroundMode::Transparent);
    const double a = v / 10.0;
    // The left label starts its own width before the line, so that it ends where the line begins;
    // the right one starts at the line's end.
    for (const double x : {static_cast<double>(-(halfLength + w)), static_cast<double>(halfLength)}) {
        const plat::Point at = Project(x, a);
        Dc->TextOut(at.x, plat::SaturatingSubtract(at.y, h), text);
    }
    Dc->SetBackgroundMode(plat::BackgroundMode::Opaque);
}

void ADIBall::DrawLineAt(double a, double halfLength)
{
    DrawSegment(-halfLength, a, halfLength, a);
}

void ADIBall::DrawSegment(double x0, double a0, double x1, double a1)
{
    const plat::Point from = Project(x0, a0);
    const plat::Point to = Project(x1, a1);
    Dc->MoveTo(from.x, from.y);
    Dc->LineTo(to.x, to.y);
}

void ADIBall::DrawGroundLine()
{
    if (In.GroundLineOff != 0) {
        return;
    }
    Dc->SelectPen(WhitePen);
    // The limit of 0 keeps the ground line from rising above the horizon.
    DrawLineAt(std::min(0.0, std::max(-89.0, GroundLineAngle)), GroundHalfLength);
}

void ADIBall::DrawChord(double a, int32_t halfLength, bool upper, const plat::Brush& fill, const plat::Pen& edge)
{
    const plat::Point left = Project(-halfLength, a);
    const plat::Point right = Project(halfLength, a);
    Dc->SelectBrush(fill);
    Dc->SelectPen(BlackPen);
    // Counter-clockwise from the first ray: right to left covers the part above the line.
    if (upper) {
        Dc->Chord(GetBox(), right, left);
    } else {
        Dc->Chord(GetBox(), left, right);
    }
    // The coloured line goes on last, over the black outline that Chord leaves along the cut.
    Dc->SelectPen(edge);
    DrawLineAt(a, halfLength);
}

void ADIBall::DrawCaps()
{
    // Adding P cancels the pitch in Project, so this cap stays 45 degrees above the centre and
    // only turns with roll.
    DrawChord(45.0 + P, SkyHalfLength, true, SkyBrush, CyanPen);
    if (GroundCap) {
        DrawChord(std::min(0.0, std::max(-89.0, GroundLineAngle)), GroundHalfLength, false, GroundBrush, BrownPen);
    }
}
