/*
 * Turns each surface angle into percent of full scale, looks up a track angle and a symbol angle
 * for that percent, and converts both into points around a pivot. SetScaleForAircraft has to run
 * before SetUpPositions, because the detent squares and track segments are placed there from the
 * detent percentages. Update then paints in order: wing root, squares, blue targets, current
 * symbols, tracks and texts. The retracted points are refreshed as a side effect of FlapSymbolAt
 * and SlatSymbolAt, and the tips reach DrawTracks through members that Update sets just before the
 * call.
 */
#include "ecam/a320/A320Flap.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Table.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/items/EngineGaugeRecords.h"
#include "ecam/items/EngineItemText.h"
#include "ecam/items/FlapConfigText.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
// The first two entries go to the base constructor by index, so they must keep their places; the
// group takes the whole array.
const char* const kRevisions[] = {
    "%Z% A320Flap QX-P-0001-03-9107 A320Flap.cpp $Revision: 1.3 $",
    "%Z% A320Flap QX-P-0001-03-9107 A320Flap.h $Revision: 1.2 $",
    "%Z% A320Flap QX-P-0001-03-9107 A320Lfi.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320Flap", kRevisions);

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kDefaultFlapDetents[A320Flap::kDetents] = {10, 15, 20, 40};
constexpr double kA321FlapDetents[A320Flap::kDetents] = {10, 14, 21, 25};
// The second and third slat detents are equal, so slat squares 1 and 2 fall on the same spot.
constexpr double kSlatDetents[A320Flap::kDetents] = {18, 22, 22, 27};
// Each full scale equals the last detent of its surface, which puts square 3 at 100 percent, the
// end of the table axis.
constexpr double kDefaultFlapFullScale = 40.0;
constexpr double kA321FlapFullScale = 25.0;
constexpr double kSlatFullScale = 27.0;
constexpr int32_t kA321Type = 11;
// Page units.
constexpr int32_t kRadius = 83;
constexpr int32_t kSymbolSize = 25;
constexpr int32_t kSquareHalf = 3;
// Degrees between the two symbol edges.
constexpr double kSymbolSpread = 40.0;
// Below this on both surfaces only the wing root and the retracted symbols show.
constexpr double kRetractedAngle = 0.1;
// A symbol drawn at an angle below this refreshes the retracted points.
constexpr double kZeroAngle = 0.001;
// At this angle or less the tip passes no square.
constexpr double kNearRetracted = 5.0;
constexpr double kTargetGap = 1.0;

// Saturating sums stop at the integer limit instead of overflowing.
plat::Point Offset(plat::Point p, int32_t dx, int32_t dy)
{
    return plat::Point{plat::SaturatingAdd(p.x, dx), plat::SaturatingAdd(p.y, dy)};
}
} // namespace

// The tables must exist before the first angle lookup in SetUpPositions. The default scale serves
// when SetScaleForAircraft is not called.
A320Flap::A320Flap() : BaseDisplayItem(kRevisions[0], kRevisions[1])
{
    CreateTables();
    SetDefaultScale();
}

// Defined here, where Table is a complete type; the header only declares it, and the unique_ptr
// members need the full type to delete their tables.
A320Flap::~A320Flap() = default;

void A320Flap::RegisterRevision() { g_revisions.Register(); }

// Stores the detents as percent of full scale, the unit of the table axes: flap detents 10 and 15
// of 40 degrees become 25 and 37.5.
void A320Flap::SetDefaultScale()
{
    FlapFullScale = kDefaultFlapFullScale;
    SlatFullScale = kSlatFullScale;
    for (int i = 0; i < kDetents; ++i) {
        FlapDetents[i] = kDefaultFlapDetents[i] / kDefaultFlapFullScale * 100.0;
        SlatDetents[i] = kSlatDetents[i] / kSlatFullScale * 100.0;
    }
}

// Restores the defaults first, so a later call with another type leaves no type 11 values behind.
// For type 11 the flap detents become 40, 56, 84 and 100 percent.
void A320Flap::SetScaleForAircraft(int32_t type)
{
    SetDefaultScale();
    if (type == kA321Type) {
        FlapFullScale = kA321FlapFullScale;
        for (int i = 0; i < kDetents; ++i) {
            FlapDetents[i] = kA321FlapDetents[i] / kA321FlapFullScale * 100.0;
        }
    }
}

