/*
 * Works out a pack symbol's geometry at placement and paints it from that on each draw.
 * SetUpPositions turns the item rectangle into line records, filled shapes, legend points and the
 * placement of two half-circle gauges and two readouts; the draw methods only read these, so a
 * placement has to come first. A record's gauge readings go to the half circles and its
 * temperatures to the readouts. Painting order matters: each gauge is drawn before the black
 * shapes laid over its surroundings, and the numbers and legends come last so that no shape covers
 * them.
 */
#include "ecam/items/DisplayPack.h"

#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "ecam/items/ItemParts.h"

#include <cmath>
#include <utility>

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayPack QX-P-0001-03 DisplayPack.cpp $Revision: 1.1 $",
    "%Z% DisplayPack QX-P-0001-03 DisplayPack.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayPack", kRevisions);

// Indexed by the Legend enum, so the order has to stay Cold, Low, Hot, High. SetUpPositions fills
// the legend points by the same index, and DrawLegends pairs the two arrays entry by entry.
constexpr const char* kLegendTexts[] = {"C", "LO", "H", "HI"};
// "&" is drawn as a degree mark followed by "C".
constexpr const char* kCelsius = "&";
constexpr double kFirstLow = 0.3;
constexpr double kFirstHigh = 1.0;
constexpr double kSecondLow = 70.0;
constexpr double kSecondHigh = 250.0;
// The A320 limits: the bypass needle is amber up to this, the temperatures from these on.
constexpr float kSecondNeedleGreenAbove = 0.1f;
constexpr float kUpperAmberFrom = 90.0f;
constexpr float kLowerAmberFrom = 230.0f;

int32_t Trunc(double v) { return static_cast<int32_t>(std::trunc(v)); }
} // namespace

// The base class takes the source identification first and the header identification second, the
// order of kRevisions.
DisplayPack::DisplayPack() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void DisplayPack::SetUpPositions()
{
    CalculateRectangle(Pack);
    const int32_t L = Pack.left;
    const int32_t T = Pack.top;
    const int32_t Rr = Pack.right;
    const int32_t B = Pack.bottom;
    const int32_t w = Rr - L;
    const int32_t h = B - T;
    const int32_t xm = L + w / 2;
    // The roof peak lies a tenth of the height above the rectangle. The upper gauge line takes 40%
    // of the height from peak to base, but is measured down from T: with T 100 and B 200, y1 is
    // 90, t is 44 and the line lies at 144.
    const int32_t y1 = T - Trunc(0.1 * h);
    const int32_t t = (B - y1) * 40 / 100;
    const int32_t d = Trunc(0.2 * w);
    WhiteLines[0] = LineRecord{L, B, L, T};
    WhiteLines[1] = LineRecord{L, T, xm, y1};
    WhiteLines[2] = LineRecord{xm, y1, Rr, T};
    WhiteLines[3] = LineRecord{Rr, T, Rr, B};
    WhiteLines[4] = LineRecord{L, T + t, L + d, T + t};
    WhiteLines[5] = LineRecord{Rr, T + t, Rr - d, T + t};
    WhiteLines[6] = LineRecord{L, B, L + d, B};
    WhiteLines[7] = LineRecord{Rr, B, Rr - d, B};

    // The first scale ends at the same 1.0 that the draw methods pass as the upper limit, while
    // the second runs on to 300, past the 250 they pass. Both gauges are placed relative to the
    // pack's top left corner.
    const struct {
        SemiCircle* gauge;
        double maximum;
        double y;
    } gauges[] = {{&First, kFirstHigh, 5.0}, {&Second, 300.0, 17.0}};
    for (const auto& g : gauges) {
        SemiCircleRecord r;
        r.Maximum = g.maximum;
        g.gauge->Initialise(r);
        ItemPlacement p;
        p.WidthPercent = 12.0;
        p.HeightPercent = 12.0;
        p.XPercent = 2.0;
        p.YPercent = g.y;
        p.Scale = Scale;
        p.OriginX = L;
        p.OriginY = T;
        p.Surface = Surface;
        g.gauge->SetPlacement(p);
        g.gauge->HideValue();
    }

    const int32_t s2 = ScaleValue(2);
    const int32_t s24 = ScaleValue(24);
    const int32_t s20 = ScaleValue(20);
    // The filled shapes start just below the line they belong to, the upper ones ScaleValue(2)
    // under T + t and the lower ones one pixel under B. Moving them up would paint over the short
    // lines, which are drawn earlier.
    const int32_t upperTop = T + t + s2;
    const int32_t upperBottom = T + t + s24;
    const int32_t lowerBottom = B + s24 + 5;
    Small[0] = plat::Rect{L + d, upperTop, xm, upperBottom};
    Small[1] = plat::Rect{xm, upperTop, Rr - d - 1, upperBottom};
    Small[2] = plat::Rect{L + d, B + 1, xm, lowerBottom};
    Small[3] = plat::Rect{xm, B + 1, Rr - d - 1, lowerBottom};
    Small[4] = plat::Rect{L, B + 1, L + d, lowerBottom};
    Small[5] = plat::Rect{Rr - d - 1, B + 1, Rr - 1, lowerBottom};
    Small[6] = plat::Rect{L + 2, upperTop, L + d - 2, upperBottom};
    Small[7] = plat::Rect{Rr - d, upperTop, Rr - 2, upperBottom};
    // Twice as wide as high and centred on xm: with s20 at 20 the ellipse spans 40 by 20 pixels.
    Small[8] = plat::Rect{xm - s20, B + s20, xm + s20, B + 2 * s20};

    const SdValueStyle style{0, 0, 1, 1};
    for (const auto& v : {std::pair{&Upper, 2.0}, std::pair{&Lower, 60.0}}) {
        // Placement resets a readout's format, so the units and their style have to be set after
        // it, and the units point after that.
        PlacePart(*v.first, *this, 0, 0, 0, v.second, true);
        v.first->SetUnits(kCelsius, style);
        plat::Point right;
        v.first->GetRightCentre(right);
        // Only the height comes from the readout; the x is taken from the pack's right side, so
        // both degree marks line up whatever the widths of the numbers.
        v.first->SetUnitsPosition(Rr - ScaleValue(25), right.y);
    }

    Legends[Cold] = plat::Point{L - d, T + t};
    Legends[Low] = plat::Point{L - d, B};
    Legends[Hot] = plat::Point{Rr + d, T + t};
    Legends[High] = plat::Point{Rr + d, B};

    const plat::Rect& r7 = Small[6];
    const plat::Rect& r8 = Small[7];
    const plat::Rect& r5 = Small[4];
    const plat::Rect& r6 = Small[5];
    GreyLines[0] = LineRecord{L, B, L, T};
    GreyLines[1] = LineRecord{Rr, B, Rr, T};
    GreyLines[2] = LineRecord{L, T, L + w / 2, y1};
    GreyLines[3] = LineRecord{L + w / 2, y1, Rr, T};
    // The short grey lines run one pixel above the filled rectangles. Small[4] starts at B + 1,
    // for example, so its line falls exactly on B.
    GreyLines[4] = LineRecord{r7.left, r7.top - 1, r7.right - 1, r7.top - 1};
    GreyLines[5] = LineRecord{r8.left + 1, r8.top - 1, r8.right, r8.top - 1};
    GreyLines[6] = LineRecord{r5.left, r5.top - 1, r5.right - 1, r5.top - 1};
    GreyLines[7] = LineRecord{r6.left + 1, r6.top - 1, r6.right, r6.top - 1};
}

