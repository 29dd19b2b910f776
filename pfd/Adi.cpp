/*
 * Builds the attitude display's fixed geometry and draws one frame of it around and over the
 * sphere. SetUpPositions turns page units into pixels and creates the sphere; until it has run,
 * the draw methods return at once. DrawPfd copies the block into the shared inputs, rejects an
 * unusable attitude with flags, and otherwise hands the sphere a record with doubled pitch. The
 * masks, roll scale, aircraft symbol, guidance and bird follow in that order, each painting over
 * what came before. DrawStandby takes pitch and roll directly and leaves the shared inputs alone.
 */
#include "pfd/Adi.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
// The radio altitude the readout's four digits hold, metres: -999 ft and 9999 ft.
constexpr double kLowestRadioAltitude = -999.0 * 0.3048;
constexpr double kHighestRadioAltitude = 9999.0 * 0.3048;
const char* const kRevisions[] = {
    "%Z% Adi QX-P-0001-03-1172 Adi.cpp $Revision: 1.6 $",
    "%Z% Adi QX-P-0001-03-1172 Adi.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("Adi", kRevisions);

constexpr double kAdiDegree = 3.14159265358979323846 / 180.0;
// The same font number is held separately by the guidance drawing, so a change here has to be made
// there too for the flags to match.
constexpr int32_t kFlagFont = 213;

// The single-line roll-scale marks: angle from the top (positive left) and length in units.
constexpr struct {
    double angle;
    int32_t length;
} kRollMarks[] = {{9.5, 10}, {-8.5, 10}, {19.5, 10}, {-18.5, 10}, {29.5, 16}, {-29.5, 16}, {46.5, 16}, {-43.5, 16}};
// Ends of the six chords that stand in for the arc on each side. At a radius of 180 pixels a
// 5-degree chord leaves the true arc by less than a fifth of a pixel.
constexpr double kArcAngles[] = {0, 5, 10, 15, 20, 25, 29};
} // namespace

Adi::Adi() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

Adi::~Adi() = default;

// Reads the item's rectangle and pixel width, so those must be set first. Running it again
// replaces the sphere: pointers taken from GetBall become invalid, and its icons, latch and
// standby settings start afresh.
void Adi::SetUpPositions()
{
    FdPen = plat::Pen::Solid(4, EcamGreen);
    SymbolPen = plat::Pen::Solid(SymbolPenWidth, EcamYellow);
    BlackPen = plat::Pen::Solid(1, EcamBlack);
    BlackBrush = plat::Brush::Solid(EcamBlack);

    W = PixelWidth;
    // The drawing area is treated as a square of the item's width, its height playing no part. The
    // division is whole, so a width of 301 gives a radius of 150.
    R = W / 2;
    Cx = Rect.left + R;
    Cy = Rect.top + R;
    // The margin hidden by the side masks. XL and XR are the inner edges that remain, and the
    // flight director roll bar, the yaw bar and the bird are held between them.
    const int32_t m = BaseDisplay::PercentOf(4, W);
    LeftMask = {Cx - R, Cy - R, Cx - R + m, Cy + R};
    RightMask = {Cx + R - m, Cy - R, Cx + R + 4, Cy + R};
    XL = Cx - R + m;
    XR = Cx + R - m;

    // The wing bars stand 210 units either side of the centre, in units like their other lengths.
    T = U(12);
    const int32_t legDepth = U(110) / 3;
    // Measured from the centre, each wing bar covers 195 down to 100 units, and its leg hangs from
    // the inner end. At one pixel per unit the left bar runs from Cx - 195 to Cx - 100. The right
    // side mirrors it, so change both together.
    LeftBar = {Cx - U(210) + U(15), Cy - T / 2, Cx - U(210) + U(110), Cy + T / 2};
    LeftLeg = {LeftBar.right - T, Cy - T / 2, LeftBar.right, Cy - T / 2 + legDepth};
    RightBar = {Cx + U(210) - U(110), Cy - T / 2, Cx + U(210) - U(15), Cy + T / 2};
    RightLeg = {RightBar.left, Cy - T / 2, RightBar.left + T, Cy - T / 2 + legDepth};
    CentreSquare = {Cx - T / 2, Cy - T / 2, Cx + T / 2, Cy + T / 2};

    BarLength = U(200);
    PitchBarX = Cx - BarLength / 2;
    RollBarY = Cy - BarLength / 2;
    YawHalfWidth = U(5);
    YawTop = Cy - T / 2 + U(10);
    YawHeight = U(100);

    // These four values box in the side-stick order and the path director's centre, and the top
    // left corner also places the flags.
    Xa = XL + U(65);
    Xb = XR - U(65);
    Ya = Cy - R + U(65);
    Yc = Cy + R - U(65);
    FlagPoint = {Xa, Ya};
    CheckPoint = {Xa + U(70), Ya};
    Arm = U(40);
    BirdRadius = U(12);
    BirdWing = U(20);
    BirdTail = U(24);
    DirectorHalf = U(180) / 2;

    BallLayout layout;
    layout.Diameter = W;
    layout.CentreX = Cx;
    layout.CentreY = Cy;
    // The sphere's own scale stays off because DrawRollScale draws the marks, with different
    // angles and lengths.
    layout.OwnRollScale = false;
    layout.HeadingBase = W;
    layout.UpperLimitHalfLength = U(39);
    layout.LowerLimitHalfLength = U(20);
    layout.RollPointerSize = U(60);
    layout.LabelFontSize = U(170);
    layout.ReadoutFontSize = U(250);
    layout.ChevronOuterHalfWidth = U(60);
    layout.ChevronInnerHalfWidth = U(35);
    Ball = std::make_unique<ADIBall>(layout);
    // Given in aircraft degrees; the sphere keeps them doubled, as 60 and -30.
    Ball->SetPitchLimits(30.0, -15.0);
}