// Sine goes to x and cosine to y, and y grows downward, so 0 degrees points straight down, 90
// right, 180 up and negative angles left. With radius 83, 90 degrees gives the point 83 to the
// right of the pivot.
plat::Point A320Flap::TrackPoint(plat::Point pivot, int32_t radius, double degrees)
{
    const double a = degrees * kDegreesToRadians;
    return Offset(pivot, plat::SaturateToInt(radius * std::sin(a)), plat::SaturateToInt(radius * std::cos(a)));
}

plat::Point A320Flap::FlapTrackPoint(double percent) { return TrackPoint(FlapPivot, FlapRadius, FlapTrackAngle(percent)); }

plat::Point A320Flap::SlatTrackPoint(double percent) { return TrackPoint(SlatPivot, SlatRadius, SlatTrackAngle(percent)); }

// Both edges start at the track point and are SymbolSize long. The flap passes a negative spread
// and the slat a positive one, which makes the two triangles open in mirrored directions.
A320Flap::Symbol A320Flap::SymbolAt(plat::Point pivot, int32_t radius, double track, double symbol, double spread)
{
    Symbol s;
    s.Track = TrackPoint(pivot, radius, track);
    s.P1 = TrackPoint(s.Track, SymbolSize, symbol);
    s.P2 = TrackPoint(s.Track, SymbolSize, symbol + spread);
    return s;
}

// On the default scale 20 degrees is 50 percent: track angle 110, edges at -150 and -190. An angle
// below kZeroAngle also overwrites FlapRetracted; a negative one yields the same points as 0,
// since the tables hold their end values.
A320Flap::Symbol A320Flap::FlapSymbolAt(double angle)
{
    const double p = FlapPercent(angle);
    const Symbol s = SymbolAt(FlapPivot, FlapRadius, FlapTrackAngle(p), FlapSymbolAngle(p), -kSymbolSpread);
    if (angle < kZeroAngle) {
        FlapRetracted = s;
    }
    return s;
}

A320Flap::Symbol A320Flap::SlatSymbolAt(double angle)
{
    const double p = SlatPercent(angle);
    const Symbol s = SymbolAt(SlatPivot, SlatRadius, SlatTrackAngle(p), SlatSymbolAngle(p), kSymbolSpread);
    if (angle < kZeroAngle) {
        SlatRetracted = s;
    }
    return s;
}

// The order matters: pivots, radii and symbol size feed the calls at angle 0, which fill the
// retracted points, and the segments need both those points and the squares.
void A320Flap::SetUpPositions()
{
    ItemPercentToPoint(35, 72, SlatPivot);
    ItemPercentToPoint(67, 72, FlapPivot);
    FlapRadius = ScaleValue(kRadius);
    SlatRadius = ScaleValue(kRadius);
    SymbolSize = ScaleValue(kSymbolSize);
    ItemPercentToPoint(50, 12, FlapTitle);
    ItemPercentToPoint(50, 50, ConfigPoint);
    ItemPercentToPoint(20, 12, SlatLetter);
    ItemPercentToPoint(80, 12, FlapLetter);
    FlapSymbolAt(0.0);
    SlatSymbolAt(0.0);
    const int32_t half = ScaleValue(kSquareHalf);
    const auto square = [half](plat::Point t) {
        return plat::Rect{t.x - half, t.y - half, t.x + half, t.y + half};
    };
    for (int i = 0; i < kDetents; ++i) {
        FlapSquares[i] = square(FlapTrackPoint(FlapDetents[i]));
        SlatSquares[i] = square(SlatTrackPoint(SlatDetents[i]));
    }
    const auto rightCorner = [](const plat::Rect& r) { return plat::Point{r.right, r.bottom}; };
    const auto leftCorner = [](const plat::Rect& r) { return plat::Point{r.left, r.bottom}; };
    // Each later flap segment leaves the left bottom corner of one square and ends at the right
    // bottom corner of the next.
    FlapSegments[0] = Segment{FlapRetracted.P1, rightCorner(FlapSquares[0])};
    FlapSegments[1] = Segment{leftCorner(FlapSquares[0]), rightCorner(FlapSquares[1])};
    FlapSegments[2] = Segment{leftCorner(FlapSquares[1]), rightCorner(FlapSquares[2])};
    SlatSegments[0] = Segment{SlatRetracted.P1, rightCorner(SlatSquares[0])};
    SlatSegments[1] = Segment{rightCorner(SlatSquares[0]), rightCorner(SlatSquares[1])};
}