void DisplayPack::DrawLegends()
{
    for (int i = 0; i < 4; ++i) {
        const TextRecord r{Legends[i].x, Legends[i].y, kLegendTexts[i], EcamBlack, EcamWhite,
                           TextFont213 | TextCentred, EcamWhite};
        Surface->DrawTextRecord(&r);
    }
}

void DisplayPack::Draw(const PackRecord& record)
{
    if (Surface == nullptr) {
        return;
    }
    const plat::Colour background = EcamBlack;
    for (const LineRecord& l : WhiteLines) {
        Surface->DrawLine(&l, ThinLineWidth, EcamWhite);
    }
    First.DrawClamped(record.FirstGauge, 0, kFirstLow, kFirstHigh, background);
    // These shapes finish the first gauge before the second is drawn, so they cannot wipe out any
    // of the second.
    Surface->DrawThinFilledTriangle(&Small[0], 0, background);
    Surface->DrawThinFilledTriangle(&Small[1], 1, background);
    Surface->FillRectangle(&Small[6], background);
    Surface->FillRectangle(&Small[7], background);
    Second.DrawClampedOnBlack(record.SecondGauge, 0, kSecondLow, kSecondHigh);
    Surface->DrawThinFilledTriangle(&Small[2], 0, EcamBlack);
    Surface->DrawThinFilledTriangle(&Small[3], 1, EcamBlack);
    Surface->FillRectangle(&Small[4], EcamBlack);
    Surface->FillRectangle(&Small[5], EcamBlack);
    Surface->DrawFilledEllipse(&Small[8], EcamBlack);
    Upper.DrawWithBackground(record.UpperValue, 0, background);
    Lower.DrawWithBackground(record.LowerValue, 0, background);
    DrawLegends();
}

void DisplayPack::DrawA320(const PackRecord& record)
{
    if (Surface == nullptr) {
        return;
    }
    for (const LineRecord& l : GreyLines) {
        Surface->DrawLine(&l, ThinLineWidth, EcamDarkGrey);
    }
    First.DrawClamped(record.FirstGauge, 0, kFirstLow, kFirstHigh, EcamBlack);
    Surface->FillRectangle(&Small[6], EcamBlack);
    Surface->FillRectangle(&Small[7], EcamBlack);
    // The comparison is strict, so a reading of exactly 0.1 still gives an amber needle.
    const plat::Colour needle = record.SecondGauge > kSecondNeedleGreenAbove ? EcamGreen : EcamAmber;
    Second.DrawWithNeedleColour(record.SecondGauge, 0, kSecondLow, kSecondHigh, needle);
    Surface->FillRectangle(&Small[4], EcamBlack);
    Surface->FillRectangle(&Small[5], EcamBlack);
    Surface->DrawFilledEllipse(&Small[8], EcamBlack);
    // Status 4 makes the number amber and 0 green. The limits belong to the amber side: an upper
    // value of 89.9 is green and 90.0 amber, and the lower value changes in the same way at 230.
    Upper.DrawWithBackground(record.UpperValue, record.UpperValue >= kUpperAmberFrom ? 4 : 0, EcamBlack);
    Lower.DrawWithBackground(record.LowerValue, record.LowerValue >= kLowerAmberFrom ? 4 : 0, EcamBlack);
    DrawLegends();
}