// With a radius of 100, 0 degrees gives (Cx, Cy - 100) and 90 degrees gives (Cx - 100, Cy). This
// is the same turning sense as the sphere's roll.
plat::Point Adi::RimPoint(int32_t radius, double degrees) const
{
    return plat::Point{Cx - plat::SaturateToInt(radius * std::sin(degrees * kAdiDegree)),
                       Cy - plat::SaturateToInt(radius * std::cos(degrees * kAdiDegree))};
}

void Adi::Line(plat::Point a, plat::Point b, int32_t width, plat::Colour colour)
{
    const LineRecord line{a.x, a.y, b.x, b.y};
    Surface->DrawLine(&line, width, colour);
}

// Runs before the attitude is checked, so the inputs are renewed even on a frame that ends in
// flags, and DrawFdPitchBar called alone then uses them.
void Adi::CopyInputs(const PfdDataBlock& b)
{
    In.Pitch = b.Pitch;
    In.AttitudeStatus = b.AttitudeStatus;
    In.Roll = b.Roll;
    In.LawStatus = b.ProtectionLawStatus;
    In.FdPitch = b.FdPitchCommand;
    In.FdRoll = b.FdRollCommand;
    In.YawBar = b.YawBarCommand;
    In.Guidance = b.GuidanceMode;
    In.PathAngle = b.FlightPathAngle;
    In.Drift = b.DriftAngle;
    In.BirdShown = b.BirdShown;
    In.NoBird = b.OnGround;
    // The two stick fields are copied whatever the guidance bits say; DrawSideStick, which runs
    // under its own bit, is where they are used.
    In.StickVertical = b.SpeedRangeUpperOrSideStickVertical;
    In.StickLateral = b.SpeedRangeLowerOrSideStickLateral;
    CosRoll = std::cos(In.Roll * kAdiDegree);
    SinRoll = std::sin(In.Roll * kAdiDegree);
}

BallDrawRecord Adi::BallRecord(const PfdDataBlock& b) const
{
    BallDrawRecord in;
    // The sphere works in doubled pitch, so 10 degrees becomes 20. Roll is passed as it is.
    in.Pitch = 2.0 * static_cast<double>(b.Pitch);
    in.Roll = b.Roll;
    in.Heading = b.Heading;
    in.Dc = Surface->GetDC();
    in.RadioAltitude = b.RadioAltitude;
    in.Sideslip = b.Sideslip;
    in.SelectedHeading = b.SelectedHeading;
    in.Airspeed = b.Airspeed;
    // Mode 0: valid with the readout; 1: valid without; anything else failed. A height that is no
    // number or beyond the readout's four digits (-999 to 9999 ft) fails it as the status does.
    in.RadioAltitudeValid = (b.RadioAltitudeStatus == 0 || b.RadioAltitudeStatus == 1) &&
                            HostValue::InRange(b.RadioAltitude, kLowestRadioAltitude, kHighestRadioAltitude);
    in.ReadoutShown = b.RadioAltitudeStatus == 0;
    in.NormalLaw = b.ProtectionLawStatus == 0;
    // This is the bit that DrawGuidance tests as track mode, where it keeps the flight director
    // bars and the path director off unless the bars-only bit is set.
    in.SelectedHeadingMark = (b.GuidanceMode & 0x80) != 0;
    in.GroundLineOff = b.OnGround;
    in.DhShown = b.DhShown;
    in.ReadoutAmber = b.RadioAltitudeAmber;
    in.ReadoutKeepGreen = b.RadioAltitudeKeepGreen;
    return in;
}

void Adi::DrawPfd(const PfdDataBlock* block)
{
    if (block == nullptr || Surface == nullptr || Ball == nullptr || Surface->GetDC() == nullptr) {
        return;
    }
    CopyInputs(*block);
    // A roll that is no number or no angle fails the attitude as a pitch beyond the sphere does.
    if (!(std::fabs(In.Pitch) < 39.0) || !HostValue::InRange(In.Roll, -360.0, 360.0) || In.AttitudeStatus == 6) {
        // The pitch test is written as a negated "less than", so a pitch that is not a number also
        // lands here; 39.0 fails and 38.9 draws. The flags replace the whole picture.
        DrawFlags();
        return;
    }
    Ball->Draw(BallRecord(*block));
    // The masks have to follow the sphere, whose sides they cut off, and come before the symbols
    // that may reach into the margins.
    Surface->FillRectangle(&LeftMask, EcamBlack);
    Surface->FillRectangle(&RightMask, EcamBlack);
    DrawRollScale();
    DrawAircraftSymbol();
    // Status 4 keeps the picture and adds a caution, while status 6 has already ended the draw
    // above.
    if (In.AttitudeStatus == 4) {
        Surface->DrawTransparentText(CheckPoint.x, CheckPoint.y, "CHECK ATT", EcamAmber, kFlagFont);
    }
    DrawGuidance();
    DrawBird();
}

