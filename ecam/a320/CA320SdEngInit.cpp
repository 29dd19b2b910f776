#include "base/record/GenericSimSharedMemory.h"
#include "ecam/a320/CA320SdEng.h"
#include "ecam/a320/ItemEdges.h"
#include "ecam/pages/PagePlacement.h"
#include "platform/Saturate.h"

namespace {
// Page units.
constexpr int32_t kSeparatorX = 550;
constexpr int32_t kSeparatorBelow = 150;
constexpr int32_t kSeparatorTop = 70;
constexpr int32_t kOilFilterDrop = 220;
constexpr int32_t kFuelFilterDrop = 380;
constexpr int32_t kMarkHalfWidth = 16;
constexpr int32_t kMarkRise = 1;
constexpr int32_t kMarkStem = 10;
constexpr int32_t kPressureAcross = 60;
constexpr int32_t kPressureDrop = 20;
constexpr int32_t kIgniterA = 100;
constexpr int32_t kIgniterB = 110;
constexpr int32_t kIgniterDrop = 30;
constexpr int32_t kIgnDrop = 140;
constexpr int32_t kDuctGap = 10;
constexpr int32_t kDuctStub = 40;
constexpr double kSeparatorPen = 15;
} // namespace

void CA320SdEng::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    PageData = SharedRecord != nullptr ? &SharedRecord->cockpit.SdPageData : nullptr;
    PlaceItems(context);
    SetUpAnchors(context);
    SetUpStartSection();
}

// Each item centred on its column: x = column - width / 2.
void CA320SdEng::PlaceItems(const DisplayContext& context)
{
    auto at = [&context](BaseDisplayItem& item, double w, double h, double column, double y) {
        item.SetPlacement(PagePlacement::Of(context, w, h, column - w / 2, y));
    };
    const double engines[kEngines] = {Engine1Column, Engine2Column};
    const double vibrations[kEngines] = {Vibration1Column, Vibration2Column};
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 65, 0));
    for (int e = 0; e < kEngines; ++e) {
        at(FuelUsed[e], 10, 10, engines[e], 11);
    }
    at(FuelUsedLegend, 32, 8, CentreColumn, 6);
    FuelUsedLegend.ShortenDashes();
    for (int e = 0; e < kEngines; ++e) {
        OilQuantity[e].SetDialParameters(OilQuantityDial());
        at(OilQuantity[e], 18, 18, engines[e], 17);
    }
    at(OilQuantityLegend, 32, 8, CentreColumn, 20);
    OilQuantityLegend.SetTexts("OIL", "QTY");
    OilQuantityLegend.SetColours(EcamWhite, EcamWhite);
    for (int e = 0; e < kEngines; ++e) {
        OilPressure[e].SetDialParameters(OilPressureDial());
        at(OilPressure[e], 18, 18, engines[e], 35);
    }
    at(OilPressureLegend, 32, 8, CentreColumn, 38);
    OilPressureLegend.SetValue("PSI");
    OilPressureLegend.HideDashes();
    for (int e = 0; e < kEngines; ++e) {
        at(VibrationN1[e], 10, 10, vibrations[e], 15);
        VibrationN1[e].SetFormat(VibrationFormat);
    }
    for (int e = 0; e < kEngines; ++e) {
        at(VibrationN2[e], 10, 10, vibrations[e], 30);
        VibrationN2[e].SetFormat(VibrationFormat);
    }
    for (int e = 0; e < kEngines; ++e) {
        at(OilTemperature[e], 10, 10, engines[e], 60);
    }
    at(OilTemperatureLegend, 32, 8, CentreColumn, 55);
    OilTemperatureLegend.SetValue(Surface != nullptr ? Surface->CelsiusMarker : "&");
    OilTemperatureLegend.ShortenDashes();
    for (int e = 0; e < kEngines; ++e) {
        at(StartValves[e], 6, 6, engines[e], 72);
    }
    for (int e = 0; e < kEngines; ++e) {
        at(Nacelle[e], 10, 10, engines[e], 75);
    }
    at(NacelleLegend, 32, 8, CentreColumn, 70);
    NacelleLegend.SetTexts("NAC", Surface != nullptr ? Surface->CelsiusMarker : "&");
    NacelleLegend.ShortenDashes();
}