void A320Flap::DrawLine(plat::Point from, plat::Point to, plat::Colour colour)
{
    const LineRecord line{from.x, from.y, to.x, to.y};
    Surface->DrawLine(&line, ThinLineWidth, colour);
}

void A320Flap::DrawSymbol(const Symbol& symbol, plat::Colour colour)
{
    DrawLine(symbol.Track, symbol.P1, colour);
    DrawLine(symbol.P1, symbol.P2, colour);
    DrawLine(symbol.P2, symbol.Track, colour);
}

// The retracted symbols are painted black before the grey root, and computing them refreshes the
// points used as its corners. The P2 points form the wider top edge and the P1 points the bottom
// edge, so the fill is a rectangle between the P1 points plus a triangle at either side.
void A320Flap::DrawWingRoot()
{
    DrawSymbol(FlapSymbolAt(0.0), EcamBlack);
    DrawSymbol(SlatSymbolAt(0.0), EcamBlack);
    const plat::Point a = SlatRetracted.P2;
    const plat::Point b = FlapRetracted.P2;
    const plat::Point c = FlapRetracted.P1;
    const plat::Point d = SlatRetracted.P1;
    DrawLine(a, b, EcamLightGrey);
    DrawLine(b, c, EcamLightGrey);
    DrawLine(c, d, EcamLightGrey);
    DrawLine(d, a, EcamLightGrey);
    const plat::Rect body{d.x, a.y, c.x, d.y};
    Surface->FillRectangleAnyColour(&body, EcamDarkGrey);
    const plat::Rect right{c.x, a.y, b.x, d.y};
    Surface->DrawThinFilledTriangle(&right, 2, EcamDarkGrey);
    const plat::Rect left{a.x, a.y, d.x, d.y};
    Surface->DrawThinFilledTriangle(&left, 3, EcamDarkGrey);
}

void A320Flap::DrawDetents()
{
    for (int i = 0; i < kDetents; ++i) {
        Surface->FillRectangle(&FlapSquares[i], EcamWhite);
    }
    // Slat square 3 lies on square 2.
    for (int i : {0, 1, 3}) {
        Surface->FillRectangle(&SlatSquares[i], EcamWhite);
    }
}

// One less than the square's top makes the strict comparison in DrawTracks fail: with top 200 the
// result is 199, so no square counts as passed.
int32_t A320Flap::TipY(const Symbol& symbol, double angle, const plat::Rect& firstSquare)
{
    return angle <= kNearRetracted ? firstSquare.top - 1 : symbol.P1.y;
}

// Draws the passed segments whole, then a line from the last one's end to the tip. With passed 2
// these are segments 0 and 1, then segment 1's end to the tip. The count must not exceed the
// array: 3 for the flap, 2 for the slat.
void A320Flap::DrawTrack(const Segment* segments, int passed, plat::Point retracted, plat::Point tip,
                         plat::Colour colour)
{
    for (int i = 0; i < passed; ++i) {
        DrawLine(segments[i].From, segments[i].To, colour);
    }
    DrawLine(passed == 0 ? retracted : segments[passed - 1].To, tip, colour);
}

void A320Flap::DrawTracks(plat::Colour flapColour, plat::Colour slatColour)
{
    // The tip is below a square when its y is greater than the square's top.
    int flapPassed = 0;
    // Searches from the farthest square back and stops at the first one passed, so the result is a
    // segment count: a tip below square 1 but not square 2 gives 2. Square 3 is not tested because
    // no segment leads to it.
    for (int i = 2; i >= 0 && flapPassed == 0; --i) {
        flapPassed = FlapTipY > FlapSquares[i].top ? i + 1 : 0;
    }
    DrawTrack(FlapSegments, flapPassed, FlapRetracted.P1, FlapTip, flapColour);
    // Below slat square 3 counts as below square 2.
    int slatPassed = SlatTipY > SlatSquares[1].top ? 2 : (SlatTipY > SlatSquares[0].top ? 1 : 0);
    DrawTrack(SlatSegments, slatPassed, SlatRetracted.P1, SlatTip, slatColour);
}