// Raises the FD flag from the command value, since DrawGuidance with its own FD flag is not
// reached on this path. Commands from 90 up hide the pitch bar there, but the flag here needs more
// than 98.
void Adi::DrawFlags()
{
    Surface->DrawTextAt(Cx - U(20), Cy - U(20), "ATT", EcamBlack, EcamRed, kFlagFont);
    if (In.FdPitch > 98.0) {
        Surface->DrawTextAt(FlagPoint.x, FlagPoint.y, "FD", EcamBlack, EcamRed, kFlagFont);
    }
}

void Adi::DrawRollScale()
{
    for (const auto& mark : kRollMarks) {
        Line(RimPoint(R, mark.angle), RimPoint(R + U(mark.length), mark.angle), ThickLineWidth, EcamWhite);
    }
    for (const double side : {1.0, -1.0}) {
        for (int i = 0; i + 1 < 7; ++i) {
            Line(RimPoint(R, side * kArcAngles[i]), RimPoint(R, side * kArcAngles[i + 1]), ThickLineWidth, EcamWhite);
        }
    }
    const int32_t outer = R + U(20);
    for (const double side : {1.0, -1.0}) {
        const double a = side * 65.5;
        const double b = side * 68.5;
        // Law status 0 gives two parallel green ticks on each side, at 65.5 and 68.5 degrees. For
        // other values the outer ends are swapped, so the same four points form an amber cross.
        if (In.LawStatus == 0) {
            Line(RimPoint(R, a), RimPoint(outer, a), ThickLineWidth, EcamGreen);
            Line(RimPoint(R, b), RimPoint(outer, b), ThickLineWidth, EcamGreen);
        } else {
            Line(RimPoint(outer, a), RimPoint(R, b), ThickLineWidth, EcamAmber);
            Line(RimPoint(outer, b), RimPoint(R, a), ThickLineWidth, EcamAmber);
        }
    }
    Surface->DrawTriangleDown(Cx, Rect.top, ThinLineWidth, U(20), U(20), EcamYellow);
}

void Adi::DrawAircraftSymbol()
{
    plat::Dc* dc = Surface->GetDC();
    // Black filled boxes go down first to blank the sphere behind the symbol; the yellow outlines
    // then go on top.
    dc->SelectPen(BlackPen);
    dc->SelectBrush(BlackBrush);
    for (const plat::Rect* box : {&LeftBar, &LeftLeg, &RightBar, &RightLeg, &CentreSquare}) {
        dc->Rectangle(*box);
    }
    dc->SelectPen(SymbolPen);
    const int32_t legBottom = LeftLeg.bottom;
    // Bar and leg are traced as one closed path so that no line shows where they join. The
    // right-hand path is its mirror image and uses the left leg's bottom, which is at the same
    // depth.
    const plat::Point left[] = {{LeftBar.left, LeftBar.top},       {LeftBar.right, LeftBar.top},
                                {LeftBar.right, legBottom},         {LeftBar.right - T, legBottom},
                                {LeftBar.right - T, LeftBar.bottom}, {LeftBar.left, LeftBar.bottom},
                                {LeftBar.left, LeftBar.top}};
    const plat::Point right[] = {{RightBar.right, RightBar.top},      {RightBar.left, RightBar.top},
                                 {RightBar.left, legBottom},          {RightBar.left + T, legBottom},
                                 {RightBar.left + T, RightBar.bottom}, {RightBar.right, RightBar.bottom},
                                 {RightBar.right, RightBar.top}};
    const plat::Point square[] = {{CentreSquare.left, CentreSquare.top},    {CentreSquare.right, CentreSquare.top},
                                  {CentreSquare.right, CentreSquare.bottom}, {CentreSquare.left, CentreSquare.bottom},
                                  {CentreSquare.left, CentreSquare.top}};
    dc->Polyline(left, 7);
    dc->Polyline(right, 7);
    dc->Polyline(square, 5);
}

void Adi::DrawStandby(double pitch, double roll)
{
    if (Surface == nullptr || Ball == nullptr || Surface->GetDC() == nullptr) {
        return;
    }
    // Both settings are permanent for this sphere, so later PFD draws from the same object would
    // keep the standby form.
    Ball->SetStandbyLayout();
    Ball->SetPlainMode();
    BallDrawRecord in;
    in.Pitch = 2.0 * pitch;
    in.Roll = roll;
    in.Dc = Surface->GetDC();
    Ball->DrawStandby(in);
}