void CA320SdEng::SetUpAnchors(const DisplayContext& context)
{
    const int32_t x = plat::SaturatingAdd(context.Left, Units(kSeparatorX));
    Separator = LineRecord{x, plat::SaturatingSubtract(context.Bottom, Units(kSeparatorBelow)), x,
                           plat::SaturatingAdd(context.Top, Units(kSeparatorTop))};
    SeparatorWidth = plat::SaturateToInt(kSeparatorPen * context.Scale);

    const plat::Point n1e1 = TopCentreOf(VibrationN1[0]);
    const plat::Point n1e2 = TopCentreOf(VibrationN1[1]);
    const plat::Point n2e1 = TopCentreOf(VibrationN2[0]);
    const plat::Point n2e2 = TopCentreOf(VibrationN2[1]);
    const int32_t label = Units(LabelOffset);
    Anchors[VibN1] = plat::Point{n1e1.x, n1e1.y - label};
    Anchors[LabelN1] = plat::Point{n1e2.x, n1e2.y - label};
    Anchors[VibN2] = plat::Point{n2e1.x, n2e1.y - label};
    Anchors[LabelN2] = plat::Point{n2e2.x, n2e2.y - label};

    const int32_t xm = n1e1.x + (n1e2.x - n1e1.x) / 2;
    Anchors[OilFilter] = plat::Point{xm, n1e1.y + Units(kOilFilterDrop)};
    Anchors[FuelFilter] = plat::Point{xm, n1e1.y + Units(kFuelFilterDrop)};
    const int32_t oilClogY = Anchors[OilFilter].y + label;
    const int32_t fuelClogY = Anchors[FuelFilter].y + label;
    Anchors[OilClog1] = plat::Point{n1e1.x, oilClogY};
    Anchors[OilClog2] = plat::Point{n1e2.x, oilClogY};
    Anchors[FuelClog1] = plat::Point{n1e1.x, fuelClogY};
    Anchors[FuelClog2] = plat::Point{n1e2.x, fuelClogY};

    const int32_t half = Units(kMarkHalfWidth);
    const int32_t xs = ((xm - half) + (xm + half)) / 2;
    SetUpMark(N1Row, xm, xs, n1e1.y);
    SetUpMark(N2Row, xm, xs, n2e1.y);
    SetUpMark(OilFilterRow, xm, xs, oilClogY);
    SetUpMark(FuelFilterRow, xm, xs, fuelClogY);
}

void CA320SdEng::SetUpMark(MarkRow row, int32_t xm, int32_t xs, int32_t ym)
{
    const int32_t half = Units(kMarkHalfWidth);
    const int32_t y = ym - Units(kMarkRise);
    Marks[row].Horizontal = LineRecord{xm - half, y, xm + half, y};
    Marks[row].Stem = LineRecord{xs, y, xs, ym + Units(kMarkStem)};
}

// Engine 1's texts lie right of its valve, engine 2's left of its own: the two sections face
// each other across the centre column.
void CA320SdEng::SetUpStartSection()
{
    const plat::Point v1Bottom = BottomCentreOf(StartValves[0]);
    const plat::Point v2Bottom = BottomCentreOf(StartValves[1]);
    const plat::Point v1Top = TopCentreOf(StartValves[0]);
    const plat::Point v2Top = TopCentreOf(StartValves[1]);
    const plat::Point p1{v1Bottom.x + Units(kPressureAcross), v1Bottom.y + Units(kPressureDrop)};
    const plat::Point p2{v2Bottom.x - Units(kPressureAcross), v2Bottom.y + Units(kPressureDrop)};
    Anchors[Pressure1] = p1;
    Anchors[Pressure2] = p2;
    Anchors[IgniterA1] = plat::Point{v1Top.x + Units(kIgniterA), v1Top.y + Units(kIgniterDrop)};
    Anchors[IgniterB1] = plat::Point{v1Top.x + Units(kIgniterB), v1Top.y + Units(kIgniterDrop)};
    Anchors[IgniterA2] = plat::Point{v2Top.x - Units(kIgniterA), v2Top.y + Units(kIgniterDrop)};
    Anchors[IgniterB2] = plat::Point{v2Top.x - Units(kIgniterB), v2Top.y + Units(kIgniterDrop)};
    const plat::Point legend = TopCentreOf(OilTemperatureLegend);
    Anchors[Ign] = plat::Point{legend.x, legend.y + Units(kIgnDrop)};

    const plat::Point v1Left = LeftCentreOf(StartValves[0]);
    const plat::Point v1Right = RightCentreOf(StartValves[0]);
    const plat::Point v2Left = LeftCentreOf(StartValves[1]);
    const plat::Point v2Right = RightCentreOf(StartValves[1]);
    const int32_t gap = Units(kDuctGap);
    const int32_t stub = Units(kDuctStub);
    StartDucts[0][0] = LineRecord{p1.x, v1Right.y, p1.x, p1.y - gap};
    StartDucts[0][1] = LineRecord{p1.x, v1Right.y, v1Right.x, v1Right.y};
    StartDucts[0][2] = LineRecord{v1Left.x, v1Left.y, v1Left.x - stub, v1Left.y};
    StartDucts[1][0] = LineRecord{p2.x, v2Left.y, p2.x, p2.y - gap};
    StartDucts[1][1] = LineRecord{p2.x, v2Left.y, v2Left.x, v2Left.y};
    StartDucts[1][2] = LineRecord{v2Right.x, v2Right.y, v2Right.x + stub, v2Right.y};
}