void A320Flap::DrawTexts(const A320FlapRecord& record)
{
    const uint8_t bits = record.FaultBits;
    const plat::Colour flapTitle =
        (bits & FlapAmberBit) != 0 ? EcamAmber : (record.FlapWhite != 0 ? EcamWhite : EcamCyan);
    DrawEngineText(Surface, FlapTitle, "FLAP", TextCentred | TextFont160, flapTitle);
    DrawEngineText(Surface, SlatLetter, "S", TextCentred | TextFont160, (bits & SlatAmberBit) != 0 ? EcamAmber : EcamGreen);
    DrawEngineText(Surface, FlapLetter, "F", TextCentred | TextFont160, (bits & FlapAmberBit) != 0 ? EcamAmber : EcamGreen);
    const FlapConfigText config = FlapConfigTextOf(record.ConfigurationCode, EcamBlack);
    const char* text = config.Text;
    plat::Colour colour = config.Colour;
    // The first bit set in this order replaces the configuration text, so with both surfaces
    // locked only "S LOCKED" shows.
    if ((bits & FlapReliefBit) != 0) {
        text = "F RELIEF";
        colour = EcamAmber;
    } else if ((bits & AlphaLockBit) != 0) {
        // The blanks of the off phase are as long as "A LOCKED".
        text = record.FlashPhase != 0 ? "A LOCKED" : "        ";
        colour = EcamCyan;
    } else if ((bits & SlatLockedBit) != 0) {
        text = "S LOCKED";
        colour = EcamAmber;
    } else if ((bits & FlapLockedBit) != 0) {
        text = "F LOCKED";
        colour = EcamAmber;
    }
    DrawEngineText(Surface, ConfigPoint, text, TextCentred | TextFont213, colour);
}

void A320Flap::Update(const A320FlapRecord& record)
{
    if (Surface == nullptr) {
        return;
    }
    DrawWingRoot();
    const uint8_t bits = record.FaultBits;
    // The alpha lock bit keeps the slat symbol and track green even with a slat fault bit set; the
    // "S" letter in DrawTexts does not depend on it.
    const bool slatAmber = (bits & (SlatLockedBit | SlatAmberBit)) != 0 && (bits & AlphaLockBit) == 0;
    const plat::Colour slatColour = slatAmber ? EcamAmber : EcamGreen;
    const bool flapAmber = (bits & (FlapAmberBit | FlapReliefBit | FlapLockedBit)) != 0;
    const plat::Colour flapColour = flapAmber ? EcamAmber : EcamGreen;
    const double flap = record.FlapAngle;
    const double slat = record.SlatAngle;
    // Stored before the early return, so the getters also follow retracted frames.
    PreviousFlapAngle = flap;
    PreviousSlatAngle = slat;
    // NaN counts as retracted.
    const bool flapRetracted = !(flap >= kRetractedAngle);
    const bool slatRetracted = !(slat >= kRetractedAngle);
    // Both surfaces must be in for this short form; it leaves out squares, tracks and texts, and
    // the tip members keep their earlier values.
    if (flapRetracted && slatRetracted) {
        DrawSymbol(FlapSymbolAt(0.0), flapColour);
        DrawSymbol(SlatSymbolAt(0.0), slatColour);
        return;
    }
    DrawDetents();
    // A target shows only from a full degree away: at 12 degrees with target 15 it is drawn, at
    // 14.5 it is not. A NaN fails the comparison and draws none.
    if (std::fabs(flap - record.FlapTarget) >= kTargetGap) {
        DrawSymbol(FlapSymbolAt(record.FlapTarget), EcamBlue);
    }
    if (std::fabs(slat - record.SlatTarget) >= kTargetGap) {
        DrawSymbol(SlatSymbolAt(record.SlatTarget), EcamBlue);
    }
    // Drawn after the targets, so the current symbols lie on top where they overlap.
    const Symbol flapSymbol = FlapSymbolAt(flap);
    const Symbol slatSymbol = SlatSymbolAt(slat);
    DrawSymbol(flapSymbol, flapColour);
    DrawSymbol(slatSymbol, slatColour);
    FlapTip = flapSymbol.P1;
    SlatTip = slatSymbol.P1;
    FlapTipY = TipY(flapSymbol, flap, FlapSquares[0]);
    SlatTipY = TipY(slatSymbol, slat, SlatSquares[0]);
    DrawTracks(flapColour, slatColour);
    DrawTexts(record);
}
